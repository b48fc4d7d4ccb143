#pragma once

#include "Zel/core/Fwd.h"

namespace Zel {

/// Seconds since the Unix epoch, so that a time means the same in every process that mirrors it.
ZEL_EXPORT double now();

}  // namespace Zel
