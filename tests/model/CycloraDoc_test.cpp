// The team document's life cycle on disk: opening, failed opening, empty files, new teams and safe saving.
#include "tests/model/TeamFixtures.h"
#include "tests/support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gathers the six settings into one vector, in the order SetGraphSettings takes them, so that a
// test compares them in a single expectation and a failure prints both sets.
std::vector<BOOL> Settings(const CCycloraDoc& doc)
{
    BOOL s[6];
    doc.GetGraphSettings(s[0], s[1], s[2], s[3], s[4], s[5]);
    return {s, s + 6};
}

// GoogleTest builds a new fixture for each test, so a test starts with an empty folder and a fresh
// document, and QTemporaryDir deletes the folder afterwards.
class DocumentFiles : public testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // A modified team of two with non-default settings, standing for the team that was open before.
    void OpenTeamOfTwo()
    {
        // The members must exist before GetHead is used. Tests also rely on this helper leaving
        // the document modified, as they expect the flag without setting it.
        AddMembers(doc, 2);
        doc.m_memberList.GetHead()->m_strName = QStringLiteral("Open");
        // Differs from the 1, 0, 1, 0, 1, 0 of the damaged file, so a test can tell kept settings
        // from read ones.
        doc.SetGraphSettings(0, 0, 0, 0, 1, 1);
    }
    // Hidden and system entries are listed too, so that a temporary file left under a dot name
    // would be seen.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    QTemporaryDir dir;
    CCycloraDoc doc;
};

TEST_F(DocumentFiles, SaveThenOpenGivesTheSameTeamPathAndTitle)
{
    OpenTeamOfTwo();
    doc.m_memberList.GetTail()->m_nOvulationDay = 20;
    const QString path = Path("team.zyk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("team.zyk"));
    const QByteArray saved = ReadFile(path);
    EXPECT_EQ(saved, StoreTeam(doc));

    // A second document has nothing of the first in it, so what it holds afterwards came from the
    // file.
    CCycloraDoc other;
    const CFileResult opened = other.OnOpenDocument(path);
    ASSERT_TRUE(opened) << opened.Message().toStdString();
    EXPECT_FALSE(other.IsModified());
    EXPECT_EQ(other.GetPathName(), path);
    EXPECT_EQ(other.GetTitle(), QStringLiteral("team.zyk"));
    EXPECT_EQ(Settings(other), (std::vector<BOOL>{0, 0, 0, 0, 1, 1}));
    ASSERT_EQ(other.m_memberList.GetCount(), 2);
    EXPECT_EQ(other.m_memberList.GetHead()->m_strName, QStringLiteral("Open"));
    EXPECT_EQ(other.m_memberList.GetTail()->m_nOvulationDay, 20);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("team.zyk")});
}

