// Three simulated processes in a row, joined by two connections. Each of five trees has its source
// at one end of the row, a replica in the middle and a replica of that at the other end. A seed
// decides everything: the changes, the sizes of the logs, where bytes are split, stalls and cuts.
//
// MIRROR_SEEDS sets how many seeds each test runs, and MIRROR_FIRST_SEED where they begin.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "Trees.h"
#include "Zel/Generic.h"
#include "Zel/Mirror.h"

namespace {

using namespace Zel::NboAttrLog;
using Trees::EntityPtr;
using Trees::rootTypes;
using Zel::Flag;
using State = Endpoint::State;

constexpr std::size_t processes = 3;
constexpr std::size_t middle = 1;

enum class Writers { sources, replicas, everyone };

struct Tree {
  std::size_t source = 0;  ///< A process at an end of the row.
  std::size_t writer = 0;  ///< The only process that changes it, unless everyone does.
  std::array<EntityPtr, processes> copies;
  EntityPtr noted;  ///< An entity that the writer holds on to, even once it has been removed.
  unsigned changes = 0;
};

/// An endpoint, and the bytes that have left it but not arrived.
struct End {
  std::size_t process = 0;
  Zel::Ptr<Endpoint> endpoint;
  std::vector<std::uint8_t> inFlight;
  Zel::Ptr<In> tap = Zel::make<In>();
  std::size_t stalledUntil = 0;
};

struct Link {
  std::array<End, 2> ends;
  std::map<Zel::EntityId, std::size_t> treeOfId;
  std::array<unsigned, rootTypes> changesWhenPublished{};
};

struct Reaction : Zel::GenericIf::Observer {
  std::function<void()> action;
  void onAttribute(Zel::AttributeId, Zel::Ptr<Zel::GenericIf const> const&) override { action(); }
};

class Simulation {
 public:
  Simulation(std::uint64_t seed, Writers writers) : random_(seed), writers_(writers) {
    // Strings are scaled to the smallest log, which takes a pass for each of its sizes.
    smallestLog_ = random_.oneOf<std::size_t>({1, 30, 200, 5000, 50000, Out::defaultCapacity});
    shape_.longestString = std::min(smallestLog_ * random_.size(40), random_.size(1 << 20) + 70000);
    shape_.keys = random_.size(40);
    for (Tree& tree : trees_) plant(tree, Trees::makeRoot(indexOf(tree)));
  }

  void run() {
    for (std::size_t link = 0; link < links_.size(); ++link) connect(link);
    if (writers_ == Writers::replicas) awaitCatchingUp();
    for (std::size_t round = random_.size(3); round > 0 && !hasFailed(); --round) {
      std::size_t const changeShare = random_.size(8);
      mayWrite_ = true;
      for (std::size_t n = random_.size(600); n > 0 && !hasFailed(); --n) step(changeShare);
      mayWrite_ = false;
      connectAll();
      if (hasFailed()) return;
      expectNothingLeftOver();
      if (writers_ == Writers::everyone) reconnectAll();
      expectAgreement();
    }
    expectRelease();
  }

 private:
  static bool hasFailed() { return testing::Test::HasFailure(); }
  /// Whether what goes from `sender` to `receiver` is moving away from `origin`.
  static bool leadsAway(std::size_t sender, std::size_t receiver, std::size_t origin) {
    return sender < receiver ? origin <= sender : origin >= sender;
  }
  std::size_t indexOf(Tree const& tree) const {
    return static_cast<std::size_t>(&tree - &trees_[0]);
  }

  // The other processes may start with a copy of their own, which has nothing to do with the
  // source.
  void plant(Tree& tree, EntityPtr const& root) {
    tree.source = random_.oneOf<std::size_t>({0, processes - 1});
    tree.writer = tree.source;
    if (writers_ == Writers::replicas) tree.writer = random_.below(processes);
    for (std::size_t process = 0; process < processes; ++process) {
      if (process != tree.source && random_.oneIn(2)) continue;
      EntityPtr const copy = process == tree.source ? root : Trees::makeRoot(indexOf(tree));
      for (std::size_t n = random_.size(100); n > 1; --n) Trees::changeTree(copy, random_, shape_);
      adopt(tree, process, copy);
    }
  }

