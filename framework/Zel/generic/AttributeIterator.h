// Walking a set or collection through a wrapper.
#pragma once

#include "Zel/generic/GenericIf.h"

namespace Zel {

/// A position in one set or collection. It keeps that alive, whatever becomes of the wrapper.
class ZEL_EXPORT GenericIf::IteratorState {
 public:
  virtual ~IteratorState() = default;

  virtual std::unique_ptr<IteratorState> clone() const = 0;
  virtual bool isOnMember() const = 0;

  // These three are called only on a member.
  virtual void advance() = 0;
  virtual Ptr<GenericIf const> key() const = 0;
  virtual Ptr<GenericIf> value(bool isConst) const = 0;
};

/// An iterator. It survives any change of what it walks, and visits exactly once each member that
/// is there throughout. A copy advances on its own.
///
///     for (auto it = wrapper->attributeIteratorConst(id); it; ++it) use(it.key(), it.obj());
class ZEL_EXPORT GenericIf::AttributeIteratorConst {
 public:
  /// Without a state it is at its end.
  AttributeIteratorConst(Ptr<GenericIf const> wrapper, AttributeId id,
                         std::unique_ptr<IteratorState> state) noexcept
      : wrapper_(std::move(wrapper)), id_(id), state_(std::move(state)) {}
  AttributeIteratorConst(AttributeIteratorConst const& other)
      : AttributeIteratorConst(other.wrapper_, other.id_,
                               other.wrapper_->attributeIterator_iterClone(other)) {}
  AttributeIteratorConst& operator=(AttributeIteratorConst other) noexcept;

  AttributeId attrId() const noexcept { return id_; }
  explicit operator bool() const { return wrapper_->attributeIterator_nonNull(*this); }
  /// The member's key, always const; null at the end.
  Ptr<GenericIf const> key() const { return wrapper_->attributeIterator_iterKey(*this); }
  /// The member entity or a set's flag, const if the wrapper is; null at the end.
  Ptr<GenericIf> obj() const;
  /// At the end, stays there.
  AttributeIteratorConst& operator++();

 private:
  friend class GenericIf;

  Ptr<GenericIf const> wrapper_;
  AttributeId id_;
  mutable std::unique_ptr<IteratorState> state_;
};

}  // namespace Zel
