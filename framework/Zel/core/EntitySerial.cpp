// Serial numbers let a text name an entity without holding it, and without giving its address away.
#include <mutex>
#include <unordered_map>

#include "Zel/core/Entity.h"

namespace Zel {
namespace {

// Entities of all threads meet here, hence the lock.
struct Serials {
  std::mutex mutex;
  unsigned long long last = 0;
  std::unordered_map<Entity const*, unsigned long long> byEntity;
  std::unordered_map<unsigned long long, Entity*> byNumber;
};

// Never destroyed, because an entity may outlive any static object.
Serials& serials() {
  static auto* const all = new Serials;
  return *all;
}

}  // namespace

unsigned long long Entity::serial() const {
  WeakEntityPtr(this).cell_->hasSerial = true;
  Serials& all = serials();
  std::lock_guard const lock(all.mutex);
  unsigned long long& number = all.byEntity[this];
  if (number == 0) number = ++all.last;
  all.byNumber.try_emplace(number, const_cast<Entity*>(this));
  return number;
}

Ptr<Entity> Entity::withSerial(unsigned long long serial) {
  Serials& all = serials();
  std::lock_guard const lock(all.mutex);
  auto const found = all.byNumber.find(serial);
  if (found == all.byNumber.end() || !found->second->referencesIncIfAlive()) return nullptr;
  return Ptr<Entity>::adopt(found->second);
}

void Entity::serialDel() noexcept {
  Serials& all = serials();
  std::lock_guard const lock(all.mutex);
  if (auto const node = all.byEntity.extract(this)) all.byNumber.erase(node.mapped());
}

}  // namespace Zel
