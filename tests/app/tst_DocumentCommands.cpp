// New, Open, Save and Save As as the user drives them: the save question, file errors, the names proposed,
// the file that is open already, and files dropped on the window.
#include "tests/app/AppTestSupport.h"

#include "chart/CycloraView.h"
#include "resources/Resource.h"
#include "tests/support/MemberBuilder.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

// Runs the document commands against a live session and checks their effect on the message boxes,
// the document, the disk and the window title. Before each command a test queues its replies in
// m_boxes->answers and sets m_chosenName, which stands in for the file dialog; the boxes shown are
// then read back from m_boxes->boxes. Commands go in through the frame's OnCommand, through the
// application object or as plain Qt events. A session is started before each test row and ended
// after it, so no team or file name carries over.
class TestDocumentCommands : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(StartSession());
        // The lambda reads m_chosenName when it is called, not when it is installed, so a test may
        // set or change the name after init. Left empty, the name counts as a cancelled dialog.
        m_app->app->m_promptFileName = [this](bool, const QString& proposed) {
            m_proposed << proposed;
            return m_chosenName;
        };
    }
    void cleanup()
    {
        EndSession();
        // Qt Test runs all rows on one object, so a name left here would turn up in the next row's
        // comparison.
        m_proposed.clear();
        m_chosenName.clear();
    }

    void newAsksToSaveAModifiedTeam_data();
    void newAsksToSaveAModifiedTeam();
    void questionNamesTheFile();
    void closingAsksToo();
    void openDamagedFile_data();
    void openDamagedFile();
    void openMissingFileKeepsTheTeam();
    void openingTheOpenFileReadsNothing();
    void saveAsProposesACleanName_data();
    void saveAsProposesACleanName();
    void failedSaveKeepsTheTeamModified();
    void droppedFileOpens();

private:
    // Sets the modified flag by hand, since the save question hangs on that flag.
    void AddMember(const QString& name)
    {
        MemberBuilder(name).AddTo(m_app->Doc());
        m_app->Doc().SetModifiedFlag(true);
    }

    QStringList m_proposed;
    QString m_chosenName;
};

void TestDocumentCommands::newAsksToSaveAModifiedTeam_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("nameChosen");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<int>("membersAfter");
    // clang-format off
    QTest::newRow("yes saves, then starts anew") << int(IDYES) << true << true << 0;
    // With no name chosen the save is given up, and New with it: the one member stays.
    QTest::newRow("yes, Save As cancelled: nothing happens") << int(IDYES) << false << false << 1;
    // A name is on offer although none should be asked for, so a save started by mistake would
    // leave a file and fail the row.
    QTest::newRow("no discards") << int(IDNO) << true << false << 0;
    QTest::newRow("cancel keeps the team") << int(IDCANCEL) << true << false << 1;
    // clang-format on
}

void TestDocumentCommands::newAsksToSaveAModifiedTeam()
{
    QFETCH(int, answer);
    QFETCH(bool, nameChosen);
    QFETCH(bool, fileWritten);
    QFETCH(int, membersAfter);
    AddMember(QStringLiteral("Ann"));
    const QString target = m_folders->File(QStringLiteral("saved.zyk"));
    if (nameChosen)
        m_chosenName = target;
    m_boxes->answers.push_back(answer);

    m_app->Frame().OnCommand(ID_FILE_NEW);

    // Exactly one box: no second question and no error message after the answer.
    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Save changes to Untitled?"));
    QCOMPARE(m_boxes->boxes[0].type, UINT(MB_YESNOCANCEL | MB_ICONEXCLAMATION));
    QCOMPARE(QFile::exists(target), fileWritten);
    QCOMPARE(int(m_app->Doc().m_memberList.GetCount()), membersAfter);
    // One member left means New was abandoned, so the team is still modified; none left means a
    // fresh, unmodified one.
    QCOMPARE(m_app->Doc().IsModified(), membersAfter == 1);
    // Holds for every row: an abandoned New leaves the team unnamed, and a completed one drops
    // even the name "saved.zyk" just given to it.
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("Untitled - Cyclora"));
}

