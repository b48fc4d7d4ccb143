/*
 * Turns a model into text, so that two processes can compare what they hold as strings. Whatever
 * is left out here escapes that comparison.
 */
#include "Model.h"

#include <iomanip>
#include <sstream>

std::string describe(Relay::VrfIpPair const& address) {
  return (address.ip().stringValue() + " in VRF " + address.vrfName().stringValue()).stdString();
}

// Equal collections are walked in the same order in every process.
std::string describe(Model const& model) {
  std::ostringstream text;
  for (Relay::IntfConfig const& intf : model.config->intfConfig()) {
    // Only the key of each server is printed, and an interface without servers leaves no line.
    for (auto const& server : intf.serverIp()) {
      text << "  " << intf.name() << " relays to " << describe(server.key()) << '\n';
    }
  }
  for (Relay::IntfStatus const& intf : model.status->intfStatus()) {
    text << "  " << intf.intfId() << " has received " << intf.requestsReceived() << " requests\n";
  }
  for (Relay::CrossVrfClientBinding const& binding : model.clients->crossVrfClientBinding()) {
    text << "  " << binding.chaddr() << " behind " << describe(binding.ingressVrfIp())
         << " is served by " << describe(binding.serverVrfIp()) << '\n';
  }
  // The conversion prints the trigger as a number whatever its integer type, and the braces reject
  // a narrowing one. Fixed notation keeps a large time out of exponent form.
  text << "  " << model.status->totalRequestsReceived() << " requests in all since reset number "
       << int{model.counterConfig->resetAllCountersTrigger()} << ", at time " << std::fixed
       << std::setprecision(3) << model.status->lastResetAllTime() << '\n';
  return text.str();
}
