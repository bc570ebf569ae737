// Fuzzes the password check with stored values from anywhere, at the real argon2 cost (this target is built
// without the fuzzing build's cheaper hashing): a check must end soon whatever costs a value names, and match
// only what its form allows. Input: the stored value, a zero byte, then the typed text; a first byte of 0xFF
// instead makes a real hash of the typed text, which must match it and nothing else.
#include "model/Password.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace {

void Broken(const char* what)
{
    std::fprintf(stderr, "password check broke its promise: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (input.startsWith('\xFF')) {
        const QString typed = QString::fromUtf8(input.mid(1, 8));
        const QString hash = HashPassword(typed);
        if (!IsPasswordHash(hash) || !VerifyPassword(typed, hash))
            Broken("a fresh hash does not match its text");
        if (VerifyPassword(typed + QLatin1Char('x'), hash))
            Broken("a fresh hash matches another text");
        return 0;
    }
    const qsizetype split = input.indexOf('\0');
    const QString stored = QString::fromLatin1(split < 0 ? input : input.left(split));
    const QString typed = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    const bool matches = VerifyPassword(typed, stored);
    switch (PasswordFormOf(stored)) {
    case PasswordForm::None:
        if (matches != typed.isEmpty())
            Broken("no password matched other than empty text");
        break;
    case PasswordForm::Plain:
        if (matches != (typed == stored))
            Broken("a plain value matched other than itself");
        break;
    case PasswordForm::Damaged:
        if (matches)
            Broken("a damaged value matched");
        break;
    case PasswordForm::Hash:
        break;
    }
    return 0;
}
