// The recent-file list: what one run leaves in the settings, what the next run shows, shortened names.
#include "tests/app/AppTestSupport.h"
#include "tests/support/FakeMessageService.h"

#include "app/DesktopRecentFiles.h"
#include "resources/Resource.h"

#include <QAction>
#include <QFile>
#include <QUrl>
#include <QtTest>

// Runs the application in temporary folders and checks where an opened team file leaves its trace:
// the settings group, the visible entries of the menu and the desktop's XBEL file. Each test that
// starts the application creates its CTestFolders first, so the folders outlive it and a second
// run can read what the first one left. What is stored is read back after ExitInstance. The
// shortening of paths is a plain function, checked by a table without an application.
class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void listSurvivesTheNextRun();
    void openedAndSavedFilesReachTheDesktopsList();
    void emptyListShowsGreyedEntry();
    void unopenableEntryLeavesTheList();
    void abbreviation_data();
    void abbreviation();
};

namespace {

// Hidden actions are skipped, so the size of the result is the number of entries a user would see.
// The texts keep their "&1 " prefix.
QStringList VisibleEntries(const CMainFrame& frame)
{
    QStringList texts;
    for (const QAction* action : frame.GetRecentFileActions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

} // namespace

// Five files opened: the four most recent are kept, most recent first, and a file opened again moves up.
void TestRecentFiles::listSurvivesTheNextRun()
{
    CTestFolders folders;
    QStringList paths;
    for (const char* name : {"a.zyk", "b.zyk", "c.zyk", "d.zyk", "e.zyk"}) {
        paths << folders.File(QLatin1String(name));
        QVERIFY(WriteTeam(paths.back(), {"Ann"}));
    }
    {
        // The inner scope destroys the first application before the second one is started.
        CStartedApp run;
        FakeMessageService boxes;
        QVERIFY(run.started);
        for (const QString& path : paths)
            QVERIFY(run.app->OpenDocumentFile(path));
        // After a to e the list is e, d, c, b, with a dropped as the fifth. Opening c again moves
        // it to the front: c, e, d, b, which are the indices 2, 4, 3, 1 compared below.
        QVERIFY(run.app->OpenDocumentFile(paths[2]));
        run.app->ExitInstance();
    }
    QSettings settings(folders.SettingsFile(), QSettings::NativeFormat);
    settings.beginGroup(QStringLiteral("Recent File List"));
    QCOMPARE(settings.value("File1").toString(), paths[2]);
    QCOMPARE(settings.value("File2").toString(), paths[4]);
    QCOMPARE(settings.value("File3").toString(), paths[3]);
    QCOMPARE(settings.value("File4").toString(), paths[1]);
    settings.endGroup();
    // Nothing changed the preview's page count, so it is not written.
    QVERIFY(!settings.contains(QStringLiteral("Settings/PreviewPages")));

    CStartedApp next;
    QVERIFY(next.started);
    // The menu is not opened here, so the test asks for the update itself before it reads the
    // actions.
    next.Frame().UpdateRecentFileMenu();
    QCOMPARE(VisibleEntries(next.Frame()).size(), 4);
    QVERIFY(VisibleEntries(next.Frame()).front().startsWith(QStringLiteral("&1 ")));
    QVERIFY(VisibleEntries(next.Frame()).front().endsWith(QStringLiteral("c.zyk")));

    // The counterpart of the check above: a page count that was changed must be in the settings
    // after the exit.
    next.app->Printing().m_nNumPreviewPages = 2;
    next.app->ExitInstance();
    QSettings written(folders.SettingsFile(), QSettings::NativeFormat);
    QCOMPARE(written.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);
}

// The desktop's shared list learns of a team file when it is opened and when it is saved under a new name,
// named as the desktop names team files, in the user's data folder.
void TestRecentFiles::openedAndSavedFilesReachTheDesktopsList()
{
    CTestFolders folders;
    const QString opened = folders.File(QStringLiteral("a.zyk"));
    const QString saved = folders.File(QStringLiteral("b.zyk"));
    QVERIFY(WriteTeam(opened, {"Ann"}));
    CStartedApp run;
    FakeMessageService boxes;
    QVERIFY(run.started);
    QVERIFY(run.app->OpenDocumentFile(opened));
    // Stands in for the file dialog and gives the new name whatever it is asked. That file does
    // not exist yet, so finding it afterwards shows that Save As wrote it.
    run.app->m_promptFileName = [&](bool, const QString&) { return saved; };
    run.Frame().OnCommand(ID_FILE_SAVE_AS);
    QVERIFY(QFile::exists(saved));
    // The list is written in the background; the program's end waits for it.
    run.app->ExitInstance();
    run.app.reset();

    QCOMPARE(DesktopRecentFilesPath(), folders.DataHome() + QStringLiteral("/recently-used.xbel"));
    QFile list(DesktopRecentFilesPath());
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QString xbel = QString::fromUtf8(list.readAll());
    // The list holds file URLs in percent-encoded form, so the path is encoded the same way before
    // the search. The closing quote keeps a longer path from matching.
    for (const QString& path : {opened, saved})
        QVERIFY2(
            xbel.contains(QStringLiteral("href=\"%1\"").arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded))),
            qPrintable(xbel));
    QCOMPARE(xbel.count(QStringLiteral("type=\"application/x-cyclora-team\"")), 2);
}

