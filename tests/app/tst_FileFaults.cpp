// Faults met through the File menu that must lose nothing: saving onto a full disk or into a locked folder,
// and opening a damaged file while a changed team is open.
#include "tests/app/AppTestSupport.h"
#include "tests/support/ByteBuilder.h"
#include "tests/support/FileFaults.h"

#include "chart/CycloraView.h"
#include "resources/Resource.h"
#include "tests/support/MemberBuilder.h"

#include "model/Password.h"
#include <QDir>
#include <QFile>

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A default member's record after its class tag, with a name and a password as an old file holds it.
ByteBuilder& Record(ByteBuilder& b, const QByteArray& name, const QByteArray& password = {})
{
    b.i32(1900).i32(1).i32(1).i32(0).i32(0).i32(0).i32(0).i32(23).i32(28).i32(38).i32(0).i32(33).i32(1).i32(1).i32(1);
    return b.str(name).str(password).i32(1).i32(1).i32(0).i32(14);
}

// An old team of members each with a plain password "pwN".
QByteArray PlainPasswords(int count)
{
    ByteBuilder b;
    b.i32(1).i32(1).i32(1).i32(1).i32(0).i32(0).u16(quint16(count)).newClass("CBeing", 2);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            b.u16(0x8001);
        Record(b, "M" + QByteArray::number(i), "pw" + QByteArray::number(i));
    }
    return b.bytes();
}

// Three members, of which two read whole and the third breaks off inside its name.
QByteArray BreaksInTheThirdMember()
{
    ByteBuilder b;
    b.i32(1).i32(1).i32(1).i32(1).i32(0).i32(0).u16(3).newClass("CBeing", 2);
    Record(b, "Whole").u16(0x8001);
    Record(b, "Also whole").u16(0x8001);
    const QByteArray third = Record(b, "Broken").bytes();
    return third.left(third.size() - 16 - 1 - 3); // cut after "Bro"
}

QStringList Names(const CCycloraDoc& doc)
{
    QStringList names;
    for (const CBeing* member : doc.m_memberList)
        names << member->m_strName;
    return names;
}

} // namespace

class TestFileFaults : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(StartSession());
        m_app->app->m_promptFileName = [this](bool, const QString&) { return m_chosenName; };
    }
    void cleanup() { EndSession(); }

    void failedSaveKeepsTheOldFileAndTheOpenTeam_data();
    void failedSaveKeepsTheOldFileAndTheOpenTeam();
    void damagedFileOpenedOverAChangedTeam_data();
    void damagedFileOpenedOverAChangedTeam();
    void fifoOpenedOverAChangedTeam();
    void saveOverAReadOnlyFileAsksForANewName();
    void savingPlainPasswordsShowsProgressAndCanBeCancelled_data();
    void savingPlainPasswordsShowsProgressAndCanBeCancelled();

