// Tables indexed by an enum: row i must be the row of enumerator i, with one
// row for each, or a lookup would read another row's data.
#pragma once

#include <cstddef>

namespace pikora {

// `id` reads a row's enumerator.
template <typename Row, std::size_t N, typename Id>
constexpr bool rows_follow_enum(const Row (&rows)[N], std::size_t enumerators, Id id)
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(id(rows[i])) != i)
            return false;
    return N == enumerators;
}

} // namespace pikora
