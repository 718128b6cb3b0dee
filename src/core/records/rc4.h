// RC4, the published stream cipher: the records list arrives enciphered with it.
// Enciphering and deciphering are the same operation.
#pragma once

#include <string>
#include <string_view>

namespace pikora {

// `data` XOR the key stream of `key` (an empty key gives the data unchanged).
std::string rc4(std::string_view key, std::string_view data);

} // namespace pikora
