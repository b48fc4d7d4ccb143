#include "Zel/generic/Checks.h"

namespace Zel {
namespace {

GenericIf::List const& elementsOf(GenericIf const* wrapper) {
  auto const* const list = dynamic_cast<GenericIf::List_ const*>(wrapper);
  if (!list) GenericIf::throwTypeException("Zel::GenericIf::List_");
  return list->val();
}

}  // namespace

Arguments::Arguments(GenericIf const* list) : list_(elementsOf(list)) {}

void Arguments::needEnd(std::string_view callee) const {
  if (!atEnd()) GenericIf::throwUnknownArgException(callee);
}

}  // namespace Zel
