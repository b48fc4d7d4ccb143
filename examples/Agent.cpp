// The relay agent: it observes its replicas of the configuration, and reports what it does.
//
// The observers know nothing of connections. They hear of a change from the peer as they would of a
// local one, and after a reconnection only of what differs.
#include "Agent.h"

#include <iostream>
#include <map>

#include "EventLoop.h"
#include "UnixSocket.h"

using namespace Relay;
using Zel::Flag;
using Zel::NboAttrLog::Replica;
using Zel::NboAttrLog::Side;
using Zel::NboAttrLog::SocketConnection;

namespace {

void say(auto const&... parts) { ((std::cout << " agent | ") << ... << parts) << std::endl; }

/// The observer listens for as long as the result is kept.
template <class Observer>
Zel::Ptr<Observer> attach(Zel::Ptr<Zel::Entity> const& entity, auto&... arguments) {
  auto observer = Zel::make<Observer>(arguments...);
  observer->notifierIs(entity);
  observer->isRegisteredNotifieeIs(true);
  return observer;
}

class ServerObserver : public IntfConfig::Notifiee {
  void onServerIp(VrfIpPair const& server) override {
    bool const isOn = notifier()->serverIp(server);
    say(name(), isOn ? " relays to " : " no longer relays to ", describe(server));
  }
};

/// Gives each configured interface counters and an observer of its own.
class InterfaceObserver : public Config::Notifiee {
 public:
  explicit InterfaceObserver(Status& status) : status_(status) {}

 private:
  // A member arrives empty, and its contents follow as changes.
  void onIntfConfig(Zel::Name intfName) override {
    Plix::IntfId const id(intfName.view());
    if (auto const intf = notifier()->intfConfig(intfName)) {
      say(intfName, " added");
      servers_[intfName] = attach<ServerObserver>(intf);
      status_.intfStatusIs(id);
    } else {
      say(intfName, " removed");
      servers_.erase(intfName);
      status_.intfStatusDel(id);
    }
  }

  Status& status_;
  std::map<Zel::Name, Zel::Ptr<ServerObserver>> servers_;
};

class ResetObserver : public CounterConfig::Notifiee {
 public:
  explicit ResetObserver(Status& status) : status_(status) {}

 private:
  void onResetAllCountersTrigger() override {
    say("resetting all counters");
    for (IntfStatus& intf : status_.intfStatus()) intf.requestsReceivedIs(0);
    status_.lastResetAllTimeIs(Zel::now());
    status_.totalRequestsReceivedIs(0);
  }

  Status& status_;
};

/// Stands in for the packet path: a client on eth0 asks three times.
void relayRequests(Model const& model) {
  constexpr unsigned requests = 3;
  Plix::EthAddr const client("02:00:00:00:00:01");
  say("relaying ", requests, " requests from ", client, " on eth0");
  model.status->intfStatusIs(Plix::IntfId("eth0"))->requestsReceivedInc(requests);
  model.status->totalRequestsReceivedInc(requests);

  auto const binding = model.clients->crossVrfClientBindingIs(client);
  binding->ingressVrfIpIs({"guests", Plix::IpGenAddr("192.168.0.1")});
  binding->serverVrfIpIs({"servers", Plix::IpGenAddr("10.0.0.1")});
}

void serve(Model const& model, int socket) {
  SocketConnection connection(socket, Side::connecting, {.peerName = "the configuration process"});
  // Answering with entities that outlive the connection is what keeps their observers attached.
  connection.replicaHandlerIs([&model](Zel::Ptr<Zel::Entity> const& announced) -> Replica {
    if (Zel::dynamicCast<Config>(announced)) return {model.config, Flag::readOnlyLocal};
    if (Zel::dynamicCast<CounterConfig>(announced)) {
      return {model.counterConfig, Flag::readOnlyLocal};
    }
    return {};  // anything else is declined
  });
  runUntil(connection, [&] {
    return connection.isCaughtUp(*model.config) && connection.isCaughtUp(*model.counterConfig);
  });
  say("caught up with the configuration");

  relayRequests(model);
  connection.publish(model.status, Flag::readOnlyRemote);
  connection.publish(model.clients, Flag::readOnlyRemote);
  runUntilClosed(connection);
  say(connection.reason());
}

}  // namespace

Model runAgent(std::string const& path) {
  Model model;
  auto const interfaces = attach<InterfaceObserver>(model.config, *model.status);
  auto const resets = attach<ResetObserver>(model.counterConfig, *model.status);

  serve(model, connectTo(path));
  say("connecting again");
  serve(model, connectTo(path));
  return model;
}