private:
    // Opens a saved team of two in its own folder and adds a third member, unsaved.
    QString OpenChangedTeam()
    {
        const QString folder = m_folders->File(QStringLiteral("teams"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/team.zyk");
        if (!WriteTeam(path, {QStringLiteral("Ann"), QStringLiteral("Bob")}) || !m_app->app->OpenDocumentFile(path))
            return {};
        MemberBuilder(QStringLiteral("Unsaved")).AddTo(m_app->Doc());
        m_app->Doc().SetModifiedFlag(true);
        return path;
    }

    QString m_chosenName;
};

void TestFileFaults::failedSaveKeepsTheOldFileAndTheOpenTeam_data()
{
    QTest::addColumn<bool>("fullDisk"); // else the folder is read-only
    QTest::addColumn<QString>("message");
    // clang-format off
    // The file and the system's reason, not a bare "Failed to save document.".
    QTest::newRow("full disk") << true << QStringLiteral("%1 could not be written: File too large.");
    QTest::newRow("read-only folder") << false << QStringLiteral("Access to %1 was denied.");
    // clang-format on
}

void TestFileFaults::failedSaveKeepsTheOldFileAndTheOpenTeam()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, message);
    const QString path = OpenChangedTeam();
    QVERIFY(!path.isEmpty());
    const QByteArray before = ReadFile(path);
    {
        // The old file is far smaller than the limit, the new one far larger, so only the new one can fail.
        std::unique_ptr<FileSizeLimit> full;
        std::unique_ptr<ReadOnlyFolder> locked;
        if (fullDisk) {
            for (int i = 0; i < 40; ++i)
                MemberBuilder().AddTo(m_app->Doc());
            full = std::make_unique<FileSizeLimit>(before.size() + 100);
        } else {
            locked = std::make_unique<ReadOnlyFolder>(QFileInfo(path).absolutePath());
            if (!locked->IsReadOnly())
                QSKIP("this file system lets the tests' user write into any folder");
        }
        m_app->Frame().OnCommand(ID_FILE_SAVE);
    }
    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QCOMPARE(m_boxes->boxes[0].text, QString(message).replace(QStringLiteral("%1"), path));
    QCOMPARE(m_boxes->boxes[0].icon(), UINT(MB_ICONEXCLAMATION));
    QCOMPARE(ReadFile(path), before);
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("team.zyk")});
    QVERIFY(m_app->Doc().IsModified());
    QCOMPARE(Names(m_app->Doc()).mid(0, 3), (QStringList{"Ann", "Bob", "Unsaved"}));
    QCOMPARE(m_app->Doc().GetPathName(), path);
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("team.zyk - Cyclora"));

    // Once there is room again, the same command saves the team that stayed open.
    m_app->Frame().OnCommand(ID_FILE_SAVE);
    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QVERIFY(!m_app->Doc().IsModified());
    CCycloraDoc saved;
    QVERIFY(saved.OnOpenDocument(path));
    QCOMPARE(Names(saved), Names(m_app->Doc()));
}

void TestFileFaults::damagedFileOpenedOverAChangedTeam_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("savedNames");
    // clang-format off
    QTest::newRow("changes saved") << int(IDYES) << QStringList{"Ann", "Bob", "Unsaved"};
    QTest::newRow("changes dropped") << int(IDNO) << QStringList{"Ann", "Bob"};
    // clang-format on
}

// The question comes first and is honoured; then the damaged file is reported, and of it nothing stays: not
// the two members that read whole, nor the third that broke off.
void TestFileFaults::damagedFileOpenedOverAChangedTeam()
{
    QFETCH(int, answer);
    QFETCH(QStringList, savedNames);
    const QString path = OpenChangedTeam();
    QVERIFY(!path.isEmpty());
    m_chosenName = m_folders->File(QStringLiteral("damaged.zyk"));
    QVERIFY(WriteFile(m_chosenName, BreaksInTheThirdMember()));
    m_boxes->answers.push_back(answer);

    m_app->Frame().OnCommand(ID_FILE_OPEN);

    QCOMPARE(m_boxes->boxes.size(), size_t(2));
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Save changes to team.zyk?"));
    QCOMPARE(m_boxes->boxes[1].text, QStringLiteral("Unexpected file format."));
    QCOMPARE(m_boxes->boxes[1].icon(), UINT(MB_ICONEXCLAMATION));
    QVERIFY(m_app->Doc().m_memberList.IsEmpty());
    QVERIFY(m_app->Doc().GetPathName().isEmpty());
    QVERIFY(!m_app->Doc().IsModified());
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("Untitled - Cyclora"));
    QCOMPARE(m_app->Frame().GetActiveView()->m_nShownMembers, 0);
    CCycloraDoc saved;
    QVERIFY(saved.OnOpenDocument(path));
    QCOMPARE(Names(saved), savedNames);
}

