// The intrusive keyed map behind every set and collection.
//
// Members stand in one total order, by bit-reversed hash and then by key, whatever the number of
// buckets: a bucket is a prefix of the reversed hash, and chains are kept sorted. So a walk can
// resume from any key, also after the map has grown or that key's member has been removed.
#pragma once

#include <iterator>
#include <memory>
#include <type_traits>

#include "Zel/core/Hash.h"
#include "Zel/core/Ptr.h"

namespace Zel {

/// What the map needs to know about one class of members.
class ZEL_EXPORT HashMapVTableGeneric {
 public:
  /// The bit-reversed hash of the member's key.
  virtual std::uint32_t hash(PtrInterface const* member) const = 0;
  virtual bool keyEquals(void const* key, PtrInterface const* member) const = 0;
  virtual bool keyLessThan(void const* key, PtrInterface const* member) const = 0;
  virtual void setNext(PtrInterface* member, Ptr<PtrInterface> next) const = 0;
  virtual PtrInterface* next(PtrInterface const* member) const = 0;
  virtual void const* key(PtrInterface const* member) const = 0;

 protected:
  ~HashMapVTableGeneric() = default;
};

/// The part of the map that does not depend on its members' class. It owns its members.
class ZEL_EXPORT HashMapGeneric {
 public:
  explicit HashMapGeneric(HashMapVTableGeneric const& table) noexcept : table_(&table) {}
  HashMapGeneric(HashMapGeneric const&) = delete;
  HashMapGeneric& operator=(HashMapGeneric const&) = delete;
  ~HashMapGeneric() { emptyAllBuckets(); }

  std::uint32_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  /// The change stamp: it moves with every insertion and removal.
  std::uint32_t version() const noexcept { return version_; }

  /// Links a member. Raises NameInUseException, and changes nothing, if its key is present.
  void newMemberG(Ptr<PtrInterface> const& member);
  /// Unlinks a member; false if this map does not hold it.
  bool deleteMember(Ptr<PtrInterface> const& member) noexcept;
  void emptyAllBuckets() noexcept;

  // The three searches return null at the end, and store the result's bucket (or -1).

  /// The member after `member`, which may have been removed; the first one for null.
  PtrInterface* findNextG(PtrInterface const* member, int* bucket) const noexcept;
  /// The first member of the next bucket after `*bucket` that has one.
  PtrInterface* findNextBucket(int* bucket) const noexcept;
  /// The first member that is not before `key`, whose bit-reversed hash is `hash`.
  PtrInterface* startAtHash(void const* key, std::uint32_t hash, int* bucket) const noexcept;

 protected:
  PtrInterface* chainOf(std::uint32_t hash) const noexcept {
    return buckets_ ? buckets_[bucketOf(hash)].ptr() : nullptr;
  }

 private:
  struct Place {
    PtrInterface* before;
    PtrInterface* at;
  };

  std::size_t bucketCount() const noexcept { return buckets_ ? std::size_t{1} << log2_ : 0; }
  std::size_t bucketOf(std::uint32_t hash) const noexcept {
    return static_cast<std::size_t>(std::uint64_t{hash} >> (32 - log2_));
  }
  Place placeOf(void const* key, std::uint32_t hash) const noexcept;
  void link(PtrInterface* before, std::uint32_t hash, Ptr<PtrInterface> member) noexcept;
  bool rehash(std::uint8_t log2) noexcept;

  HashMapVTableGeneric const* table_;
  std::unique_ptr<Ptr<PtrInterface>[]> buckets_;
  std::uint32_t version_ = 0;
  std::uint32_t size_ = 0;
  std::uint8_t log2_ = 0;
};

/// Gives a counted class the link that a map member needs. The class adds `fwkKey()`, which
/// returns a reference to its key.
template <class Base>
class ZEL_EXPORT Chained : public Base {
 public:
  using Base::Base;
  /// The next member of the same bucket.
  PtrInterface* fwkNext() const noexcept { return next_.ptr(); }

