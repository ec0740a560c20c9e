#pragma once
// Proof key for code exchange (RFC 7636) with the S256 method: a secret verifier that
// only this login knows, and the challenge the authorization server is shown first.
#include <string>
#include <string_view>

namespace plexar {

// 43 characters of the unreserved set, drawn from 32 random bytes.
std::string makeCodeVerifier();

// The unpadded base64url form of the SHA-256 digest of the verifier's ASCII bytes.
std::string codeChallengeS256(std::string_view verifier);

// Base64url (RFC 4648 section 5) without padding.
std::string encodeBase64Url(std::string_view bytes);

}  // namespace plexar