// A FIFO has no end to wait for: it is refused at once, and the changed team stays open and changed.
void TestFileFaults::fifoOpenedOverAChangedTeam()
{
    const QString path = OpenChangedTeam();
    QVERIFY(!path.isEmpty());
    m_chosenName = m_folders->File(QStringLiteral("fifo.zyk"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_chosenName).constData(), 0600), 0);
    m_boxes->answers.push_back(IDNO);

    m_app->Frame().OnCommand(ID_FILE_OPEN);

    QCOMPARE(m_boxes->boxes.size(), size_t(2));
    QCOMPARE(m_boxes->boxes[1].text, QStringLiteral("%1 is not a regular file.").arg(m_chosenName));
    QCOMPARE(m_boxes->boxes[1].icon(), UINT(MB_ICONEXCLAMATION));
    QCOMPARE(Names(m_app->Doc()), (QStringList{"Ann", "Bob", "Unsaved"}));
    QVERIFY(m_app->Doc().IsModified());
    QCOMPARE(m_app->Doc().GetPathName(), path);
}

// A file without write bits is not written, by root neither: File > Save asks for another name instead.
void TestFileFaults::saveOverAReadOnlyFileAsksForANewName()
{
    const QString path = OpenChangedTeam();
    QVERIFY(!path.isEmpty());
    const QByteArray before = ReadFile(path);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QStringList proposed;
    m_app->app->m_promptFileName = [&](bool open, const QString& name) {
        proposed << (open ? QStringLiteral("open") : name);
        return QString();
    };

    m_app->Frame().OnCommand(ID_FILE_SAVE);

    QCOMPARE(proposed, QStringList{path});
    QVERIFY(m_boxes->boxes.empty());
    QCOMPARE(ReadFile(path), before);
    QVERIFY(m_app->Doc().IsModified());
}

void TestFileFaults::savingPlainPasswordsShowsProgressAndCanBeCancelled_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("carried through") << false;
    QTest::newRow("cancelled") << true;
}

// An old file's plain passwords open at once and are hashed by the save, on all cores, while a progress
// dialog shows; cancelled, nothing is saved and the old file stays as it was.
void TestFileFaults::savingPlainPasswordsShowsProgressAndCanBeCancelled()
{
    QFETCH(bool, cancel);
    constexpr int kMembers = 24;
    const QString path = m_folders->File(QStringLiteral("old.zyk"));
    const QByteArray before = PlainPasswords(kMembers);
    QVERIFY(WriteFile(path, before));
    QVERIFY(m_app->app->OpenDocumentFile(path));
    QCOMPARE(m_app->Doc().CountPlainPasswords(), qsizetype(kMembers));
    m_app->Doc().SetModifiedFlag(true);
    bool progressShown = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(window)) {
                progressShown = true;
                if (cancel)
                    progress->cancel();
            }
        }
    });

    m_app->Frame().OnCommand(ID_FILE_SAVE);

    QVERIFY(progressShown);
    QVERIFY(m_boxes->boxes.empty());
    QCOMPARE(m_app->Doc().IsModified(), cancel);
    const QByteArray after = ReadFile(path);
    if (cancel) {
        QCOMPARE(after, before);
        QCOMPARE(m_app->Doc().CountPlainPasswords(), qsizetype(kMembers));
        return;
    }
    CCycloraDoc saved;
    QVERIFY(saved.OnOpenDocument(path));
    QCOMPARE(saved.CountPlainPasswords(), qsizetype(0));
    int i = 0;
    for (const CBeing* member : saved.m_memberList) {
        const QString typed = QStringLiteral("pw%1").arg(i++);
        // A plain password would stand in the file as its length byte and its text.
        QVERIFY(!after.contains(char(typed.size()) + typed.toLatin1()));
        QVERIFY2(VerifyPassword(typed, member->m_strPassword), qPrintable(member->m_strName));
    }
}

QTEST_MAIN(TestFileFaults)
#include "tst_FileFaults.moc"
