#pragma once

#include "Model.h"
#include "UnixSocket.h"

/// Configures the agent that connects, and returns this process's model as it is in the end.
Model runConfigurator(Listener const& listener);