  // Programs answer changes with changes, from inside a notification or a received record.
  void adopt(Tree& tree, std::size_t process, EntityPtr const& copy) {
    tree.copies[process] = copy;
    auto const reaction = reactions_.emplace_back(Zel::make<Reaction>());
    reaction->notifierIs(Zel::box(copy));
    reaction->action = [this, process] {
      Tree& answered = trees_[random_.below(rootTypes)];
      bool const isOwn = answered.writer == process || writers_ == Writers::everyone;
      if (isOwn && random_.oneIn(3)) write(answered, process);
      if (mayWrite_ && writers_ != Writers::replicas && random_.oneIn(200)) closeAnEndOf(process);
    };
  }

  void closeAnEndOf(std::size_t process) {
    std::size_t const link = process == middle ? random_.below(2) : process / 2;
    if (links_[link]) links_[link]->ends[process - link].endpoint->close();
  }

  void dropClosedLinks() {
    auto const isClosed = [](End const& end) { return end.endpoint->state() != State::open; };
    for (auto& link : links_) {
      if (link && std::any_of(link->ends.begin(), link->ends.end(), isClosed)) link.reset();
    }
  }

  void write(Tree& tree, std::size_t process) {
    EntityPtr const root = tree.copies[process];
    if (!mayWrite_ || !root) return;
    ++tree.changes;
    if (EntityPtr const noted = tree.noted; noted && random_.oneIn(4)) {
      Trees::change(*noted, random_, shape_);
    } else {
      Trees::changeTree(root, random_, shape_);
    }
    if (random_.oneIn(10)) {
      auto const all = Trees::entitiesOf(root);
      tree.noted = all[random_.below(all.size())];
    }
  }

  void step(std::size_t changeShare) {
    ++clock_;
    std::size_t const link = random_.below(links_.size());
    std::size_t const side = random_.below(2);
    if (random_.below(10) < changeShare) {
      Tree& tree = trees_[random_.below(rootTypes)];
      std::size_t const writer =
          writers_ == Writers::everyone ? random_.below(processes) : tree.writer;
      for (std::size_t n = random_.size(6); n > 0; --n) write(tree, writer);
    } else if (!links_[link]) {
      if (random_.oneIn(3)) connect(link);
    } else if (random_.oneIn(60)) {
      cut(link);
    } else if (random_.oneIn(40)) {
      links_[link]->ends[side].stalledUntil = clock_ + random_.size(300);
    } else if (links_[link]->ends[side].stalledUntil <= clock_) {
      move(*links_[link], side, random_.size(1 << 17));
    }
    dropClosedLinks();
  }

  void connect(std::size_t index) {
    if (links_[index]) return;
    Link& link = links_[index].emplace();
    std::size_t const accepting = random_.below(2);
    for (std::size_t side = 0; side < 2; ++side) {
      End& end = link.ends[side];
      end.process = index + side;
      std::size_t const capacity = random_.oneOf(
          {smallestLog_, smallestLog_ + random_.size(4 * smallestLog_), Out::defaultCapacity});
      end.endpoint = Zel::make<Endpoint>(side == accepting ? Side::accepting : Side::connecting,
                                         Options{.capacity = capacity});
      end.endpoint->replicaHandlerIs(
          [this, &end](EntityPtr const& announced) { return accept(end.process, announced); });
      end.endpoint->caughtUpHandlerIs(
          [this, &link](EntityPtr const& replica) { expectCaughtUp(link, replica); });
    }
    for (Tree& tree : trees_) publish(link, tree);
  }

  // A connection that ends loses what a replica wrote last, and its successor sends the source's
  // values. Nothing reconciles those with further writes, so these wait.
  void cut(std::size_t link) {
    links_[link].reset();
    if (writers_ != Writers::replicas) return;
    mayWrite_ = false;
    settle();
    connect(link);
    awaitCatchingUp();
    mayWrite_ = true;
  }

  void reconnectAll() {
    for (auto& link : links_) link.reset();
    connectAll();
  }

