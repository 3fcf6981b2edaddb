/*
 * Wraps libsodium's Argon2id password strings. Each entry point first makes sure the library is
 * initialised. It then copies the password into a Secret, whose bytes are zeroed when the call
 * ends. make and needsRehash use the same interactive limits.
 */
#include "login/PasswordHash.h"

#include <QByteArray>
#include <sodium.h>
#include <stdexcept>

namespace login::PasswordHash {

namespace {

void ensureSodium()
{
    // The static local runs sodium_init once; a failure is remembered, so every later call throws
    // too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not be started.");
}

// The password's UTF-8 bytes, wiped when it goes out of scope.
class Secret
{
public:
    explicit Secret(const QString &text) : m_bytes(text.toUtf8()) {}
    // Zeroes the UTF-8 copy before the QByteArray frees it; copying is deleted so that no second,
    // unwiped Secret exists.
    ~Secret() { sodium_memzero(m_bytes.data(), size_t(m_bytes.size())); }
    const char *data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;

private:
    QByteArray m_bytes;
};

} // namespace

QString make(const QString &password)
{
    ensureSodium();
    Secret secret(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("There is not enough memory to protect the password.");
    // The buffer holds a NUL-terminated ASCII string, which fromLatin1 reads up to the terminator.
    return QString::fromLatin1(hash);
}

bool verify(const QString &hash, const QString &password)
{
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    Secret secret(password);
    // An empty stored hash is refused before libsodium sees it; a malformed one makes verification
    // fail, so the result is false.
    return !stored.isEmpty() && crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

bool needsRehash(const QString &hash)
{
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    // Any non-zero result counts, so a hash libsodium cannot parse also reports that a rehash is
    // needed.
    return crypto_pwhash_str_needs_rehash(stored.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
           != 0;
}

} // namespace login::PasswordHash
