#pragma once

#include <QString>

namespace login {

// Argon2id password hashes (libsodium's crypto_pwhash_str format). The
// password is wiped from the working buffers as soon as it has been used.
namespace PasswordHash {

// A new hash of password, with a fresh salt; throws std::runtime_error when
// the machine lacks the memory the hash needs.
QString make(const QString &password);
bool verify(const QString &hash, const QString &password);
// Whether a stored hash was made with weaker settings than make() uses now.
bool needsRehash(const QString &hash);

} // namespace PasswordHash

} // namespace login
