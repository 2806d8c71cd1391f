/*
 * Turns a typed password into a self-describing hash string and later checks a typed one against
 * it. Both paths initialise libsodium before calling it, and the prefix of the stored text decides
 * how it is compared.
 */
#include "data/Passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace {
void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}
} // namespace

namespace Passwords {

QString hash(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), (unsigned long long)utf8.size(),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // The text carries its own salt and limits, so verify() needs nothing else, and it is plain
    // ASCII, so Latin-1 loses nothing.
    return QString::fromLatin1(out);
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QStringLiteral("$argon2id$")) || stored.startsWith(QStringLiteral("$argon2i$"));
}

bool verify(const QString& stored, const QString& typed)
{
    if (!isHash(stored)) return stored == typed;
    ensureSodium();
    const QByteArray h = stored.toLatin1();
    const QByteArray t = typed.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), t.constData(), (unsigned long long)t.size()) == 0;
}

} // namespace Passwords
