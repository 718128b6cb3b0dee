// A key pair of the tests' own for signed builds: the repository holds no
// secret key, so every test makes one and signs its own files.
#pragma once

#include <sodium.h>

#include <cstdlib>
#include <string>

struct SigningKeys {
    std::string public_key; // 32 bytes
    std::string secret_key; // 64 bytes

    static SigningKeys make()
    {
        if (sodium_init() < 0)
            std::abort();
        SigningKeys k{std::string(crypto_sign_PUBLICKEYBYTES, '\0'), std::string(crypto_sign_SECRETKEYBYTES, '\0')};
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(k.public_key.data()),
                            reinterpret_cast<unsigned char*>(k.secret_key.data()));
        return k;
    }

    // The detached signature (64 bytes) of the whole of `data`.
    std::string sign(const std::string& data) const
    {
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                             reinterpret_cast<const unsigned char*>(secret_key.data()));
        return sig;
    }

    // The public key as the setting holds it: 64 lower-case hex digits.
    std::string public_key_hex() const { return hex(public_key); }

    static std::string hex(const std::string& bytes)
    {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 15]);
        }
        return out;
    }
};
