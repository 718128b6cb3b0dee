/*
 * Spreads the pair list into a table with a slot for every 16-bit code, so a lookup is one index.
 */
#include "core/stats/simplify_table.h"

#include <memory>

namespace pikora {

const std::array<std::uint16_t, 65536>& simplify_codes()
{
    static const std::unique_ptr<std::array<std::uint16_t, 65536>> table = [] {
        auto t = std::make_unique<std::array<std::uint16_t, 65536>>();
        // The identity fill comes first; after the pairs it would overwrite them.
        for (std::size_t code = 0; code < t->size(); ++code)
            (*t)[code] = std::uint16_t(code);
        for (std::size_t k = 0; k < kSimplifyPairCount; ++k)
            (*t)[kSimplifyPairs[k].from] = kSimplifyPairs[k].to;
        return t;
    }();
    return *table;
}

} // namespace pikora