  // Writes that have crossed can still fail a connection while things settle.
  void connectAll() {
    for (int attempt = 0; !hasFailed(); ++attempt) {
      ASSERT_LT(attempt, 10) << "the connections keep failing";
      for (std::size_t link = 0; link < links_.size(); ++link) connect(link);
      settle();
      if (links_.front() && links_.back()) return;
    }
  }

  void awaitCatchingUp() {
    isCatchingUp_ = true;
    settle();
    isCatchingUp_ = false;
  }

  // Read-only flags are set at random wherever no write is going to cross them.
  void publish(Link& link, Tree& tree) {
    std::size_t const side = tree.source == 0 ? 0 : 1;
    End& end = link.ends[side];
    if (!tree.copies[end.process] || end.endpoint->state() != State::open) return;
    Zel::Zel_BitSet flags;
    flags.flagIs(Flag::deferOutput, random_.oneIn(8));
    flags.flagIs(
        Flag::readOnlyRemote,
        leadsAway(end.process, link.ends[1 - side].process, tree.writer) && mayBeReadOnly());
    link.changesWhenPublished[indexOf(tree)] = tree.changes;
    end.endpoint->publish(tree.copies[end.process], flags);
  }

  bool mayBeReadOnly() { return writers_ != Writers::everyone && random_.oneIn(2); }

  Replica accept(std::size_t process, EntityPtr const& announced) {
    Tree& tree = trees_[Trees::rootTypeOf(announced->fwkType()->fullTypeName())];
    if (!tree.copies[process]) {
      adopt(tree, process, announced);
      auto& onward = links_[tree.source == 0 ? 1 : 0];
      if (process == middle && onward) publish(*onward, tree);
    }
    bool const isReadOnly = tree.writer == tree.source && mayBeReadOnly();
    return {tree.copies[process], isReadOnly ? Flag::readOnlyLocal : Zel::Zel_BitSet()};
  }

  // Each of the three stages is skipped now and then, so that they come in any order.
  void move(Link& link, std::size_t side, std::size_t most) {
    End& from = link.ends[side];
    End& to = link.ends[1 - side];
    if (!random_.oneIn(4)) from.endpoint->runFlowOuts();
    if (!random_.oneIn(4)) {
      Bytes const pending = from.endpoint->out()->pending();
      Bytes const taken = pending.first(std::min(pending.size(), most));
      from.inFlight.insert(from.inFlight.end(), taken.begin(), taken.end());
      expectNoEcho(link, from, to, taken);
      from.endpoint->out()->consume(taken.size());
    }
    if (!random_.oneIn(4)) {
      std::size_t const count = std::min(from.inFlight.size(), random_.size(2 * most));
      to.endpoint->receive(Bytes(from.inFlight).first(count));
      from.inFlight.erase(from.inFlight.begin(), from.inFlight.begin() + std::ptrdiff_t(count));
    }
    for (End const& end : link.ends) {
      bool const hasCrossed = end.endpoint->reason().view().starts_with("both sides made ");
      if (hasCrossed && writers_ == Writers::everyone) continue;
      ASSERT_NE(end.endpoint->state(), State::failed) << end.endpoint->reason();
    }
  }

  // Only an end that says it has output is driven, as in an event loop.
  void settle() {
    for (int round = 0; !hasFailed(); ++round) {
      ASSERT_LT(round, 2'000'000) << "the connections never go quiet";
      bool isQuiet = true;
      for (auto& link : links_) {
        for (std::size_t side = 0; link && side < 2; ++side) {
          End const& end = link->ends[side];
          if (!end.endpoint->hasOutputWaiting() && end.inFlight.empty()) continue;
          isQuiet = false;
          move(*link, side, random_.size(1 << 20));
          dropClosedLinks();
        }
      }
      if (isQuiet) return;
    }
  }

