// The DHCP relay model: configuration, counter requests, status and client bindings.
#pragma once

#include "DhcpRelay/ClientContext.h"
#include "DhcpRelay/Config.h"
#include "DhcpRelay/CounterConfig.h"
#include "DhcpRelay/Status.h"
