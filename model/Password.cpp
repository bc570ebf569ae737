// argon2id hashing through libsodium with its interactive limits, so that checking a password in a dialog
// takes a moment rather than seconds.
#include "model/Password.h"

#include "framework/File.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sodium.h>
#include <thread>

namespace {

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

struct CHashCosts {
    unsigned long long memoryKiB = 0;
    unsigned long long passes = 0;
    unsigned long long lanes = 0;
};

// Reads "name=digits" at the front of text, then skips the separator that follows.
bool ReadCost(QStringView& text, QLatin1String name, QChar separator, unsigned long long& value)
{
    if (!text.startsWith(name))
        return false;
    text = text.mid(name.size());
    qsizetype digits = 0;
    while (digits < text.size() && digits < 10 && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    if (digits == 0 || digits == text.size() || text[digits] != separator)
        return false;
    value = text.left(digits).toULongLong();
    text = text.mid(digits + 1);
    return true;
}

bool IsBase64Run(QStringView text, qsizetype least)
{
    return text.size() >= least && std::all_of(text.begin(), text.end(), [](QChar c) {
               const char16_t u = c.unicode();
               return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' ||
                      u == '/';
           });
}

// The text form libsodium writes, "$argon2id$v=19$m=..,t=..,p=..$salt$hash", the salt of at least 8 bytes
// and salt and hash in unpadded base64; nullopt for anything else.
std::optional<CHashCosts> ParseHash(const QString& value)
{
    if (!value.startsWith(kHashPrefix) || value.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return std::nullopt;
    QStringView rest = QStringView(value).mid(kHashPrefix.size());
    CHashCosts costs;
    unsigned long long version = 0;
    if (!ReadCost(rest, QLatin1String("v="), u'$', version) || version != 19 ||
        !ReadCost(rest, QLatin1String("m="), u',', costs.memoryKiB) ||
        !ReadCost(rest, QLatin1String("t="), u',', costs.passes) ||
        !ReadCost(rest, QLatin1String("p="), u'$', costs.lanes))
        return std::nullopt;
    const qsizetype dollar = rest.indexOf(u'$');
    if (dollar < 0 || !IsBase64Run(rest.left(dollar), 11) || !IsBase64Run(rest.mid(dollar + 1), 6))
        return std::nullopt;
    return costs;
}

bool CostWithinBounds(const CHashCosts& costs)
{
    return costs.memoryKiB * 1024 >= crypto_pwhash_MEMLIMIT_MIN && costs.memoryKiB <= kMaxCheckedMemoryKiB &&
           costs.passes >= crypto_pwhash_OPSLIMIT_MIN && costs.passes <= kMaxCheckedPasses && costs.lanes == 1;
}

// Compared in constant time, so that the time taken tells nothing of where the texts first differ.
bool MatchesPlain(const QString& typed, const QString& stored)
{
    QByteArray a = typed.toUtf8();
    QByteArray b = stored.toUtf8();
    const bool same = a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), std::size_t(a.size())) == 0;
    AfxWipeBytes(a);
    AfxWipeBytes(b);
    return same;
}

// Hashes values[i] for every i it takes from next, until all are taken or stop is set.
class CHashWork {
public:
    explicit CHashWork(const std::vector<QString*>& values) : m_values(values), m_hashes(values.size()) {}

    void Run()
    {
        for (std::size_t i; !m_bStop && (i = m_nNext++) < m_values.size();) {
            QString hash = HashPassword(*m_values[i]);
            const std::lock_guard lock(m_mutex);
            if (hash.isEmpty())
                m_bFailed = m_bStop = true;
            m_hashes[i] = std::move(hash);
            ++m_nDone;
            m_changed.notify_all();
        }
    }

    // Waits until all are hashed or a moment has passed; true once there is nothing more to wait for.
    bool WaitAWhile()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(50), [this] { return Finished(); });
    }
    bool Finished() const { return m_bFailed || m_nDone == m_values.size(); }
    qsizetype Done()
    {
        const std::lock_guard lock(m_mutex);
        return qsizetype(m_nDone);
    }
    void Stop() { m_bStop = true; }
    bool Failed() const { return m_bFailed; }
    std::vector<QString>& Hashes() { return m_hashes; }

private:
    const std::vector<QString*>& m_values;
    std::vector<QString> m_hashes;
    std::atomic<std::size_t> m_nNext{0};
    std::atomic<bool> m_bStop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_nDone = 0;
    bool m_bFailed = false;
};

} // namespace

bool HashPlainPasswords(const std::vector<QString*>& values,
                        const std::function<bool(qsizetype done, qsizetype total)>& keepGoing)
{
    if (values.empty())
        return true;
    constexpr unsigned kMaxThreads = 8;
    const auto threads = std::min<std::size_t>(
        {std::max(1u, std::min(std::thread::hardware_concurrency(), kMaxThreads)), values.size()});
    CHashWork work(values);
    std::vector<std::thread> pool;
    for (std::size_t i = 0; i < threads; ++i)
        pool.emplace_back([&work] { work.Run(); });
    bool stopped = false;
    for (bool finished = false; !finished;) {
        if (keepGoing && !keepGoing(work.Done(), qsizetype(values.size()))) {
            stopped = true;
            work.Stop();
            break;
        }
        finished = work.WaitAWhile();
    }
    for (std::thread& thread : pool)
        thread.join();
    if (stopped || work.Failed())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        WipeString(*values[i]);
        *values[i] = std::move(work.Hashes()[i]);
    }
    return true;
}

PasswordForm PasswordFormOf(const QString& value)
{
    if (value.isEmpty())
        return PasswordForm::None;
    if (!value.startsWith(kHashPrefix))
        return PasswordForm::Plain;
    return ParseHash(value) ? PasswordForm::Hash : PasswordForm::Damaged;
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
    AfxWipeBytes(plain);
    if (result != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool VerifyPassword(const QString& typed, const QString& stored)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    if (PasswordFormOf(stored) == PasswordForm::Plain)
        return MatchesPlain(typed, stored);
    const std::optional<CHashCosts> costs = ParseHash(stored);
    if (!costs || !CostWithinBounds(*costs) || !SodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    QByteArray plain = typed.toUtf8();
    const int result =
        crypto_pwhash_str_verify(hash.constData(), plain.constData(), static_cast<unsigned long long>(plain.size()));
    AfxWipeBytes(plain);
    return result == 0;
}

void WipeString(QString& text)
{
    if (!text.isEmpty())
        sodium_memzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}