void TestDocumentCommands::questionNamesTheFile()
{
    const QString path = m_folders->File(QStringLiteral("family.zyk"));
    QVERIFY(WriteTeam(path, {"Ann", "Bob"}));
    QVERIFY(m_app->app->OpenDocumentFile(path));
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("family.zyk - Cyclora"));
    // The flag alone brings up the question; the team itself is unchanged since it was read.
    m_app->Doc().SetModifiedFlag(true);
    m_boxes->answers.push_back(IDCANCEL);
    // False tells the caller to abandon whatever would have replaced the team.
    QVERIFY(!m_app->app->SaveModified());
    QCOMPARE(m_boxes->boxes.back().text, QStringLiteral("Save changes to family.zyk?"));
}

// Exit and the close box end the program only once the question is answered other than Cancel.
void TestDocumentCommands::closingAsksToo()
{
    AddMember(QStringLiteral("Ann"));
    // Used up in order: Cancel answers Exit, No answers the close box.
    m_boxes->answers = {IDCANCEL, IDNO};
    m_app->Frame().OnCommand(ID_APP_EXIT);
    QVERIFY(m_app->Frame().isVisible());
    QVERIFY(m_app->Frame().close());
    QVERIFY(!m_app->Frame().isVisible());
    QCOMPARE(m_boxes->boxes.size(), size_t(2));
    QCOMPARE(m_boxes->boxes[1].text, QStringLiteral("Save changes to Untitled?"));
}

