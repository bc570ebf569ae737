// Member passwords: salted argon2id hashes in libsodium's text form, and checking typed text against them.
#pragma once

#include <QString>

// True for a value in the hash form ("$argon2id$..."); any other non-empty value is a plain password.
bool IsPasswordHash(const QString& value);

// The hash of typed text with a fresh random salt; empty only when the system lacks the memory to hash.
// The UTF-8 copy of the text made for hashing is wiped.
QString HashPassword(const QString& typed);

// Whether typed text is the password behind stored. An empty stored value (no password) matches only empty
// text; a stored value that is not a hash matches nothing.
bool VerifyPassword(const QString& typed, const QString& stored);

// Overwrites the characters of text that held a password before it is emptied.
void WipeString(QString& text);
