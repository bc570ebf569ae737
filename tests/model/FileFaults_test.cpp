// Faults that must lose nothing: files that claim far more than they hold, inputs without an end, and saving
// where nothing can be written, whoever runs the tests (root included).
#include "tests/model/TeamFixtures.h"
#include "tests/support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The address space the process has mapped now, from /proc.
rlim_t MappedBytes()
{
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// From here on the process may map only `headroom` more bytes: a larger allocation fails (or, under a
// sanitizer, ends the process with its report) instead of quietly succeeding on a large machine.
bool LimitAddressSpaceGrowth(rlim_t headroom)
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = MappedBytes() + headroom;
    return MappedBytes() > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
}

bool CanMap(std::size_t bytes)
{
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        return false;
    munmap(p, bytes);
    return true;
}

// The settings, a long count, and the three members that are really there.
QByteArray ThreeMembersClaiming(std::uint32_t count)
{
    ByteBuilder b;
    b.i32(0).i32(1).i32(0).i32(1).i32(0).i32(1).u16(0xFFFF).u32(count).newClass("CBeing", 2);
    DefaultRecord(b, "Ann").u16(0x8001);
    DefaultRecord(b, "Bo").u16(0x8001);
    return DefaultRecord(b, "Cy");
}

// A single member whose name claims more bytes than the file holds, in each long length form.
QByteArray NameClaiming(const QByteArray& lengthPrefix)
{
    ByteBuilder b = DefaultSettings(1);
    b.newClass("CBeing", 2).i32(1900).i32(1).i32(1);
    for (int i = 0; i < 12; ++i)
        b.i32(0);
    return b.raw(lengthPrefix).raw("Ann");
}

struct Claim {
    const char* name;
    QByteArray bytes;
};
void PrintTo(const Claim& claim, std::ostream* out)
{
    *out << claim.name;
}

class FileClaimingMoreThanItHolds : public testing::TestWithParam<Claim> {};

// Runs in a child process, so that the limit stays there: the exit code tells the parent what happened.
[[noreturn]] void OpenUnderAddressSpaceLimit(const QString& path)
{
    constexpr rlim_t kHeadroom = 32 << 20;
    if (!LimitAddressSpaceGrowth(kHeadroom))
        std::_Exit(10);
    CCycloraDoc doc;
    AddMembers(doc, 2);
    const CFileResult result = doc.OnOpenDocument(path);
    if (result.Message() != QLatin1String("Unexpected file format."))
        std::_Exit(11);
    if (!doc.m_memberList.IsEmpty() || doc.GetTitle() != QLatin1String("Untitled"))
        std::_Exit(12);
    // The limit was in force: what a count-sized allocation would have needed cannot be had.
    if (CanMap(2 * kHeadroom))
        std::_Exit(13);
    std::_Exit(0);
}

TEST_P(FileClaimingMoreThanItHolds, FailsWithoutALargeAllocation)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("claims.zyk"));
    WriteFile(path, GetParam().bytes);
    // 10: no limit could be set; 11: another outcome than the format error (e.g. out of memory);
    // 12: something of the file was kept; 13: the limit did not hold.
    EXPECT_EXIT(OpenUnderAddressSpaceLimit(path), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Counts, FileClaimingMoreThanItHolds,
                         testing::Values(Claim{"FiveMillionMembers", ThreeMembersClaiming(5'000'000)},
                                         Claim{"FourBillionMembers", ThreeMembersClaiming(0xFFFFFFFF)},
                                         Claim{"NameOf65000Bytes", NameClaiming(QByteArray("\xFF\xE8\xFD", 3))},
                                         Claim{"NameOf4GB",
                                               NameClaiming(QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7))},
                                         Claim{"WideNameOf2GB", NameClaiming(QByteArray("\xFF\xFE\xFF\xFF\xFF\xFF"
                                                                                        "\xFF\xFF\xFF\x7F",
                                                                                        10))}),
                         [](const auto& info) { return std::string(info.param.name); });

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

struct EndlessInput {
    const char* name;
    // Makes the input in folder and returns its path.
    QString (*make)(const QString& folder);
    const char* message; // %1 the path
    bool allocates;      // reading it is refused only because the memory cannot be had
};
void PrintTo(const EndlessInput& input, std::ostream* out)
{
    *out << input.name;
}

QString SparseFile(const QString& path, off_t size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, size) != 0)
        return {};
    ::close(fd);
    return path;
}

