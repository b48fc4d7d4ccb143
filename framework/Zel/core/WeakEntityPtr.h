#pragma once

#include "Zel/core/Ptr.h"

namespace Zel {

/// Refers to an entity without keeping it alive. It turns null only in ~Entity, so while a derived
/// destructor runs it gives an entity that isDying(), to which no reference may be kept.
class ZEL_EXPORT WeakEntityPtr {
 public:
  WeakEntityPtr() = default;
  explicit WeakEntityPtr(Entity const* entity);

  Entity* ptr() const noexcept { return cell_ ? cell_->entity : nullptr; }

 private:
  friend class Entity;

  // Shared by an entity and all weak pointers to it; made when the first one is.
  struct Cell final : PtrInterface {
    explicit Cell(Entity* target) noexcept : entity(target) {}
    bool hasSerial = false;  // here, where it takes no room
    Entity* entity;
  };

  Ptr<Cell> cell_;
};

}  // namespace Zel
