// The safe file's temporaries: none left by a finished or failed save, and a killed save's named temporary
// removed by the next save of the same file, while another save's, and the user's own files, stay.
#include "framework/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// One chain: a failed open or a short write skips Commit(), and the file object is then destroyed
// uncommitted, which counts as a failed save.
bool Save(const QString& path, const QByteArray& bytes)
{
    CSafeFile file(path);
    return file.Open() && file.write(bytes) == bytes.size() && file.Commit();
}

QByteArray Read(const QString& path)
{
    // An unopenable file gives a marker text, so it can't pass for an empty one in a comparison.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList Listing(const QTemporaryDir& dir)
{
    // Hidden entries are included, so a leftover temporary shows even if its name starts with a
    // dot.
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void Backdate(const QString& path, int seconds)
{
    const timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A file whose last change lies `seconds` back.
void Touch(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("left over");
    // Closed before backdating, as a later flush of the buffered text would bring the change time
    // back to now.
    file.close();
    Backdate(path, seconds);
}

class SafeFileTemporaries : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { CSafeFile::UseNamedTemporaries(GetParam()); }
    // The switch is static and outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override { CSafeFile::UseNamedTemporaries(false); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_P(SafeFileTemporaries, FinishedAndFailedSavesLeaveOnlyTheFile)
{
    ASSERT_TRUE(Save(Path("team.zyk"), "first"));
    ASSERT_TRUE(Save(Path("team.zyk"), "second"));
    {
        CSafeFile cancelled(Path("team.zyk"));
        ASSERT_TRUE(cancelled.Open());
        cancelled.write("never");
        cancelled.Cancel();
        // A commit after Cancel() has to report failure; the block after this one covers a save
        // that is simply destroyed.
        EXPECT_FALSE(cancelled.Commit());
    }
    {
        CSafeFile abandoned(Path("team.zyk"));
        ASSERT_TRUE(abandoned.Open());
        abandoned.write("never either");
    }
    EXPECT_EQ(Read(Path("team.zyk")), "second");
    EXPECT_EQ(Listing(m_dir).join(' '), "team.zyk");
}

TEST_P(SafeFileTemporaries, KilledSaveIsClearedByTheNextSaveOfTheSameFile)
{
    ASSERT_TRUE(Save(Path("team.zyk"), "old"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CSafeFile file(Path("team.zyk"));
        if (file.Open()) {
            file.write(QByteArray(1 << 20, 'x'));
            file.waitForBytesWritten(0);
        }
        // SIGKILL lets no destructor run, so the child can't tidy up its temporary, nor carry on
        // with the tests or remove the directory it shares with the parent.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Read(Path("team.zyk")), "old");
    // An unnamed temporary dies with the process; a named one stays until a later save finds it stale.
    QStringList left = Listing(m_dir);
    left.removeAll("team.zyk");
    ASSERT_EQ(left.size(), GetParam() ? 1 : 0) << qPrintable(left.join(' '));
    for (const QString& name : left)
        Backdate(Path(name), 120);

    // What a killed save on a file system without unnamed temporaries leaves, and what must stay.
    const QString prefix = CSafeFile::TemporaryPrefix("team.zyk");
    // Only this one should go. Each file below differs from it in one respect that must save it:
    // age, a lock, another file's prefix, no prefix at all, or an ending with a dot.
    Touch(Path(prefix + "Killed"), 120);
    Touch(Path(prefix + "Recent"), 0);
    Touch(Path(prefix + "Locked"), 120);
    Touch(Path(CSafeFile::TemporaryPrefix("other.zyk") + "Killed"), 120);
    Touch(Path("team.zyk.backup"), 120);
    Touch(Path(prefix + "notes.txt"), 120);
    // flock() locks belong to the open file, so this descriptor conflicts with one the save opens
    // itself, even within one process.
    const int held = open(QFile::encodeName(Path(prefix + "Locked")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    ASSERT_TRUE(Save(Path("team.zyk"), "new"));
    // Closing drops the lock, so it has to wait until the save has looked at the file.
    close(held);
    EXPECT_EQ(Read(Path("team.zyk")), "new");
    QStringList expected{prefix + "Locked",    prefix + "Recent",
                         prefix + "notes.txt", CSafeFile::TemporaryPrefix("other.zyk") + "Killed",
                         "team.zyk",           "team.zyk.backup"};
    // The listing comes sorted by name, and where the prefix sorts is not fixed here.
    expected.sort();
    EXPECT_EQ(Listing(m_dir).join(' '), expected.join(' '));
}

TEST_P(SafeFileTemporaries, SymbolicLinkIsWrittenThroughAndStaysALink)
{
    ASSERT_TRUE(Save(Path("real.zyk"), "old"));
    ASSERT_TRUE(QFile::link(Path("real.zyk"), Path("link.zyk")));
    // A save that replaced the path it was given would turn the link into a plain file and leave
    // "old" in real.zyk.
    ASSERT_TRUE(Save(Path("link.zyk"), "new"));
    EXPECT_TRUE(QFileInfo(Path("link.zyk")).isSymLink());
    EXPECT_EQ(Read(Path("real.zyk")), "new");
}

INSTANTIATE_TEST_SUITE_P(Temporaries, SafeFileTemporaries, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

} // namespace
