/*
 * Reads the wall clock, which can step backwards when it is adjusted.
 */
#include "Zel/core/Clock.h"

#include <chrono>

namespace Zel {

double now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace Zel
