/*
 * Permutes a 256-byte table with the key, then XORs each data byte with one key stream byte.
 */
#include "core/records/rc4.h"

#include <array>
#include <cstdint>
#include <utility>

namespace pikora {

std::string rc4(std::string_view key, std::string_view data)
{
    std::string out(data);
    // The key schedule takes i % key.size(), which an empty key would make a division by zero.
    if (key.empty())
        return out;
    std::array<std::uint8_t, 256> s;
    for (int i = 0; i < 256; ++i)
        s[std::size_t(i)] = std::uint8_t(i);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < 256; ++i) {
        // The cast wraps at 256, so j stays a valid index.
        j = std::uint8_t(j + s[i] + std::uint8_t(key[i % key.size()]));
        std::swap(s[i], s[j]);
    }
    std::uint8_t i = 0;
    j = 0;
    for (char& c : out) {
        i = std::uint8_t(i + 1);
        j = std::uint8_t(j + s[i]);
        std::swap(s[i], s[j]);
        c = char(std::uint8_t(c) ^ s[std::uint8_t(s[i] + s[j])]);
    }
    return out;
}

} // namespace pikora
