// A module's share of the section .zel.type, from which a tool can learn a library's types without
// loading it: their full names, last declared first, each ended by a zero.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Schema {

/// `List` is a TypeList.
template <class List>
class NameSection {
  /// A name of this many bytes or more, its zero included, starts at a multiple of it.
  static constexpr std::size_t longName = 32;

  // Calls `place(offset, name)` for every name, and returns the size of the whole.
  template <class Place>
  static constexpr std::size_t layOut(Place place) {
    std::size_t offset = 0;
    for (auto name = List::names.rbegin(); name != List::names.rend(); ++name) {
      if (name->size() + 1 >= longName) offset = (offset + longName - 1) / longName * longName;
      place(offset, *name);
      offset += name->size() + 1;
    }
    return offset;
  }

 public:
  /// State it on the variable: left to itself, a compiler aligns a large one more than it must.
  static constexpr std::size_t alignment =
      std::ranges::any_of(List::names, [](auto name) { return name.size() + 1 >= longName; })
          ? longName
          : 1;

  static constexpr auto bytes() {
    std::array<char, layOut([](std::size_t, std::string_view) {})> result{};
    layOut([&](std::size_t at, std::string_view name) { std::ranges::copy(name, &result[at]); });
    return result;
  }
};

}  // namespace Schema
