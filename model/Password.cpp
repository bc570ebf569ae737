// argon2id hashing through libsodium with its interactive limits, so that checking a password in a dialog
// takes a moment rather than seconds.
#include "model/Password.h"

#include <QByteArray>
#include <QRegularExpression>
#include <mutex>
#include <sodium.h>

namespace {

const QString kHashPrefix = QStringLiteral("$argon2id$");

bool SodiumReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// A fuzzer reads thousands of files a second, many with a plain password; the hash keeps its form but not its cost.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_MIN;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_MIN;
#else
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
#endif

void Wipe(QByteArray& bytes)
{
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

// The text form libsodium writes: version 19, the three costs in decimal, then salt and hash in unpadded base64.
const QRegularExpression& HashPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=([0-9]{1,3})\\$[A-Za-z0-9+/"
                       "]{11,64}\\$[A-Za-z0-9+/]{6,64}\\z"));
    return pattern;
}

bool CostWithinBounds(const QRegularExpressionMatch& match)
{
    const unsigned long long memory = match.captured(1).toULongLong();
    const unsigned long long passes = match.captured(2).toULongLong();
    const unsigned long long lanes = match.captured(3).toULongLong();
    return memory * 1024 >= crypto_pwhash_MEMLIMIT_MIN && memory <= kMaxCheckedMemoryKiB &&
           passes >= crypto_pwhash_OPSLIMIT_MIN && passes <= kMaxCheckedPasses && lanes == 1;
}

} // namespace

PasswordForm PasswordFormOf(const QString& value)
{
    if (value.isEmpty())
        return PasswordForm::None;
    if (!value.startsWith(kHashPrefix))
        return PasswordForm::Plain;
    if (value.size() >= qsizetype(crypto_pwhash_STRBYTES) || !HashPattern().match(value).hasMatch())
        return PasswordForm::Damaged;
    return PasswordForm::Hash;
}

bool IsPasswordHash(const QString& value)
{
    return PasswordFormOf(value) == PasswordForm::Hash;
}

QString HashPassword(const QString& typed)
{
    if (!SodiumReady())
        return {};
    QByteArray plain = typed.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    const int result =
        crypto_pwhash_str(hash, plain.constData(), static_cast<unsigned long long>(plain.size()), kOpsLimit, kMemLimit);
    Wipe(plain);
    if (result != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (!IsPasswordHash(stored) || !CostWithinBounds(HashPattern().match(stored)) || !SodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    QByteArray plain = typed.toUtf8();
    const int result =
        crypto_pwhash_str_verify(hash.constData(), plain.constData(), static_cast<unsigned long long>(plain.size()));
    Wipe(plain);
    return result == 0;
}

void WipeString(QString& text)
{
    if (!text.isEmpty())
        sodium_memzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}
