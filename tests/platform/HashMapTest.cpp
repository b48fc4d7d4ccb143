/*
 * Checks FlagMap, a hash map with a promised iteration order, against a std::map that sorts by the
 * same order. Random insertions and removals go to both, and lookups, sizes, version stamps and
 * reference counts are compared around them, while one iterator keeps walking through the map as
 * it changes. Another test links a million members into one chain and frees them at once.
 */
#include <gmock/gmock.h>

#include <map>
#include <random>

#include "Zel/core/Exception.h"
#include "Zel/core/HashMap.h"

namespace Zel {
namespace {

// A key whose hash the test chooses, so that it can make keys collide.
struct Key {
  std::uint32_t chosenHash;
  std::uint32_t number;

  std::uint32_t hash() const { return chosenHash; }
  auto operator<=>(Key const&) const = default;
};

using Map = FlagMap<Key>;
using Member = Map::MemberType;

// The order that the map promises, worked out the slow way.
struct PromisedOrder {
  static std::pair<std::uint32_t, Key> rank(Key const& key) {
    std::uint32_t reversed = 0;
    // Reverses the bits, so hash 1 ranks as 0x80000000 and hash 2 as 0x40000000, which puts 2
    // first. Equal hashes fall back to the key's number.
    for (int bit = 0; bit < 32; ++bit) reversed = reversed << 1 | (key.hash() >> bit & 1);
    return {reversed, key};
  }
  bool operator()(Key const& a, Key const& b) const { return rank(a) < rank(b); }
};

// Applies each operation to the map and to a std::map, while one iterator keeps walking.
class Comparison {
 public:
  Comparison(unsigned seed, std::uint32_t hashes) : random_(seed), hashes_(hashes) {}

  void step(unsigned insertPercent) {
    std::uint32_t const number = below(400);
    // With hashes_ at 1 the 400 numbers share one hash; at 400 each is hashed on its own.
    Key const key{hashNumber(number % hashes_), number};
    ASSERT_EQ(map_[key], memberAt(model_.find(key)));
    ASSERT_EQ(Map::Iterator(map_, key).ptr(), memberAt(model_.lower_bound(key)));

    auto const stamp = std::pair(map_.version(), map_.size());
    below(100) < insertPercent ? insert(key) : remove(key);
    ASSERT_EQ(map_.size(), model_.size());
    // The version moves exactly when the size does, so refused insertions and deletions must leave
    // it alone.
    ASSERT_EQ(map_.version() == stamp.first, map_.size() == stamp.second);

    if (below(4) == 0) advanceWalker();
  }

  void compareAll() {
    auto expected = model_.begin();
    for (Member& member : map_) {
      ASSERT_EQ(&member, memberAt(expected));
      ++expected;
    }
    ASSERT_EQ(expected, model_.end());
  }

 private:
  using Model = std::map<Key, Ptr<Member>, PromisedOrder>;

  std::uint32_t below(std::uint32_t limit) { return static_cast<std::uint32_t>(random_() % limit); }
  Member* memberAt(Model::iterator it) { return it == model_.end() ? nullptr : it->second.ptr(); }

  void insert(Key const& key) {
    if (model_.contains(key)) {
      ASSERT_THROW(newFlag(map_, key, true), NameInUseException);
    } else {
      model_[key] = newFlag(map_, key, true);
    }
  }

  // Half of the time the victim is the member that the walker stands on.
  void remove(Key key) {
    if (walker_ && below(2) == 0) key = walker_->key();
    // Deletion goes by the member's identity, not by its key.
    ASSERT_FALSE(map_.deleteMember(make<Member>(key, true))) << "a stranger with the same key";
    if (auto const node = model_.extract(key)) {
      ASSERT_TRUE(map_.deleteMember(node.mapped()));
      ASSERT_FALSE(map_.deleteMember(node.mapped()));
      // The extracted node still holds one reference and the walker perhaps another; one more
      // would mean that the map kept its own.
      ASSERT_EQ(node.mapped()->references(), walker_.ptr() == node.mapped().ptr() ? 2U : 1U);
    }
  }

  void advanceWalker() {
    // Finds the successor even when the walker's member has left the model, since the walker still
    // holds that member and can give its key.
    auto const expected = walker_ ? model_.upper_bound(walker_->key()) : model_.begin();
    walker_ = walker_ ? ++walker_ : map_.begin();
    ASSERT_EQ(walker_.ptr(), memberAt(expected));
  }

  std::mt19937 random_;
  std::uint32_t hashes_;
  Model model_;
  Map map_;
  // Initialised from map_, which must therefore be declared before it.
  Map::Iterator walker_ = map_.begin();
};

TEST(HashMap, AgreesWithAPlainModelWhileItGrowsAndShrinks) {
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Comparison comparison(seed, std::array{1U, 7U, 400U}[seed % 3]);
    for (unsigned const insertPercent : {90U, 0U, 60U}) {
      for (int i = 1; i <= 1500; ++i) {
        // A failed ASSERT leaves just the function it is in, so the caller has to look for it and
        // stop.
        ASSERT_NO_FATAL_FAILURE(comparison.step(insertPercent)) << "step " << i;
        if (i % 50 == 0) {
          ASSERT_NO_FATAL_FAILURE(comparison.compareAll());
        }
      }
    }
  }
}

TEST(HashMap, FreesAVeryLongChainWithoutRecursionAndCanBeUsedAgain) {
  Map map;
  // In descending order each key goes to the head of the one chain.
  for (std::uint32_t number = 1'000'000; number > 1; --number) newFlag(map, Key{0, number}, true);
  auto const head = newFlag(map, Key{0, 1}, true);

  map.emptyAllBuckets();
  EXPECT_EQ(head->references(), 1U);
  EXPECT_EQ(head->fwkNext(), nullptr);
  EXPECT_FALSE(map.begin());

  map.newMemberG(head);
  EXPECT_EQ(map[head->key()], head.ptr());
  EXPECT_EQ(map.size(), 1U);
}

}  // namespace
}  // namespace Zel