void TestDocumentCommands::openDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Qt Test calls the data function before init, so no session is running yet and the file goes
    // to the system's temporary folder.
    const QString path = QDir::temp().filePath(QStringLiteral("cyclora-damaged-source.zyk"));
    QVERIFY(WriteTeam(path, {"Ann", "Bob"}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.remove();
    QByteArray schema3 = good;
    // Six settings of 4 bytes fill bytes 0 to 23, the count 24 and 25, the tag 26 and 27, so 28 is
    // the schema's low byte.
    schema3[28] = 3; // the class record's schema, after the settings, the count and the new-class tag
    // clang-format off
    QTest::newRow("unknown schema") << schema3;
    // Only the tail is missing, so reading gets well past the point where the row above fails.
    QTest::newRow("ends early") << good.left(good.size() - 7);
    // clang-format on
}

// The team read so far is dropped, the window shows a new untitled team, and the view is laid out for it.
void TestDocumentCommands::openDamagedFile()
{
    QFETCH(QByteArray, bytes);
    const QString good = m_folders->File(QStringLiteral("good.zyk"));
    QVERIFY(WriteTeam(good, {"Cy", "Di", "Ed"}));
    QVERIFY(m_app->app->OpenDocumentFile(good));
    // Three members shown first, so that the 0 at the end proves the view was laid out again.
    QCOMPARE(m_app->Frame().GetActiveView()->m_nShownMembers, 3);

    const QString damaged = m_folders->File(QStringLiteral("damaged.zyk"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the buffered bytes; otherwise the application could find a shorter file than
    // intended.
    file.close();
    QVERIFY(!m_app->app->OpenDocumentFile(damaged));

    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Unexpected file format."));
    QCOMPARE(m_boxes->boxes[0].icon(), UINT(MB_ICONEXCLAMATION));
    QVERIFY(m_app->Doc().m_memberList.IsEmpty());
    QVERIFY(m_app->Doc().GetPathName().isEmpty());
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("Untitled - Cyclora"));
    QCOMPARE(m_app->Frame().GetActiveView()->m_nShownMembers, 0);
}

void TestDocumentCommands::openMissingFileKeepsTheTeam()
{
    AddMember(QStringLiteral("Ann"));
    const QString missing = m_folders->File(QStringLiteral("missing.zyk"));
    // No permits dropping the changes, yet the member and the flag must survive because nothing
    // was opened in their place.
    m_boxes->answers.push_back(IDNO);
    QVERIFY(!m_app->app->OpenDocumentFile(missing));
    QCOMPARE(m_boxes->boxes.back().text, QStringLiteral("%1 was not found.").arg(missing));
    QCOMPARE(m_boxes->boxes.back().icon(), UINT(MB_ICONEXCLAMATION));
    QCOMPARE(m_app->Doc().m_memberList.GetCount(), 1);
    QVERIFY(m_app->Doc().IsModified());
}

// Named another way (with "." and a link), the open file is the same file: no question, no reading.
void TestDocumentCommands::openingTheOpenFileReadsNothing()
{
    const QString path = m_folders->File(QStringLiteral("team.zyk"));
    QVERIFY(WriteTeam(path, {"Ann"}));
    QVERIFY(m_app->app->OpenDocumentFile(path));
    // Memory now holds two members and the disk one, so a second reading would show as a count of
    // 1.
    AddMember(QStringLiteral("Unsaved"));
    const QString link = m_folders->File(QStringLiteral("link.zyk"));
    QVERIFY(QFile::link(path, link));
    for (const QString& other : {m_folders->File(QStringLiteral("./team.zyk")), link}) {
        QCOMPARE(m_app->app->OpenDocumentFile(other), static_cast<CDocument*>(&m_app->Doc()));
        QVERIFY(m_boxes->boxes.empty());
        QCOMPARE(m_app->Doc().m_memberList.GetCount(), 2);
        QVERIFY(m_app->Doc().IsModified());
    }
}

void TestDocumentCommands::saveAsProposesACleanName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    // clang-format off
    QTest::newRow("untitled") << "Untitled" << "Untitled.zyk";
    QTest::newRow("blank") << "My team" << "My.zyk";
    QTest::newRow("hash") << "a#b" << "a.zyk";
    QTest::newRow("percent") << "50%off" << "50.zyk";
    QTest::newRow("semicolon") << "x;y" << "x.zyk";
    QTest::newRow("slash") << "up/down" << "up.zyk";
    QTest::newRow("backslash") << "back\\slash" << "back.zyk";
    // The title is cut at the first unsuitable character and ".zyk" added: in "one two#three" the
    // blank comes before the hash, which leaves "one".
    QTest::newRow("first of several") << "one two#three" << "one.zyk";
    // clang-format on
}

void TestDocumentCommands::saveAsProposesACleanName()
{
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    m_app->Doc().SetTitle(title);
    m_app->Frame().OnCommand(ID_FILE_SAVE_AS);
    // Comparing the whole list also proves that the name was asked for just once.
    QCOMPARE(m_proposed, QStringList{proposed});
}

void TestDocumentCommands::failedSaveKeepsTheTeamModified()
{
    AddMember(QStringLiteral("Ann"));
    // The parent folder does not exist, so the file cannot be created.
    m_chosenName = m_folders->File(QStringLiteral("no-such-folder/team.zyk"));
    m_app->Frame().OnCommand(ID_FILE_SAVE);
    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QCOMPARE(m_boxes->boxes[0].icon(), UINT(MB_ICONEXCLAMATION));
    QVERIFY(m_app->Doc().IsModified());
    // The failed name must not stick, or the next Save would go straight to it instead of asking
    // again.
    QVERIFY(m_app->Doc().GetPathName().isEmpty());

    m_chosenName = m_folders->File(QStringLiteral("team.zyk"));
    m_app->Frame().OnCommand(ID_FILE_SAVE);
    QVERIFY(!m_app->Doc().IsModified());
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("team.zyk - Cyclora"));
}

void TestDocumentCommands::droppedFileOpens()
{
    const QString path = m_folders->File(QStringLiteral("dropped.zyk"));
    QVERIFY(WriteTeam(path, {"Ann", "Bob"}));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    CMainFrame& frame = m_app->Frame();
    // The event only points to the mime data, which must outlive both events. In a real drag a
    // refused enter means no drop follows, but sendEvent would deliver one regardless, hence the
    // separate check that it was accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    QCOMPARE(m_app->Doc().m_memberList.GetCount(), 2);
    QCOMPARE(frame.windowTitle(), QStringLiteral("dropped.zyk - Cyclora"));
}

// The Q_OBJECT class is defined in a source file and not in a header, so moc's output has to be
// included below.
QTEST_MAIN(TestDocumentCommands)
#include "tst_DocumentCommands.moc"
