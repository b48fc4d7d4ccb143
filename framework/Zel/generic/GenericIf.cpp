#include "Zel/generic/GenericIf.h"

namespace Zel {

String8 GenericIf::attributeString(AttributeId id) const {
  // An enumeration's queue holds its enumerators, which are no attributes of a value.
  if (ZelAttr const* const value = type()->valAttr()) {
    return id == value->id() ? value->name() : Name();
  }
  for (Ptr<ZelAttr> const& attr : type()->attributeQ()) {
    if (attr->id() == id) return attr->name();
  }
  return {};
}

AttributeId GenericIf::attributeId(String8 name) const {
  Ptr<ZelAttr> const attr = type()->type_Attr()->attr(name);
  if (!attr || attributeString(attr->id()) != name) {
    throwUnknownAttrException(type()->name() + " has no attribute " + name);
  }
  return attr->id();
}

String8 GenericIf::knownAttribute(AttributeId id) const {
  String8 name = attributeString(id);
  if (name.empty()) throwUnknownAttrException(type()->name() + format(" has no attribute %d", id));
  return name;
}

Ptr<GenericIf> GenericIf::attributeOp(AttributeOp const& op, Ptr<GenericIf const> const&,
                                      Ptr<GenericIf> const&) {
  checkConst(op.opId);
  throwOpNotSupportedException(knownAttribute(op.attrId), op.opId, false);
}

void GenericIf::onAttribute(AttributeId id, Ptr<GenericIf const> const& key) {
  Ptr<GenericIf> const self(this);  // an observer may drop the last outside reference
  std::exception_ptr failure;
  for (SnapshotIterator<ListRaw<Observer>> it(&observers_); it && hasNotificationActive(); ++it) {
    try {
      if (it->notifier() == self) it->onAttribute(id, key);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void GenericIf::throwTypeException(String8 const& name) { throw TypeException(name); }
void GenericIf::throwConstException(String8 const& text) { throw ConstException(text); }
void GenericIf::throwBadIndexAttrException(String8 const& attribute) {
  throw BadIndexAttrException(attribute);
}
void GenericIf::throwUnknownArgException(String8 const& name) { throw UnknownArgException(name); }
void GenericIf::throwUnknownAttrException(String8 const& text) { throw UnknownAttrException(text); }
void GenericIf::throwOpNotSupportedException(String8 const& attribute, OpId opId,
                                             bool isIteration) {
  throw OpNotSupportedException(attribute, opId, isIteration);
}

GenericIf::Observer::~Observer() { notifierIs(nullptr); }

void GenericIf::Observer::notifierIs(Ptr<GenericIf> wrapper) noexcept {
  if (wrapper == notifier_) return;
  if (notifier_) notifier_->observers_.remove(this);
  if (wrapper) wrapper->observers_.pushBack(this);
  notifier_ = std::move(wrapper);
}

}  // namespace Zel