 private:
  template <class Member, class Key>
  friend class HashMapVTable;
  Ptr<PtrInterface> next_;
};

template <class Key>
std::uint32_t keyHash(Key const& key) noexcept {
  if constexpr (std::is_integral_v<Key>) {
    return hashNumber(static_cast<std::uint64_t>(key));
  } else {
    return key.hash();
  }
}

/// The order among keys of equal hash. It has to be total; a key type whose `<` is not overloads
/// this function.
template <class Key>
bool keyPrecedes(Key const& a, Key const& b) noexcept {
  return a < b;
}

template <class Member, class Key>
class HashMapVTable final : public HashMapVTableGeneric {
 public:
  std::uint32_t hash(PtrInterface const* member) const override {
    return bitReverse(keyHash(keyOf(member)));
  }
  bool keyEquals(void const* key, PtrInterface const* member) const override {
    return *static_cast<Key const*>(key) == keyOf(member);
  }
  bool keyLessThan(void const* key, PtrInterface const* member) const override {
    return keyPrecedes(*static_cast<Key const*>(key), keyOf(member));
  }
  void setNext(PtrInterface* member, Ptr<PtrInterface> next) const override {
    auto& typed = *static_cast<Member*>(member);
    typed.next_ = std::move(next);
    if constexpr (std::is_base_of_v<Entity, Member>) typed.changeCountInc();
  }
  PtrInterface* next(PtrInterface const* member) const override {
    return static_cast<Member const*>(member)->fwkNext();
  }
  void const* key(PtrInterface const* member) const override { return &keyOf(member); }

 private:
  static Key const& keyOf(PtrInterface const* member) {
    return static_cast<Member const*>(member)->fwkKey();
  }
};

/// A map from `Key` to `Value`, made of `Member` objects. `Value` is the member class itself, or
/// bool for a map of KeyedFlag.
template <class Member, class Key, class Value = Member>
class HashMap : public HashMapGeneric {
 public:
  using MemberType = Member;
  using KeyType = Key;

  /// Keeps the member it stands on alive and survives any change of the map, which must outlive
  /// it. A member that is in the map throughout a walk is visited exactly once.
  class IteratorConst {
   public:
    explicit IteratorConst(HashMap const& map) noexcept : map_(&map) {
      moveTo(map.findNextG(nullptr, &bucket_));
    }
    /// At the member with this key or, without one, at the first member after its place.
    IteratorConst(HashMap const& map, Key const& key) noexcept : map_(&map) {
      moveTo(map.startAtHash(&key, bitReverse(keyHash(key)), &bucket_));
    }

    explicit operator bool() const noexcept { return static_cast<bool>(member_); }
    bool operator==(std::default_sentinel_t) const noexcept { return !member_; }
    Member* ptr() const noexcept { return member_.ptr(); }
    Member& operator*() const noexcept { return *member_; }
    Member* operator->() const noexcept { return member_.ptr(); }

    /// At the end, stays there.
    IteratorConst& operator++() noexcept {
      if (!member_) return *this;
      if (version_ != map_->version()) {
        moveTo(map_->findNextG(member_.ptr(), &bucket_));
      } else {
        moveTo(member_->fwkNext() ? member_->fwkNext() : map_->findNextBucket(&bucket_));
      }
      return *this;
    }

   private:
    // Leaving a member can destroy it, and its observers can change the map: stamp first.
    void moveTo(PtrInterface* member) noexcept {
      version_ = map_->version();
      member_ = static_cast<Member*>(member);
    }

    std::uint32_t version_ = 0;
    int bucket_ = -1;
    HashMap const* map_;
    Ptr<Member> member_;
  };
  using Iterator = IteratorConst;

  HashMap() noexcept : HashMapGeneric(table) {}

  /// The member with this key, or null. Takes no reference.
  Member* operator[](Key const& key) const noexcept {
    PtrInterface* link = chainOf(bitReverse(keyHash(key)));
    while (auto* const member = static_cast<Member*>(link)) {
      if (member->fwkKey() == key) return member;
      link = member->fwkNext();
    }
    return nullptr;
  }

  IteratorConst begin() const noexcept { return IteratorConst(*this); }
  std::default_sentinel_t end() const noexcept { return {}; }

 private:
  static constexpr HashMapVTable<Member, Key> table{};
};

/// A map member that is nothing but a key and a bool.
template <class Key>
class KeyedFlag final : public Chained<PtrInterface> {
 public:
  KeyedFlag(Key key, bool value) : key_(std::move(key)), value_(value) {}

  Key const& fwkKey() const noexcept { return key_; }
  Key const& key() const noexcept { return key_; }
  bool value() const noexcept { return value_; }
  /// Tells nobody. To change a member of an entity's set, go through the entity.
  void valueIs(bool value) noexcept { value_ = value; }

 private:
  Key key_;
  bool value_;
};

template <class Key>
using FlagMap = HashMap<KeyedFlag<Key>, Key, bool>;

/// Makes and links a member. Raises NameInUseException if the key is present.
template <class Key>
Ptr<KeyedFlag<Key>> newFlag(FlagMap<Key>& map, Key const& key, bool value) {
  auto member = make<KeyedFlag<Key>>(key, value);
  map.newMemberG(member);
  return member;
}

}  // namespace Zel
