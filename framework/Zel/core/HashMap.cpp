/*
 * Keeps the members in one sorted sequence that the buckets only cut into chains. Insertion,
 * removal and the searches by key use placeOf() to find where a key belongs. A bucket owns its
 * first member and each member owns the next, so relinking has to give a member its new owner
 * before the old one lets go. A key must not change while its member is linked, since later
 * searches read it again.
 */
#include "Zel/core/HashMap.h"

#include <new>

#include "Zel/core/Exception.h"

namespace Zel {
namespace {

constexpr std::uint8_t maxLog2 = 30;       // a bucket index is an int
constexpr std::uint8_t minShrinkLog2 = 6;  // a smaller array is not worth giving back

}  // namespace

// Where the key belongs in its chain: between `before` and `at`.
HashMapGeneric::Place HashMapGeneric::placeOf(void const* key, std::uint32_t hash) const noexcept {
  Place place{nullptr, chainOf(hash)};
  for (; place.at; place = {place.at, table_->next(place.at)}) {
    std::uint32_t const other = table_->hash(place.at);
    if (hash < other) break;
    // Equal hashes are ordered by key, so `at` is the key's own member or its successor, and
    // callers must test keyEquals().
    if (hash == other && (table_->keyEquals(key, place.at) || table_->keyLessThan(key, place.at))) {
      break;
    }
  }
  return place;
}

void HashMapGeneric::link(PtrInterface* before, std::uint32_t hash,
                          Ptr<PtrInterface> member) noexcept {
  if (before) {
    table_->setNext(before, std::move(member));
  } else {
    buckets_[bucketOf(hash)] = std::move(member);
  }
}

void HashMapGeneric::newMemberG(Ptr<PtrInterface> const& member) {
  void const* const key = table_->key(member.ptr());
  std::uint32_t const hash = table_->hash(member.ptr());
  Place place = placeOf(key, hash);
  if (place.at && table_->keyEquals(key, place.at)) {
    throw NameInUseException("a member with this key is already present");
  }
  // The first insertion meets size 0 and no buckets, and allocates two; the third member makes it
  // four.
  if (size_ >= bucketCount() && log2_ < maxLog2) {
    if (!rehash(log2_ + 1)) throw std::bad_alloc();
    // Growth may have put `before` into another bucket, so the place is looked up again.
    place = placeOf(key, hash);
  }
  // Must precede link(), which drops the reference that has held the successor so far.
  if (place.at) table_->setNext(member.ptr(), place.at);
  link(place.before, hash, member);
  ++size_;
  ++version_;
}

bool HashMapGeneric::deleteMember(Ptr<PtrInterface> const& member) noexcept {
  if (!member) return false;
  std::uint32_t const hash = table_->hash(member.ptr());
  Place const place = placeOf(table_->key(member.ptr()), hash);
  // A different member with an equal key has to stay.
  if (member != place.at) return false;

  PtrInterface* const next = table_->next(place.at);
  link(place.before, hash, next);
  if (next) table_->setNext(place.at, nullptr);
  --size_;
  ++version_;
  // Without memory for a smaller array the map just keeps the one it has.
  if (log2_ >= minShrinkLog2 && size_ < bucketCount() / 8) rehash(log2_ - 2);
  return true;
}

// The order does not change, so chains only have to be cut or joined at the new boundaries.
bool HashMapGeneric::rehash(std::uint8_t log2) noexcept {
  std::unique_ptr<Ptr<PtrInterface>[]> old(new (std::nothrow)
                                               Ptr<PtrInterface>[std::size_t{1} << log2]);
  if (!old) return false;
  std::size_t const oldCount = bucketCount();
  buckets_.swap(old);
  log2_ = log2;

  PtrInterface* previous = nullptr;
  for (std::size_t i = 0; i < oldCount; ++i) {
    for (PtrInterface* member = old[i].ptr(); member; member = table_->next(member)) {
      // Going from 4 to 8 buckets, the members of bucket 2 go to 4 or 5, so the order holds.
      Ptr<PtrInterface>& head = buckets_[bucketOf(table_->hash(member))];
      if (!head) head = member;
      PtrInterface* const wanted = head == member ? nullptr : member;
      // Writes only links that differ, since setNext() also raises an entity's change count.
      if (previous && table_->next(previous) != wanted) table_->setNext(previous, wanted);
      previous = member;
    }
    // By now the chain's members have their new owners.
    old[i] = nullptr;
  }
  return true;
}

// Each link is cut before its member goes, so that freeing does not recurse along a chain.
void HashMapGeneric::emptyAllBuckets() noexcept {
  std::size_t const count = bucketCount();
  // Detached before any member is released, so that a destructor looking at the map finds it
  // empty.
  auto const buckets = std::move(buckets_);
  size_ = 0;
  log2_ = 0;
  ++version_;
  for (std::size_t i = 0; i < count; ++i) {
    for (Ptr<PtrInterface> member = std::move(buckets[i]); member;) {
      Ptr<PtrInterface> next = table_->next(member.ptr());
      if (next) table_->setNext(member.ptr(), nullptr);
      member = std::move(next);
    }
  }
}

PtrInterface* HashMapGeneric::findNextBucket(int* bucket) const noexcept {
  for (int i = *bucket + 1, count = static_cast<int>(bucketCount()); i < count; ++i) {
    if (PtrInterface* const head = buckets_[static_cast<std::size_t>(i)].ptr()) {
      *bucket = i;
      return head;
    }
  }
  *bucket = -1;
  return nullptr;
}

PtrInterface* HashMapGeneric::startAtHash(void const* key, std::uint32_t hash,
                                          int* bucket) const noexcept {
  *bucket = static_cast<int>(bucketOf(hash));
  PtrInterface* const member = placeOf(key, hash).at;
  // With nothing left in this chain, the successor heads a later bucket.
  return member ? member : findNextBucket(bucket);
}

PtrInterface* HashMapGeneric::findNextG(PtrInterface const* member, int* bucket) const noexcept {
  if (!member) {
    *bucket = -1;
    return findNextBucket(bucket);
  }
  void const* const key = table_->key(member);
  PtrInterface* const found = startAtHash(key, table_->hash(member), bucket);
  // If the member was removed, this is already its successor: with B gone from A, B, C, the search
  // for B finds C.
  if (!found || !table_->keyEquals(key, found)) return found;
  PtrInterface* const next = table_->next(found);
  return next ? next : findNextBucket(bucket);
}

}  // namespace Zel