TEST_F(DocumentFiles, DamagedFileLeavesAnUntitledTeamWithTheSettingsItRead)
{
    ByteBuilder damaged;
    // Six settings, a count of 2, then the first member with its class name.
    damaged.i32(1).i32(0).i32(1).i32(0).i32(1).i32(0).u16(2).newClass("CBeing", 2);
    DefaultRecord(damaged, "Read");
    // 0x8001 is the class flag 0x8000 plus index 1, which refers back to CBeing instead of naming
    // it again.
    damaged.u16(0x8001).i32(1900); // the second member ends after one number
    WriteFile(Path("damaged.zyk"), damaged);
    OpenTeamOfTwo();
    // Gives the document a path and a title, so that the checks below prove the failed opening
    // cleared them.
    ASSERT_TRUE(doc.OnSaveDocument(Path("before.zyk")));

    const CFileResult result = doc.OnOpenDocument(Path("damaged.zyk"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message(), QStringLiteral("Unexpected file format."));
    // Neither the team that was open nor "Read", the member that was complete, may remain.
    EXPECT_TRUE(doc.m_memberList.IsEmpty());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_FALSE(doc.IsModified());
    // The settings stand before the members in the file, so they were already taken over when
    // reading failed.
    EXPECT_EQ(Settings(doc), (std::vector<BOOL>{1, 0, 1, 0, 1, 0}));
}

TEST_F(DocumentFiles, ZeroLengthFileIsAnEmptyTeamTitledAfterItWithTheSettingsUnchanged)
{
    WriteFile(Path("empty.zyk"), {});
    OpenTeamOfTwo();
    ASSERT_TRUE(doc.OnOpenDocument(Path("empty.zyk")));
    EXPECT_TRUE(doc.m_memberList.IsEmpty());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("empty.zyk"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Settings(doc), (std::vector<BOOL>{0, 0, 0, 0, 1, 1}));
}

TEST_F(DocumentFiles, FileThatCannotBeOpenedChangesNothing)
{
    OpenTeamOfTwo();
    const QString missing = Path("missing.zyk");
    const CFileResult result = doc.OnOpenDocument(missing);
    EXPECT_EQ(result.Message(), missing + QStringLiteral(" was not found."));
    // The file has to be opened before the old team is discarded, or these two members would be
    // lost.
    EXPECT_EQ(doc.m_memberList.GetCount(), 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));

    // Comes after the missing-file checks, so that those still run for root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    // The content is a valid team, which leaves the missing read permission as the sole reason to
    // fail.
    WriteFile(Path("locked.zyk"), StoreTeam(doc));
    QFile::setPermissions(Path("locked.zyk"), QFileDevice::WriteOwner);
    EXPECT_EQ(doc.OnOpenDocument(Path("locked.zyk")).Message(),
              QStringLiteral("Access to %1 was denied.").arg(Path("locked.zyk")));
    EXPECT_EQ(doc.m_memberList.GetCount(), 2);
}

TEST_F(DocumentFiles, NewTeamKeepsTheSettingsAndForgetsTheFile)
{
    OpenTeamOfTwo();
    ASSERT_TRUE(doc.OnSaveDocument(Path("team.zyk")));
    // Saving cleared the flag, so it is set again to make the check after OnNewDocument mean
    // something.
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_memberList.IsEmpty());
    EXPECT_TRUE(doc.GetPathName().isEmpty());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(Settings(doc), (std::vector<BOOL>{0, 0, 0, 0, 1, 1}));
}

TEST_F(DocumentFiles, SaveIntoAMissingFolderFailsAndKeepsTheModifiedFlag)
{
    OpenTeamOfTwo();
    const CFileResult result = doc.OnSaveDocument(Path("no/such/folder/team.zyk"));
    // The message names the parent folder, not the file that was to be saved.
    EXPECT_EQ(result.Message(), QStringLiteral("The folder %1 does not exist.").arg(Path("no/such/folder")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), QStringLiteral("Untitled"));
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(DocumentFiles, SaveOverAReadOnlyFileOrIntoAReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes regardless of permissions";
    OpenTeamOfTwo();
    const QString path = Path("team.zyk");
    WriteFile(path, "old");
    // Replacing a file by renaming needs write permission on the folder, not on the file, so the
    // save has to test the old file's own permission to refuse here.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(doc.OnSaveDocument(path).Message(), QStringLiteral("Access to %1 was denied.").arg(path));
    EXPECT_EQ(ReadFile(path), "old");

    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Now the file is writable and the folder is not: its entries can be reached and read, but
    // none can be created or replaced.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(doc.OnSaveDocument(path));
    // Restored before the checks, also because QTemporaryDir could not delete the file from a
    // read-only folder.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentFiles, WriteFailingHalfWayKeepsTheOldFileAndLeavesNoTemporary)
{
    AddMembers(doc, 1);
    const QString path = Path("team.zyk");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const QByteArray before = ReadFile(path);

    AddMembers(doc, 20); // 1716 bytes, far past the limit
    doc.SetModifiedFlag(true);
    CFileResult result;
    {
        // The block confines the limit to the save. The 21 members need 1716 bytes, so writing
        // breaks off after it has begun, at 512.
        FileSizeLimit limit(512);
        result = doc.OnSaveDocument(path);
    }
    // The file and the system's reason, not a bare "Failed to save document.".
    EXPECT_EQ(result.kind, CFileResult::Kind::WriteFailed);
    EXPECT_EQ(result.Message(), QStringLiteral("%1 could not be written: File too large.").arg(path));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(Entries(), QStringList{QStringLiteral("team.zyk")});
}

} // namespace
