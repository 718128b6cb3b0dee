// The traditional-to-simplified mapping of two-byte GBK characters, read from
// OpenCC's character table when the program is built.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pikora {

struct SimplifyPair {
    std::uint16_t from, to; // lead << 8 | trail
};

// Every code that changes, ascending (generated).
extern const SimplifyPair kSimplifyPairs[];
extern const std::size_t kSimplifyPairCount;

// Code -> simplified code, the code itself where it has none; built once.
const std::array<std::uint16_t, 65536>& simplify_codes();

} // namespace pikora
