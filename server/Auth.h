#pragma once

#include <string>

namespace server::auth {

/// Starts libsodium once; false when it cannot start (the server then refuses to run).
bool start();

/// An Argon2id hash of the password in libsodium's string form (salt and costs inside).
std::string hash_password(const std::string& password);
/// Whether the password matches a hash made by hash_password.
bool password_matches(const std::string& hash, const std::string& password);

/// A fresh random token (32 bytes, URL-safe base64): session cookies, CSRF and device tokens.
std::string random_token();
/// A fresh join code: 8 characters from an alphabet without look-alikes (no 0/O, 1/I/L).
std::string join_code();
/// SHA-256 of a token in hex, as stored: the database never holds a token itself.
std::string token_hash(const std::string& token);

/// Compares two strings in time that does not depend on where they differ.
bool same(const std::string& a, const std::string& b);

}  // namespace server::auth
