// Member passwords: salted argon2id hashes in libsodium's text form, and checking typed text against them.
#pragma once

#include <QString>

// What a stored password value is. A hash has the whole "$argon2id$v=19$m=..,t=..,p=..$salt$hash" form; a value
// that begins with "$argon2id$" but lacks the rest is damaged, never a password of its own.
enum class PasswordForm { None, Hash, Plain, Damaged };
PasswordForm PasswordFormOf(const QString& value);

// True for a value in the whole hash form; any other non-empty value is plain or damaged.
bool IsPasswordHash(const QString& value);

// The hash of typed text with a fresh random salt; empty only when the system lacks the memory to hash.
// The UTF-8 copy of the text made for hashing is wiped.
QString HashPassword(const QString& typed);

// Whether typed text is the password behind stored. An empty stored value (no password) matches only empty
// text; a stored value that is not a hash matches nothing. A hash is checked only when its cost lies within
// the bounds below, so that a file cannot make the check take long: anything else matches nothing at once.
bool VerifyPassword(const QString& typed, const QString& stored);

// The costs a stored hash may ask of the check: up to twice the memory and twice the passes of the
// interactive limits the program hashes with, on one lane.
inline constexpr unsigned long long kMaxCheckedMemoryKiB = 128 * 1024;
inline constexpr unsigned long long kMaxCheckedPasses = 4;

// Overwrites the characters of text that held a password before it is emptied.
void WipeString(QString& text);
