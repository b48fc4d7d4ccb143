#pragma once

#include <stdexcept>

namespace Bench {

/// Fails the whole run: a figure for work that did not happen is worse than none.
inline void require(bool condition, char const* failure) {
  if (!condition) throw std::runtime_error(failure);
}

}  // namespace Bench
