// Member passwords: salted argon2id hashes in libsodium's text form, and checking typed text against them.
#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

// What a stored password value is. A hash has the whole "$argon2id$v=19$m=..,t=..,p=..$salt$hash" form; a value
// that begins with "$argon2id$" but lacks the rest is damaged, never a password of its own.
enum class PasswordForm { None, Hash, Plain, Damaged };
PasswordForm PasswordFormOf(const QString& value);

// True for a value in the whole hash form; any other non-empty value is plain or damaged.
bool IsPasswordHash(const QString& value);
// How every hash begins.
inline constexpr QStringView kHashPrefix = u"$argon2id$";

// True for a non-empty value that does not even begin like a hash: a password not hashed yet. Saving asks it
// of every member, nearly all of whom have no password at all.
inline bool IsPlainPassword(const QString& value)
{
    return !value.isEmpty() && !value.startsWith(kHashPrefix);
}

// The hash of typed text with a fresh random salt; empty only when the system lacks the memory to hash.
// The UTF-8 copy of the text made for hashing is wiped.
QString HashPassword(const QString& typed);

// Replaces every plain value by its hash, on as many threads as there are cores (at most eight, for the
// memory each hash takes), and wipes the plain text. keepGoing, when given, is called now and then on the
// calling thread with the values hashed so far and their number; when it returns false the hashing stops.
// False when it was stopped or memory ran out; then no value has changed.
bool HashPlainPasswords(const std::vector<QString*>& values,
                        const std::function<bool(qsizetype done, qsizetype total)>& keepGoing = {});

// Whether typed text is the password behind stored. An empty stored value (no password) matches only empty
// text; a plain value (read from an old file and not hashed yet) only the same text; a damaged value
// nothing. A hash is checked only when its cost lies within
// the bounds below, so that a file cannot make the check take long: anything else matches nothing at once.
bool VerifyPassword(const QString& typed, const QString& stored);

// The costs a stored hash may ask of the check: up to twice the memory and twice the passes of the
// interactive limits the program hashes with, on one lane.
inline constexpr unsigned long long kMaxCheckedMemoryKiB = 128 * 1024;
inline constexpr unsigned long long kMaxCheckedPasses = 4;

// Overwrites the characters of text that held a password before it is emptied.
void WipeString(QString& text);
