/*
 * Tests how a registry module declares its types and attributes, which it does once, and what is
 * left behind when the reactor becomes ready midway or a declaration throws. Sample supplies a
 * fresh module for each number, with replaceable accessors through which a test can act in the
 * middle of a declaration. They must be replaced before that module starts.
 */
#include <gtest/gtest.h>

#include "Zel/registry/IntrospectionReactor.h"
#include "Zel/registry/Module.h"

namespace {

/// A module of two types, A and B. Each N is a module of its own, since a module starts only once.
template <int N>
struct Sample {
  template <char Letter>
  struct Type : Zel::ZelType {
    Type() : ZelType(std::string(1, Letter), nullptr) {}
    static ZelType* get() {
      return Zel::typeObject<Type>([] { types.declare(); });
    }
  };

  static std::vector<Zel::TypeDecl> describe() {
    static std::string const prefix = "Sample" + std::to_string(N) + "::Inner::";
    static std::string const names[] = {prefix + "A", prefix + "B"};
    auto const attr = [](Zel::ZelAttr const** cache) {
      return Zel::AttrDecl{
          .kind = Zel::AttrKind::scalar, .id = 2, .name = "x", .type = attrType, .cache = cache};
    };
    // B's accessor goes through getB, so a test can run code after A has been looked up.
    return {{Zel::TypeKind::value, names[0], Type<'A'>::get, 1, {}, {attr(&cacheA)}},
            {Zel::TypeKind::value, names[1], getB, 1, {}, {attr(&cacheB)}}};
  }

  static inline Zel::TypeAccessor attrType = Zel::typeOf<bool>;
  static inline Zel::TypeAccessor getB = Type<'B'>::get;
  static inline Zel::ZelAttr const* cacheA = nullptr;
  static inline Zel::ZelAttr const* cacheB = nullptr;
  static inline Zel::Module types{describe};
};

TEST(Module, AReactorThatBecomesReadyPartWayGetsEveryTypeButNoLookupIsRepeated) {
  using S = Sample<1>;
  Zel::IntrospectionReactor::global()->readyIs(false);
  S::getB = [] {
    Zel::IntrospectionReactor::global()->readyIs(true);
    return S::Type<'B'>::get();
  };
  S::types.start();
  S::types.declare();

  EXPECT_EQ(Zel::ZelType::typeNode("Sample1::Inner::A")->attributeQ().size(), 1);
  // A was looked up before the reactor was ready, and the second declare() does not make up for
  // it.
  EXPECT_EQ(S::cacheA, nullptr);
  EXPECT_EQ(S::cacheB, Zel::ZelType::typeNode("Sample1::Inner::B")->attributeQ().at(0).ptr());
}

TEST(Module, AFailedDeclarationIsNotRepeatedAndLeavesNoScopeOpen) {
  using Failing = Sample<2>;
  Failing::attrType = []() -> Zel::ZelType* { throw std::runtime_error("no type"); };
  EXPECT_THROW(Failing::types.declare(), std::runtime_error);
  EXPECT_NO_THROW(Failing::types.declare());
  EXPECT_EQ(Failing::Type<'B'>::get()->size(), 0);

  // A scope left open by the failed module would show as a prefix of this name.
  EXPECT_EQ(Sample<3>::Type<'B'>::get()->fullTypeName(), "Sample3::Inner::B");
}

}  // namespace
