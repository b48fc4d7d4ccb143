// The legacy DHCP forwarding model.
#pragma once

#include "OldDhcpFwd/Config.h"
