#pragma once

#include <QString>

// Login passwords are stored as Argon2id hashes, never as typed. The check
// keeps the comparison a user knows: the whole text, case-sensitive, nothing
// trimmed, and an empty password is a password like any other.
namespace Passwords {

QString hash(const QString& password);
bool verify(const QString& stored, const QString& typed);
// True when the stored value is one of our hashes (not an old plain text).
bool isHash(const QString& stored);

} // namespace Passwords
