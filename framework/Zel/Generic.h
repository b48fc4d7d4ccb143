// All that a program needs to work with a model whose classes it does not know:
//
//     auto const* type = Zel::ZelType::typeNode("Some::Model::Config");
//     auto config = Zel::box(type->newEntity("main", nullptr));
//     config->attributeOp({config->attributeId("enabled"), Zel::OpId::write}, {}, Zel::box(true));
#pragma once

#include "Zel/generic/AttributeIterator.h"
#include "Zel/generic/Box.h"
#include "Zel/generic/GenericIfEntity.h"
#include "Zel/generic/List.h"
#include "Zel/registry/IntrospectionReactor.h"
