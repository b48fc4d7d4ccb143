// The configuration process: it writes the configuration, and reads what the agent reports.
#include "Configurator.h"

#include <iostream>

#include "EventLoop.h"

using namespace Relay;
using Zel::Flag;
using Zel::NboAttrLog::Replica;
using Zel::NboAttrLog::Side;
using Zel::NboAttrLog::SocketConnection;

namespace {

void say(auto const&... parts) { ((std::cout << "config | ") << ... << parts) << std::endl; }

void addServer(Config& config, char const* intf, char const* ip) {
  config.intfConfigIs(intf)->serverIpIs({"servers", Plix::IpGenAddr(ip)}, true);
}

/// The same for the first connection as for any later one.
void mirror(Model const& model, SocketConnection& connection) {
  connection.publish(model.config, Flag::readOnlyRemote);
  connection.publish(model.counterConfig, Flag::readOnlyRemote);
  connection.replicaHandlerIs([&model](Zel::Ptr<Zel::Entity> const& announced) -> Replica {
    // The type of the announced entity decides, not its name. Both connections get the same
    // entities of the model, so what the first one brought is still there for the second.
    if (Zel::dynamicCast<Status>(announced)) return {model.status, Flag::readOnlyLocal};
    if (Zel::dynamicCast<ClientContext>(announced)) return {model.clients, Flag::readOnlyLocal};
    return {};  // anything else is declined
  });

  // Reading sooner could print values that the agent has not finished sending.
  runUntil(connection, [&] {
    return connection.isCaughtUp(*model.status) && connection.isCaughtUp(*model.clients);
  });
  say("the agent reports ", model.status->totalRequestsReceived(), " requests and ",
      model.clients->crossVrfClientBinding().size(), " cross-VRF binding");
}

}  // namespace

Model runConfigurator(Listener const& listener) {
  Model model;
  say("configuring eth0 and eth1");
  // Written before anyone connects, so the agent meets both interfaces as it catches up.
  addServer(*model.config, "eth0", "10.0.0.1");
  addServer(*model.config, "eth1", "10.0.0.2");

  SocketConnection first(listener.accept(), Side::accepting, {.peerName = "the agent"});
  mirror(model, first);

  say("asking for a counter reset");
  // A counter rather than a flag, so that each request for a reset is a change that the agent can
  // observe.
  model.counterConfig->resetAllCountersTriggerInc(1);
  // The agent relays three requests before it publishes its status, so the total stands at 3 here
  // and zero means that the reset has come back.
  runUntil(first, [&] { return model.status->totalRequestsReceived() == 0; });
  say("the agent reports 0 requests");

  say("cutting the connection; meanwhile eth1 goes, eth2 comes and eth0 gains a server");
  first.close();
  // No connection is open during these edits, so the agent learns of them only through the second
  // one.
  model.config->intfConfigDel("eth1");
  addServer(*model.config, "eth2", "10.0.0.3");
  addServer(*model.config, "eth0", "10.0.0.4");

  SocketConnection second(listener.accept(), Side::accepting, {.peerName = "the agent"});
  mirror(model, second);
  return model;
}
