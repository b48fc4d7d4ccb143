// Feeds arbitrary bytes to a receiver that holds a live replica and publishes a tree of its own.
// The first byte of an input picks the replica's root type and the circumstances.
//
// The receiver may fail, but only with one of the library's errors. Whatever it has applied by then
// must reach a further replica intact, and closing must leave no adapter behind.
#include <array>

#include "Fuzz.h"
#include "Zel/Mirror.h"
#include "Zel/registry/ZelType.h"
#include "tests/mirror/Trees.h"

namespace {

using namespace Zel::NboAttrLog;
using Trees::EntityPtr;
using Trees::rootTypes;

enum Circumstance : std::uint8_t {
  reconnected = 1,  ///< The bytes are the first of a new connection, and the replicas are kept.
  smallLog = 2,
  readOnly = 4,
  splitBytes = 8,
  relaying = 16,
};

constexpr std::size_t circumstances = 32;
constexpr std::size_t rootTypeOf(std::uint8_t firstByte) {
  return firstByte / circumstances % rootTypes;
}

constexpr Trees::Shape shape{.keys = 3, .longestString = 150};

Bytes asBytes(std::string_view text) {
  return {reinterpret_cast<std::uint8_t const*>(text.data()), text.size()};
}

std::string drain(Endpoint& endpoint) {
  std::string bytes;
  while (endpoint.hasOutputWaiting()) {
    endpoint.runFlowOuts();
    Bytes const pending = endpoint.out()->pending();
    bytes.append(pending.begin(), pending.end());
    endpoint.out()->consume(pending.size());
  }
  return bytes;
}

/// A well-behaved peer. All of one root type start with the same tree, and give it the same ids.
class Peer {
 public:
  explicit Peer(std::size_t type) : root_(Trees::makeRoot(type)) {
    Trees::Random random(1);
    for (int n = 0; n < 20; ++n) Trees::changeTree(root_, random, shape);
    opening_ = connect();
  }

  std::string const& opening() const { return opening_; }

  /// A valid input: changes to the tree, or its sync over a new connection.
  std::string input(std::uint8_t firstByte) {
    Trees::Random random(firstByte);
    std::string bytes;
    for (std::size_t n = random.size(30); n > 0; --n) {
      Trees::changeTree(root_, random, shape);
      if (random.oneIn(3)) bytes += drain(*endpoint_);
    }
    bytes += drain(*endpoint_);
    return static_cast<char>(firstByte) + (firstByte & reconnected ? connect() : bytes);
  }

 private:
  std::string connect() {
    endpoint_ = Zel::make<Endpoint>(Side::connecting, Options{.capacity = 64});
    endpoint_->publish(root_);
    return drain(*endpoint_);
  }

  EntityPtr root_;
  Zel::Ptr<Endpoint> endpoint_;
  std::string opening_;
};

std::array<std::string, rootTypes> openings;

/// Takes every root that has a key, and knows it again by its type and key.
class Replicas {
 public:
  Zel::Ptr<Endpoint> newEndpoint(Options const& options, Zel::Zel_BitSet flags) {
    auto endpoint = Zel::make<Endpoint>(Side::accepting, options);
    endpoint->replicaHandlerIs([this, flags](EntityPtr const& announced) {
      if (announced->keyString().empty()) return Replica{};
      return Replica{all.try_emplace(keyOf(*announced), announced).first->second, flags};
    });
    return endpoint;
  }
  static Zel::String8 keyOf(Zel::Entity const& root) {
    return root.fwkType()->fullTypeName() + " " + root.keyString();
  }

  std::map<Zel::String8, EntityPtr> all;
};

/// Mirrors the replicas that there are now onward.
class Relay {
 public:
  Relay(Replicas const& near, Options const& options)
      : near_(near),
        sender_(Zel::make<Endpoint>(Side::connecting, options)),
        receiver_(far_.newEndpoint({}, Zel::Flag::readOnlyLocal)) {
    for (auto const& [key, replica] : near.all) sender_->publish(replica);
    receiver_->receive(asBytes(drain(*sender_)));
  }

  void requireAgreement() {
    receiver_->receive(asBytes(drain(*sender_)));
    for (auto const& end : {sender_, receiver_}) {
      Fuzz::require(end->state() == Endpoint::State::open, end->reason().view());
    }
    for (auto const& [key, replica] : far_.all) {
      std::string const difference = Trees::difference(near_.all.at(key), replica);
      Fuzz::require(difference.empty(), difference);
    }
  }

 private:
  Replicas const& near_;
  Replicas far_;
  Zel::Ptr<Endpoint> sender_;
  Zel::Ptr<Endpoint> receiver_;
};

void requireOwnError(std::exception_ptr const& failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (Zel::Exception const& error) {
    Fuzz::require(!error.message().empty(), "an error does not say what was wrong");
  }
}

}  // namespace

extern "C" ZEL_EXPORT int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::vector<std::string> inputs;
  for (std::uint8_t firstByte = 0; firstByte < circumstances * rootTypes; ++firstByte) {
    Peer peer(rootTypeOf(firstByte));
    openings[rootTypeOf(firstByte)] = peer.opening();
    inputs.push_back(peer.input(firstByte));
  }
  Fuzz::seedCorpus(*argc, *argv, inputs);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size == 0) return 0;
  auto const is = [first = data[0]](Circumstance circumstance) { return first & circumstance; };
  Options const options{.capacity = is(smallLog) ? 64 : Out::defaultCapacity};
  Zel::Zel_BitSet const none;

  Replicas replicas;
  auto receiver = replicas.newEndpoint(options, is(readOnly) ? Zel::Flag::readOnlyLocal : none);
  auto const own = Ip::Helper::DhcpRelay::configFactory("own");
  own->intfConfigIs("eth0")->circuitIdIs(std::string(100, 'c'));
  receiver->receive(asBytes(openings[rootTypeOf(data[0])]));
  Fuzz::require(replicas.all.size() == 1, receiver->reason().view());
  if (is(reconnected)) receiver = replicas.newEndpoint(options, none);
  receiver->publish(own, is(readOnly) ? Zel::Flag::readOnlyRemote : none);
  replicas.all[Replicas::keyOf(*own)] = own;
  std::optional<Relay> relay;
  if (is(relaying)) relay.emplace(replicas, options);

  for (Bytes rest(data + 1, size - 1); !rest.empty();) {
    std::size_t const count = is(splitBytes) ? std::min<std::size_t>(rest.size(), 13) : rest.size();
    receiver->runFlowOuts();
    receiver->out()->consume(receiver->out()->pending().size());
    receiver->receive(rest.first(count));
    rest = rest.subspan(count);
  }
  drain(*receiver);
  requireOwnError(receiver->out()->failure());
  if (relay) relay->requireAgreement();

  relay.reset();
  receiver->close();
  for (auto const& [key, replica] : replicas.all) {
    for (EntityPtr const& entity : Trees::entitiesOf(replica)) {
      Fuzz::require(entity->notifiees().empty(), "an adapter has outlived its connection");
    }
  }
  return 0;
}
