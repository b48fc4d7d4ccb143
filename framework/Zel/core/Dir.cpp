/*
 * Lists entities in a directory while keeping the tree free of cycles.
 */
#include "Zel/core/Dir.h"

namespace Zel {

Dir::~Dir() {
  for (Entry const& entry : entries_) entry.entity()->parentIs(nullptr);
}

Ptr<Dir::Entry> Dir::entryIs(ValidPtr<Entity> const& entity) {
  Ptr<Entity> top = this;
  while (top->parent()) top = top->parent();
  if (entity->parent() || top == entity) {
    throwInternalException(entity->fullName() + " cannot be listed in " + fullName());
  }
  auto entry = make<Entry>(entity);
  // Throws for a taken name, so the parent is set only afterwards.
  entries_.newMemberG(entry);
  entity->parentIs(this);
  return entry;
}

}  // namespace Zel