  // A tree's records only ever travel away from its writer, or from its source in a sync.
  void expectNoEcho(Link& link, End& from, End const& to, Bytes bytes) {
    if (writers_ == Writers::everyone) return;
    In& tap = *from.tap;
    tap.append(bytes);
    while (auto const header = tap.nextRecord()) {
      bool const isRoot = header->attributeId == Zel::AttrId::orphan;
      if (isRoot) tap.needSection(PayloadSection::typeId);
      std::size_t const index =
          isRoot ? Trees::rootTypeOf(tap.nextString()) : link.treeOfId.at(header->entityId);
      if (isRoot || header->tagWord == MsgHeader::announcementTag) {
        tap.nextBytes(tap.bytesLeft() - sizeof(Zel::EntityId));
        link.treeOfId[tap.nextEntityId()] = index;
      }
      Tree const& tree = trees_[index];
      ASSERT_TRUE(leadsAway(from.process, to.process, isCatchingUp_ ? tree.source : tree.writer))
          << "an echo of attribute " << header->attributeId << " in tree " << index;
    }
  }

  void expectCaughtUp(Link const& link, EntityPtr const& replica) {
    if (writers_ == Writers::everyone) return;
    std::size_t const index = Trees::rootTypeOf(replica->fwkType()->fullTypeName());
    Tree const& tree = trees_[index];
    if (replica != tree.copies[middle] || tree.changes != link.changesWhenPublished[index]) return;
    EXPECT_EQ(Trees::difference(tree.copies[tree.source], replica), "") << "caught up too early";
  }

  void expectAgreement() {
    for (Tree const& tree : trees_) {
      ASSERT_EQ(Trees::difference(tree.copies[0], tree.copies[middle]), "");
      ASSERT_EQ(Trees::difference(tree.copies[middle], tree.copies[2]), "");
    }
  }

  void expectNothingLeftOver() {
    for (auto const& link : links_) {
      for (std::size_t side = 0; side < 2; ++side) {
        End const& end = link->ends[side];
        std::size_t entities = 0;
        EXPECT_EQ(end.endpoint->flowOutCount(), 0U);
        // Crossing writes of one key can end a member's mirroring in the middle of a string.
        EXPECT_TRUE(end.endpoint->flowInCount() == 0 || writers_ == Writers::everyone);
        EXPECT_FALSE(end.endpoint->in()->hasPartialRecord());
        for (Tree const& tree : trees_) {
          ASSERT_TRUE(tree.copies[end.process]);
          EXPECT_EQ(end.endpoint->isCaughtUp(*tree.copies[end.process]),
                    leadsAway(link->ends[1 - side].process, end.process, tree.source));
          entities += Trees::entitiesOf(tree.copies[end.process]).size();
        }
        EXPECT_EQ(end.endpoint->reactorCount(), entities);
      }
    }
  }

  void expectRelease() {
    for (auto& link : links_) link.reset();
    reactions_.clear();
    for (Tree& tree : trees_) {
      tree.noted = nullptr;
      for (EntityPtr const& copy : tree.copies) {
        if (!copy) continue;
        EXPECT_EQ(copy->references(), 1U);
        for (auto const& entity : Trees::entitiesOf(copy)) EXPECT_TRUE(entity->notifiees().empty());
      }
    }
  }

  Trees::Random random_;
  Writers writers_;
  Trees::Shape shape_;
  std::size_t smallestLog_ = 0;
  std::size_t clock_ = 0;
  bool mayWrite_ = false;
  bool isCatchingUp_ = false;
  std::array<Tree, rootTypes> trees_;
  std::array<std::optional<Link>, processes - 1> links_;
  std::vector<Zel::Ptr<Reaction>> reactions_;
};

std::uint64_t setting(char const* name, std::uint64_t fallback) {
  char const* const text = std::getenv(name);
  return text ? std::stoull(text) : fallback;
}

void runSeeds(Writers writers) {
  std::uint64_t const first = setting("MIRROR_FIRST_SEED", 0);
  std::uint64_t const end = first + setting("MIRROR_SEEDS", 300);
  for (std::uint64_t seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("MIRROR_FIRST_SEED=" + std::to_string(seed) + " MIRROR_SEEDS=1");
    EXPECT_NO_THROW(Simulation(seed, writers).run());
  }
}

TEST(Convergence, WhenSourcesWrite) { runSeeds(Writers::sources); }
TEST(Convergence, WhenReplicasThatHaveCaughtUpWrite) { runSeeds(Writers::replicas); }

// Writes that cross may leave the copies different, but must break nothing.
TEST(Convergence, ByNewConnectionsWhenEveryoneWrites) { runSeeds(Writers::everyone); }

}  // namespace