// Once the reader is waiting on the FIFO, a writer comes and goes, so that a reader that waits does not wait
// for ever but reads an empty team, which the test then sees.
class FifoWriter {
public:
    explicit FifoWriter(const QString& path) : m_thread([this, path] { Run(path); }) {}
    ~FifoWriter()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run(const QString& path)
    {
        for (int i = 0; i < 100 && !m_stop; ++i) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

class EndlessInputFile : public testing::TestWithParam<EndlessInput> {};

[[noreturn]] void OpenEndlessInput(const QString& path, const QString& expected)
{
    if (!LimitAddressSpaceGrowth(64 << 20))
        std::_Exit(10);
    CCycloraDoc doc;
    AddMembers(doc, 2);
    doc.SetModifiedFlag(true);
    CFileResult result;
    {
        const FifoWriter writer(path);
        result = doc.OnOpenDocument(path);
    }
    if (result.Message() != expected) {
        std::fprintf(stderr, "message: %s\n", qPrintable(result.Message()));
        std::_Exit(11);
    }
    if (doc.m_memberList.GetCount() != 2 || !doc.IsModified())
        std::_Exit(12);
    std::_Exit(0);
}

// Neither waits nor reads without end: a FIFO, a device, a file far larger than a team, and one within the
// bound that the memory left cannot hold. Each is reported, and the open team stays.
TEST_P(EndlessInputFile, IsRefusedAndKeepsTheOpenTeam)
{
    if (GetParam().allocates && kSanitized)
        GTEST_SKIP() << "the sanitizer's allocator ends the process instead of failing the allocation";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    const QString path = GetParam().make(dir.path());
    ASSERT_FALSE(path.isEmpty());
    // 10: no limit could be set; 11: another message (printed); 12: the open team changed.
    EXPECT_EXIT(OpenEndlessInput(path, QString::fromLatin1(GetParam().message).arg(path)), testing::ExitedWithCode(0),
                "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EndlessInputFile,
    testing::Values(EndlessInput{"Fifo",
                                 [](const QString& folder) {
                                     const QString path = folder + QStringLiteral("/team.zyk");
                                     return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
                                 },
                                 "%1 is not a regular file.", false},
                    EndlessInput{"DevZero", [](const QString&) { return QStringLiteral("/dev/zero"); },
                                 "%1 is not a regular file.", false},
                    EndlessInput{"EightGigabytes",
                                 [](const QString& folder) {
                                     return SparseFile(folder + QStringLiteral("/team.zyk"), off_t(8) << 30);
                                 },
                                 "%1 is larger than a team file can be (256 MB).", false},
                    EndlessInput{"LargestUnderAMemoryLimit",
                                 [](const QString& folder) {
                                     return SparseFile(folder + QStringLiteral("/team.zyk"), off_t(kMaxReadBytes));
                                 },
                                 "There is not enough memory to open %1.", true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Replaced {
    const char* name;
    mode_t mode;
    bool otherOwner; // the file belongs to another user and group
    bool saved;      // else refused as read-only, for every user alike
};
void PrintTo(const Replaced& c, std::ostream* out)
{
    *out << c.name;
}

class SaveOverAFile : public testing::TestWithParam<Replaced> {};

// The new file takes the old one's mode, owner and group; a file without any write bit is refused even to
// root, who could write it.
TEST_P(SaveOverAFile, KeepsModeOwnerAndGroupOrRefusesAReadOnlyFile)
{
    const Replaced& c = GetParam();
    if (c.otherOwner && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kOtherUser = 4242;
    constexpr gid_t kOtherGroup = 4343;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("team.zyk"));
    const QByteArray name = QFile::encodeName(path);
    CCycloraDoc doc;
    AddMembers(doc, 1);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const QByteArray before = ReadFile(path);
    if (c.otherOwner) {
        ASSERT_EQ(::chown(name.constData(), kOtherUser, kOtherGroup), 0);
    }
    ASSERT_EQ(::chmod(name.constData(), c.mode), 0);
    AddMembers(doc, 2);

    const CFileResult result = doc.OnSaveDocument(path);

    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    if (c.otherOwner) {
        EXPECT_EQ(after.st_uid, kOtherUser);
        EXPECT_EQ(after.st_gid, kOtherGroup);
    }
    if (c.saved) {
        EXPECT_TRUE(result) << result.Message().toStdString();
        EXPECT_EQ(ReadFile(path), StoreTeam(doc));
    } else {
        EXPECT_EQ(result.Message(), QStringLiteral("Access to %1 was denied.").arg(path));
        EXPECT_EQ(ReadFile(path), before);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("team.zyk")});
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveOverAFile,
                         testing::Values(Replaced{"OwnerOnly", 0600, false, true},
                                         Replaced{"GroupReadable", 0640, false, true},
                                         Replaced{"AnotherUsersGroupReadable", 0640, true, true},
                                         Replaced{"AnotherUsersGroupWritable", 0660, true, true},
                                         Replaced{"ReadOnlyForAll", 0444, false, false},
                                         Replaced{"AnotherUsersReadOnly", 0440, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Saving replaces the name: a hard link made to the old file keeps the old team.
TEST(SaveFault, HardLinkKeepsTheOldContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("team.zyk"));
    const QString link = dir.filePath(QStringLiteral("link.zyk"));
    CCycloraDoc doc;
    AddMembers(doc, 1);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const QByteArray before = ReadFile(path);
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    AddMembers(doc, 1);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(ReadFile(link), before);
    EXPECT_EQ(ReadFile(path), StoreTeam(doc));
}

TEST(SaveFault, ReadOnlyFolderKeepsTheOldFileAndTheOpenTeam)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/team.zyk");
    CCycloraDoc doc;
    AddMembers(doc, 2);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const QByteArray before = ReadFile(path);
    doc.m_memberList.GetHead()->m_strName = QStringLiteral("Changed");
    AddMembers(doc, 1);
    doc.SetModifiedFlag(true);

    CFileResult result;
    {
        ReadOnlyFolder locked(folder);
        if (!locked.IsReadOnly())
            GTEST_SKIP() << "this file system lets the tests' user write into any folder";
        result = doc.OnSaveDocument(path);
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message(), QStringLiteral("Access to %1 was denied.").arg(path));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("team.zyk")});
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(doc.m_memberList.GetCount(), 3);
    EXPECT_EQ(doc.m_memberList.GetHead()->m_strName, QStringLiteral("Changed"));
}

TEST(SaveFault, PathThroughARegularFileFailsAndKeepsTheOpenTeam)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain"));
    WriteFile(file, "not a folder");
    CCycloraDoc doc;
    AddMembers(doc, 2);
    doc.SetModifiedFlag(true);
    const CFileResult result = doc.OnSaveDocument(file + QStringLiteral("/team.zyk"));
    EXPECT_EQ(result.Message(),
              QStringLiteral("%1 could not be written: Not a directory.").arg(file + QStringLiteral("/team.zyk")));
    EXPECT_EQ(ReadFile(file), "not a folder");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_memberList.GetCount(), 2);
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
}

} // namespace