void TestRecentFiles::emptyListShowsGreyedEntry()
{
    CTestFolders folders;
    CStartedApp run;
    QVERIFY(run.started);
    run.Frame().UpdateRecentFileMenu();
    run.Frame().UpdateCommandUI();
    QCOMPARE(VisibleEntries(run.Frame()), QStringList{"Recent File"});
    QVERIFY(!run.Frame().GetRecentFileActions().front()->isEnabled());
}

void TestRecentFiles::unopenableEntryLeavesTheList()
{
    CTestFolders folders;
    const QString path = folders.File(QStringLiteral("gone.zyk"));
    QVERIFY(WriteTeam(path, {"Ann"}));
    CStartedApp run;
    FakeMessageService boxes;
    QVERIFY(run.app->OpenDocumentFile(path));
    // A new document takes the place of gone.zyk, so the file is no longer the open one when its
    // entry is picked.
    QVERIFY(run.app->NewDocument());
    QVERIFY(QFile::remove(path));
    run.Frame().OnCommand(ID_FILE_MRU_FILE1);
    // The failed opening is told in one box, and the list is empty afterwards because this was its
    // sole entry.
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QVERIFY(run.app->RecentFiles().IsEmpty());
}

void TestRecentFiles::abbreviation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("short enough") << "/home/ann/team.zyk" << "/home/ann/team.zyk";
    // Exactly 30 characters, the limit that abbreviation() passes, so the limit itself still
    // counts as fitting.
    QTest::newRow("exactly 30") << "/home/ann/teams/family/abc.zyk" << "/home/ann/teams/family/abc.zyk";
    // The full path has 36 characters. Keeping "/documents" after the dots would give 31, one too
    // many, so it goes as well and 21 remain.
    QTest::newRow("folders left out from the front") << "/home/ann/documents/teams/family.zyk" << "/.../teams/family.zyk";
    // The name alone has 30 characters. With "/.../" before it there would be 35, so the folders
    // go without a trace.
    QTest::newRow("only the name fits") << "/home/ann/a-very-long-team-file-name.zyk" << "a-very-long-team-file-name.zyk";
    // The name has 38 characters and is still shown whole: a file name is never cut.
    QTest::newRow("name longer than the limit") << "/x/an-even-longer-team-file-name-here.zyk" << "an-even-longer-team-file-name-here.zyk";
    // clang-format on
}

void TestRecentFiles::abbreviation()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(AbbreviatePath(path, 30), shown);
    // Holds the table to the rule as well: a text over the limit is accepted if it is the bare
    // file name.
    QVERIFY(shown.size() <= 30 || shown == QFileInfo(path).fileName());
}

QTEST_MAIN(TestRecentFiles)
#include "tst_RecentFileList.moc"
