/*
 * Builds both PKCE values from one encoder: random bytes become the verifier, and the verifier's
 * text, not those bytes, is hashed into the challenge.
 */
#include "auth/pkce.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "util/base64.h"

namespace plexar {

std::string encodeBase64Url(std::string_view bytes)
{
    std::string text = encodeBase64(bytes);
    // Padding follows from the length: 32 bytes encode to 44 characters ending in one "=", which
    // leaves 43.
    while (!text.empty() && text.back() == '=')
        text.pop_back();
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

std::string makeCodeVerifier()
{
    std::array<unsigned char, 32> random{};
    // Any result but 1 means the buffer holds no usable randomness, so no verifier is made from
    // it.
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw std::runtime_error("The system offers no random numbers");
    return encodeBase64Url(std::string_view(reinterpret_cast<const char*>(random.data()), random.size()));
}

std::string codeChallengeS256(std::string_view verifier)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest.data());
    return encodeBase64Url(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

}  // namespace plexar
