// What the fuzzers share.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace Fuzz {

/// Puts valid inputs into the corpus folder, if the command line begins with one. They are made at
/// each start, so they cannot fall behind the formats.
inline void seedCorpus(int argc, char** argv, std::vector<std::string> const& inputs) {
  if (argc < 2 || !std::filesystem::is_directory(argv[1])) return;
  for (std::size_t n = 0; n < inputs.size(); ++n) {
    std::ofstream file(std::filesystem::path(argv[1]) / ("valid-" + std::to_string(n)));
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << inputs[n] << std::flush;
  }
}

/// Stops in a way that makes the fuzzer save the input.
inline void require(bool holds, std::string_view complaint) {
  if (holds) return;
  std::cerr << complaint << '\n';
  std::abort();
}

}  // namespace Fuzz
