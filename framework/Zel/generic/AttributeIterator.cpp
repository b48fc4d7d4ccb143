#include "Zel/generic/AttributeIterator.h"

namespace Zel {

using Iterator = GenericIf::AttributeIteratorConst;

Iterator GenericIf::attributeIteratorConst(AttributeId id) const {
  throwOpNotSupportedException(knownAttribute(id), OpId::read, true);
}

Iterator GenericIf::attributeIteratorKeyConst(AttributeId id, Ptr<GenericIf const> const&) const {
  return GenericIf::attributeIteratorConst(id);
}

bool GenericIf::attributeIterator_nonNull(Iterator const& it) const {
  return it.state_ && it.state_->isOnMember();
}

Ptr<GenericIf> GenericIf::attributeIterator_iterObj(Iterator const& it) {
  return it ? it.state_->value(isConst()) : nullptr;
}

Ptr<GenericIf const> GenericIf::attributeIterator_iterObj(Iterator const& it) const {
  return const_cast<GenericIf*>(this)->attributeIterator_iterObj(it);
}

Ptr<GenericIf const> GenericIf::attributeIterator_iterKey(Iterator const& it) const {
  return it ? it.state_->key() : nullptr;
}

GenericIf::IteratorState* GenericIf::attributeIterator_iterInc(Iterator const& it) const {
  if (it) it.state_->advance();
  return nullptr;
}

std::unique_ptr<GenericIf::IteratorState> GenericIf::attributeIterator_iterClone(
    Iterator const& it) const {
  return it.state_ ? it.state_->clone() : nullptr;
}

GenericIf::IteratorState* GenericIf::attributeIterator_iterDel(Iterator const& it) const {
  it.state_.reset();
  return nullptr;
}

Iterator& Iterator::operator=(Iterator other) noexcept {
  std::swap(wrapper_, other.wrapper_);
  std::swap(id_, other.id_);
  std::swap(state_, other.state_);
  return *this;
}

Ptr<GenericIf> Iterator::obj() const {
  return const_cast<GenericIf&>(*wrapper_).attributeIterator_iterObj(*this);
}

Iterator& Iterator::operator++() {
  wrapper_->attributeIterator_iterInc(*this);
  return *this;
}

}  // namespace Zel
