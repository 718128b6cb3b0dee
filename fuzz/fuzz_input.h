// Splits a fuzzer's bytes into the pieces a target needs, so one input
// drives several arguments. Only fuzz targets use it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

    // One byte, 0 when none is left.
    std::uint8_t byte()
    {
        if (rest_.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    bool flag() { return byte() & 1; }
    // A piece whose length (up to `max`) comes from the next byte.
    std::string piece(std::size_t max = 255)
    {
        const std::size_t n = std::min<std::size_t>({byte(), max, rest_.size()});
        std::string s(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return s;
    }
    // Whatever is left.
    std::string rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};
