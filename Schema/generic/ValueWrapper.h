// The wrappers of value types and enumerations, from their tables.
#pragma once

#include "Schema/model/Table.h"
#include "Zel/generic/Checks.h"

namespace Schema {

/// Reads a value's fields and hash, and compares it with another. `Self` is the derived class.
template <class T, class Self>
class ValueWrapper : public Zel::ValueWrapper<T, Self> {
  using GenericIf = Zel::GenericIf;

 public:
  using Zel::ValueWrapper<T, Self>::ValueWrapper;

  /// The list holds every field in order, or nothing for the default value.
  static Zel::Ptr<GenericIf> genericIfListConstructor(Zel::Ptr<GenericIf const> const& list) {
    Zel::Arguments arguments(list.ptr());
    T value;
    if (!arguments.atEnd()) {
      forEachField<T>([&]<class R>(R const& row) {
        R::of(value) = arguments.next<typename R::Stored>(row.name);
      });
      arguments.needEnd(shortName(T::Attr::typeName));
    }
    return Self::GenericIf_Is(value, false);
  }

  Zel::Ptr<GenericIf> attributeOp(GenericIf::AttributeOp const& op,
                                  Zel::Ptr<GenericIf const> const& index,
                                  Zel::Ptr<GenericIf> const& value) override {
    this->checkConst(op.opId);
    if (op.attrId == wholeValue && op.opId == Zel::OpId::equal) {
      return Zel::box(this->val() == Zel::unbox<T>(index, "zelOpArg"), this->isConst());
    }
    Zel::Ptr<GenericIf> result;
    bool const isOwn = visitRow<T>(op.attrId, [&]<class R>(R const& row) {
      Zel::needPlainRead(op.opId, index, row.name);
      if constexpr (R::kind == Kind::hash) {
        result = Zel::box(this->val().hash(), this->isConst());
      } else {
        result = Zel::box(R::of(this->val()), this->isConst());
      }
    });
    return isOwn ? result : GenericIf::attributeOp(op, index, value);
  }

 private:
  static constexpr Zel::AttributeId wholeValue = 0;
};

/// Has the one attribute "value". Any operation on that answers with a copy that is not const.
template <class E, class Self>
class EnumWrapper : public Zel::ValueWrapper<E, Self> {
  using GenericIf = Zel::GenericIf;

 public:
  using Zel::ValueWrapper<E, Self>::ValueWrapper;

  Zel::AttributeId attributeId(Zel::String8 name) const override {
    return name == "value" ? Zel::AttrId::enumValue : GenericIf::attributeId(name);
  }

  Zel::Ptr<GenericIf> attributeOp(GenericIf::AttributeOp const& op,
                                  Zel::Ptr<GenericIf const> const&,
                                  Zel::Ptr<GenericIf> const&) override {
    if (op.attrId != Zel::AttrId::enumValue) {
      GenericIf::throwUnknownAttrException(this->type()->name());
    }
    return Self::GenericIf_Is(this->val(), false);
  }
};

}  // namespace Schema
