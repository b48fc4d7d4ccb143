#pragma once

#include "Zel/core/Strep.h"
#include "Zel/generic/GenericIf.h"

namespace Zel {

/// The wrapper of a value of type T, which has no attributes unless `Derived` gives it some.
template <class T, class Derived = void>
class ZEL_EXPORT ValueWrapper : public GenericIf {
  using Self = std::conditional_t<std::is_void_v<Derived>, ValueWrapper, Derived>;

 public:
  ValueWrapper(T const& value, bool isConst) : GenericIf(isConst), value_(value) {
    GenericIf::isRegisteredNotifieeIs(true);
  }
  static Ptr<Self> GenericIf_Is(T const& value, bool isConst) { return make<Self>(value, isConst); }

  T const& val() const noexcept { return value_; }
  /// Works on a const wrapper too, and tells nobody.
  void valIs(T const& value) { value_ = value; }

  ZelType* type() const override { return typeOf<T>(); }
  void* voidPtrIs(Ptr<ZelType const> const& wanted) const override {
    if (wanted != typeOf<T>()) throwTypeException(type()->name());
    return const_cast<T*>(&value_);
  }
  String8 strRep() const override { return valueToStrep(value_); }

  using GenericIf::clone;
  Ptr<GenericIf> clone() override { return GenericIf_Is(value_, isConst()); }

 private:
  T value_;
};

}  // namespace Zel
