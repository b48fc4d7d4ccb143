#pragma once

#include "Zel/core/Entity.h"
#include "Zel/core/HashMap.h"

namespace Zel {

/// Owns entities of any class by their names, and is their parent.
class ZEL_EXPORT Dir final : public Entity {
 public:
  class Entry final : public Chained<PtrInterface> {
   public:
    /// `synced`: the entity is a replica, and has caught up with its source at least once.
    enum class State : std::uint32_t { listed = 0, synced = 3 };

    explicit Entry(Ptr<Entity> entity) noexcept : entity_(std::move(entity)) {}

    Name const& fwkKey() const noexcept { return entity_->fwkKey(); }
    Ptr<Entity> const& entity() const noexcept { return entity_; }
    State state() const noexcept { return state_; }
    void stateIs(State state) noexcept { state_ = state; }

   private:
    Ptr<Entity> entity_;
    State state_ = State::listed;
  };

  using Entity::Entity;
  ~Dir() override;

  /// Null if there is none of that name.
  Ptr<Entry> entry(Name const& name) const noexcept { return entries_[name]; }
  /// Lists an entity. Raises NameInUseException if its name is taken, and InternalException if it
  /// has a parent or is an ancestor of this directory.
  Ptr<Entry> entryIs(ValidPtr<Entity> const& entity);

 private:
  HashMap<Entry, Name> entries_;
};

}  // namespace Zel
