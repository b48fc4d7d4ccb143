#include <dlfcn.h>
#include <gmock/gmock.h>

#include "Zel/Generic.h"

namespace {

TEST(NotReady, TheTypesAreNamedButStayUndeclared) {
  auto const reactor = Zel::IntrospectionReactor::global();
  auto const& derived = Zel::Entity::_fwkType()->derivedTypeQ();
  std::size_t const derivedBefore = derived.size();
  std::size_t const declaredBefore = reactor->declaredTypes().size();
  reactor->readyIs(false);
  ASSERT_NE(dlopen(MODEL_LIBRARY, RTLD_NOW), nullptr) << dlerror();
  reactor->readyIs(true);

  std::vector<std::string> names;
  for (std::size_t i = derivedBefore; i < derived.size(); ++i) {
    names.push_back(derived[i]->name().stdString());
    EXPECT_EQ(Zel::ZelType::typeNode(derived[i]->fullTypeName()), derived[i].ptr());
    EXPECT_TRUE(derived[i]->attributeQ().empty());
  }
  EXPECT_THAT(names, testing::ElementsAre("IntfCounterConfig", "CounterConfig", "IntfConfig",
                                          "Config", "IntfStatus", "Status", "CrossVrfClientBinding",
                                          "ClientContext", "IntfConfig", "Config"));

  // Ids work without the registry. Names do not.
  auto const* const type = Zel::ZelType::typeNode("Ip::Helper::DhcpRelay::Status");
  auto const status = Zel::box(type->newEntity("status", nullptr));
  EXPECT_EQ(status->attributeOp({268, Zel::OpId::read}, {}, {})->strRep(), "100000");
  EXPECT_THROW(status->attributeId("runControl"), Zel::UnknownAttrException);
  EXPECT_EQ(reactor->declaredTypes().size(), declaredBefore);
}

}  // namespace
