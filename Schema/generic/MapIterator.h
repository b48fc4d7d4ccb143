#pragma once

#include "Schema/model/Row.h"
#include "Zel/generic/AttributeIterator.h"
#include "Zel/generic/Box.h"

namespace Schema {

/// The state of a generic iterator over a set or collection stored as a `Map`.
template <class Map>
class MapIterator final : public Zel::GenericIf::IteratorState {
 public:
  using Position = typename Map::IteratorConst;

  MapIterator(Zel::Entity const& owner, Position position) noexcept
      : owner_(&owner), position_(std::move(position)) {}

  std::unique_ptr<IteratorState> clone() const override {
    return std::make_unique<MapIterator>(*this);
  }
  bool isOnMember() const override { return static_cast<bool>(position_); }
  void advance() override { ++position_; }

  Zel::Ptr<Zel::GenericIf const> key() const override {
    return Zel::box(position_->fwkKey(), true);
  }
  Zel::Ptr<Zel::GenericIf> value(bool isConst) const override {
    if constexpr (std::is_base_of_v<Zel::Entity, typename Map::MemberType>) {
      return Zel::box(Zel::Ptr<Zel::Entity>(position_.ptr()), isConst);
    } else {
      return Zel::box(position_->value(), isConst);
    }
  }

 private:
  Zel::Ptr<Zel::Entity const> owner_;  // of the map that the position points into
  Position position_;
};

}  // namespace Schema
