#pragma once

#include <cstdint>

namespace Zel {

/// What to do with an attribute. The codes from `write` up modify.
enum class OpId : std::int32_t {
  read = 0,     ///< The value; for a set or collection, what it holds under the index.
  size = 1,     ///< The number of members, as unsigned int.
  version = 2,  ///< The change stamp of a set or collection, as unsigned int.
  has = 3,      ///< Whether the index is a member's key.
  equal = 100,  ///< On attribute 0 of a value type: whether the index holds an equal value.
  write = 128,  ///< Stores the value, or makes a member or child from an argument list.
  del = 129,    ///< Removes the member under the index, or the child, and answers with it.
};

}  // namespace Zel
