// The command line: its forms, printing without a window, ending on a file that cannot be opened, and the
// user's file-type registration that every start checks and /Unregister removes.
#include "tests/app/AppTestSupport.h"
#include "tests/support/FakeMessageService.h"

#include "app/DesktopIntegration.h"
#include "chart/CycloraView.h"

#include <QFile>
#include <QPrinterInfo>
#include <QtTest>

// Checks the command line at two levels. The parsing tests hand argument lists to ParseCommandLine
// and compare the fields of the CCommandLineInfo it returns; the others start the application
// through CStartedApp and look at what is left: the started flag, the exit code, the message
// boxes, the window and the files. Each of those makes its own CTestFolders before any start, so
// no test depends on another's files. Where boxes matter, a FakeMessageService is made before the
// start it is to record. The enum is declared a metatype here so that it can be a column of a test
// table.
Q_DECLARE_METATYPE(CCommandLineInfo::ShellCommand)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data first, to fill the table, and then the slot of the same
    // name once per row.
    void parse_data();
    void parse();
    void referenceDay_data();
    void referenceDay();
    void dayOpensTheChartOnThatDay_data();
    void dayOpensTheChartOnThatDay();
    void missingFileEndsTheProgram();
    void printsToTheDefaultPrinterAndEnds();
    void printToUnknownPrinterFails();
    void printWithoutAnyPrinterSaysSo();
    void startRegistersTheFileTypeOnce();
    void unregisterRemovesRegistrationAndSettings_data();
    void unregisterRemovesRegistrationAndSettings();
};

void TestCommandLine::parse_data()
{
    using C = CCommandLineInfo;
    // Each row streams its values in the order of these columns, and parse() fetches them by the
    // same names and types; a column changed here must be changed there.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<C::ShellCommand>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("printer"); // printer, driver, port
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<bool>("automated");
    // Three empty strings and not an empty list, because parse() compares with a list it builds
    // from printer, driver and port, which has three entries even when nothing was given.
    const QStringList none{"", "", ""};
    // clang-format off
    QTest::newRow("empty") << QStringList{} << C::FileNew << "" << none << false << false;
    QTest::newRow("file") << QStringList{"team.zyk"} << C::FileOpen << "team.zyk" << none << false << false;
    // A leading slash alone does not make an option: an absolute path begins with one too, and
    // must still arrive as the file to open.
    QTest::newRow("absolute path is no option") << QStringList{"/home/ann/team.zyk"} << C::FileOpen << "/home/ann/team.zyk" << none << false << false;
    QTest::newRow("print") << QStringList{"/p", "team.zyk"} << C::FilePrint << "team.zyk" << none << false << false;
    QTest::newRow("print with dash") << QStringList{"-p", "team.zyk"} << C::FilePrint << "team.zyk" << none << false << false;
    // The unknown option is dropped and the file after it still counts, so the command is FileOpen
    // and not FilePrint.
    QTest::newRow("upper-case P is ignored") << QStringList{"/P", "team.zyk"} << C::FileOpen << "team.zyk" << none << false << false;
    // After /pt the plain arguments are taken by position: file, printer, driver, port.
    QTest::newRow("print to") << QStringList{"/pt", "team.zyk", "Office", "drv", "lp0"} << C::FilePrintTo << "team.zyk" << QStringList{"Office", "drv", "lp0"} << false << false;
    QTest::newRow("dde") << QStringList{"/dde"} << C::FileDDE << "" << none << false << false;
    QTest::newRow("upper-case DDE is ignored") << QStringList{"/DDE"} << C::FileNew << "" << none << false << false;
    QTest::newRow("unregister") << QStringList{"/unregister"} << C::AppUnregister << "" << none << false << false;
    // Unlike /p and /dde, the unregister options are accepted in upper case as well.
    QTest::newRow("unregserver") << QStringList{"-UNREGSERVER"} << C::AppUnregister << "" << none << false << false;
    // Embedding and automation set only their flag; the command still follows from whether a file
    // is named, here FileNew and in the next row FileOpen.
    QTest::newRow("embedding") << QStringList{"/embedding"} << C::FileNew << "" << none << true << false;
    QTest::newRow("automation") << QStringList{"-Automation", "t.zyk"} << C::FileOpen << "t.zyk" << none << false << true;
    QTest::newRow("unknown option") << QStringList{"-x", "t.zyk"} << C::FileOpen << "t.zyk" << none << false << false;
    QTest::newRow("a dash name after --") << QStringList{"--", "-dash.zyk"} << C::FileOpen << "-dash.zyk" << none << false << false;
    // Only the first /p is an option. What follows -- is a name whatever it looks like, so the
    // command is to print a file called "/p".
    QTest::newRow("an option's name after --") << QStringList{"/p", "--", "/p"} << C::FilePrint << "/p" << none << false << false;
    // clang-format on
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(CCommandLineInfo::ShellCommand, command);
    QFETCH(QString, file);
    QFETCH(QStringList, printer);
    QFETCH(bool, embedded);
    QFETCH(bool, automated);
    const CCommandLineInfo info = ParseCommandLine(arguments);
    QCOMPARE(info.m_nShellCommand, command);
    QCOMPARE(info.m_strFileName, file);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    QCOMPARE((QStringList{info.m_strPrinterName, info.m_strDriverName, info.m_strPortName}), printer);
    QCOMPARE(info.m_bRunEmbedded, embedded);
    QCOMPARE(info.m_bRunAutomated, automated);
}

void TestCommandLine::referenceDay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("given");
    QTest::addColumn<QString>("day");
    // clang-format off
    QTest::newRow("before the file") << QStringList{"--day", "2026-12-29", "team.zyk"} << "team.zyk" << true << "2026-12-29";
    QTest::newRow("after the file, one dash") << QStringList{"team.zyk", "-day", "2026-12-29"} << "team.zyk" << true << "2026-12-29";
    QTest::newRow("with =") << QStringList{"--day=2026-12-29", "team.zyk"} << "team.zyk" << true << "2026-12-29";
    QTest::newRow("slash form") << QStringList{"/day", "2026-12-29", "team.zyk"} << "team.zyk" << true << "2026-12-29";
    // An option without its date is still recorded as given, with an empty day, which keeps it
    // apart from the next row, where no day was asked for.
    QTest::newRow("without its date") << QStringList{"team.zyk", "--day"} << "team.zyk" << true << "";
    QTest::newRow("none") << QStringList{"team.zyk"} << "team.zyk" << false << "";
    // The option's name must match whole: --days is an unknown option, so it is dropped and takes
    // no argument with it, and team.zyk stays the file.
    QTest::newRow("a longer option") << QStringList{"--days", "team.zyk"} << "team.zyk" << false << "";
    QTest::newRow("a path that begins like it") << QStringList{"/daybook.zyk"} << "/daybook.zyk" << false << "";
    QTest::newRow("three dashes") << QStringList{"---day=2026-12-29", "team.zyk"} << "team.zyk" << false << "";
    // clang-format on
}

void TestCommandLine::referenceDay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(bool, given);
    QFETCH(QString, day);
    const CCommandLineInfo info = ParseCommandLine(arguments);
    // Holds for every row, since each names a file: asking for a day never changes the command.
    QCOMPARE(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    QCOMPARE(info.m_strFileName, file);
    QCOMPARE(info.m_bReferenceDay, given);
    QCOMPARE(info.m_strReferenceDay, day);
}

void TestCommandLine::dayOpensTheChartOnThatDay_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QDate>("start"); // the window's first day; invalid: the program ends with status 2
    QTest::addColumn<int>("weekday"); // its weekday, 1 Sunday .. 7 Saturday
    // As Today does for today: the window starts five days before the day.
    QTest::newRow("across a year's end") << "2027-01-02" << QDate(2026, 12, 28) << 2;
    // February 2026 has 28 days. The invalid QDate sends the row into the refusal branch of the
    // test, where the weekday 0 is not looked at.
    QTest::newRow("no such day") << "2026-02-30" << QDate() << 0;
    // The part before the T would be a valid day, but the text has to be a date as a whole.
    QTest::newRow("a time is no day") << "2027-01-02T08:00" << QDate() << 0;
}

void TestCommandLine::dayOpensTheChartOnThatDay()
{
    QFETCH(QString, day);
    QFETCH(QDate, start);
    QFETCH(int, weekday);
    CTestFolders folders;
    FakeMessageService boxes;
    const QString team = folders.File(QStringLiteral("family.zyk"));
    // The file has to exist, or the start would end for want of it and not because of the day.
    QVERIFY(WriteTeam(team, {"Ann"}));
    CStartedApp run({QStringLiteral("--day"), day, team});
    // Checked before the branch, as it holds for both outcomes: a refused day is told by exit code
    // 2 without a box.
    QVERIFY(boxes.boxes.empty());
    if (!start.isValid()) {
        QVERIFY(!run.started);
        QCOMPARE(run.app->GetExitCode(), 2);
        QVERIFY(run.Frame().isHidden());
        return;
    }
    QVERIFY(run.started);
    const CCycloraView* view = run.Frame().GetActiveView();
    // For 2027-01-02 the five days back cross a month and a year, to 2026-12-28, a Monday and so
    // weekday 2; all three date fields must have moved together.
    QCOMPARE(QDate(view->m_nStartYear, view->m_nStartMonth, view->m_nStartDay), start);
    QCOMPARE(view->m_nStartWeekday, weekday);
}

void TestCommandLine::missingFileEndsTheProgram()
{
    CTestFolders folders;
    FakeMessageService boxes;
    const QString missing = folders.File(QStringLiteral("missing.zyk"));
    CStartedApp run({missing}, [](CCycloraApp&) {});
    QVERIFY(!run.started);
    // 1 stands for a file that cannot be opened, apart from the 2 of a day that cannot be read.
    QCOMPARE(run.app->GetExitCode(), 1);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("%1 was not found.").arg(missing));
    QVERIFY(run.Frame().isHidden());
}

// /p on a printer that prints into a PDF file: one page comes out, no window shows, the program ends, and
// the view is back in its own mode.
void TestCommandLine::printsToTheDefaultPrinterAndEnds()
{
    CTestFolders folders;
    FakeMessageService boxes;
    const QString team = folders.File(QStringLiteral("team.zyk"));
    const QString pdf = folders.File(QStringLiteral("team.pdf"));
    QVERIFY(WriteTeam(team, {"Ann", "Bob"}));
    bool dialogShown = false;
    // The callback gets the application before /p is carried out; by the time the constructor
    // returns, the printing is over and the output could no longer be redirected.
    CStartedApp run({QStringLiteral("/p"), team}, [&](CCycloraApp& app) {
        app.Printing().Printer().setOutputFormat(QPrinter::PdfFormat);
        app.Printing().Printer().setOutputFileName(pdf);
        // The assignment's value is the answer, so a dialog that did come up would be noted and
        // accepted, and the check of dialogShown below would fail.
        app.Printing().m_runPrintDialog = [&](QPrinter&, QWidget*) { return dialogShown = true; };
    });
    // Not started although the printing succeeded: started tells whether the program goes on
    // running, and the exit code whether its job was done.
    QVERIFY(!run.started);
    QCOMPARE(run.app->GetExitCode(), 0);
    QVERIFY(boxes.boxes.empty());
    QVERIFY(!dialogShown);
    QVERIFY(run.Frame().isHidden());
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray bytes = out.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // "/Type /Page" is also found at the start of "/Type /Pages", the node that holds the pages,
    // so those are taken off: one page and one such node give 2 - 1 = 1.
    QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
    QVERIFY(run.Frame().GetActiveView()->m_nUnitY > 0);
}

void TestCommandLine::printToUnknownPrinterFails()
{
    CTestFolders folders;
    FakeMessageService boxes;
    const QString team = folders.File(QStringLiteral("team.zyk"));
    QVERIFY(WriteTeam(team, {"Ann"}));
    // The name must be one that no printer on the test machine bears.
    CStartedApp run({QStringLiteral("/pt"), team, QStringLiteral("No Such Printer 42"), QStringLiteral("drv"),
                     QStringLiteral("port")});
    QVERIFY(!run.started);
    QCOMPARE(run.app->GetExitCode(), 1);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    // The box gives the file's name without its folder, though the argument was the full path.
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("Failed to print team.zyk."));
}

void TestCommandLine::printWithoutAnyPrinterSaysSo()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here; /p would really print");
    CTestFolders folders;
    FakeMessageService boxes;
    const QString team = folders.File(QStringLiteral("team.zyk"));
    QVERIFY(WriteTeam(team, {"Ann"}));
    CStartedApp run({QStringLiteral("/p"), team});
    QVERIFY(!run.started);
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].text, QStringLiteral("No printer is installed."));
    // The view must be back in its own mode also when there was nothing to print on, as after a
    // successful print.
    QVERIFY(run.Frame().GetActiveView()->m_nUnitY > 0);
}

// The first start writes the files once its window is painted; a later start leaves them as they are, also when the
// user changed one, and another program's claim on *.zyk is never touched.
void TestCommandLine::startRegistersTheFileTypeOnce()
{
    CTestFolders folders;
    const QString other = folders.DataHome() + QStringLiteral("/mime/packages/other.xml");
    // Opening a file for writing does not create its folders, so they are made first.
    QVERIFY(QDir().mkpath(QFileInfo(other).absolutePath()));
    QFile otherFile(other);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write("<glob pattern=\"*.zyk\"/>");
    otherFile.close();
    const QStringList files = UserDesktopFiles();
    // Pins the length of the list, so that files[0] is there and the loop below cannot pass by
    // having nothing to check.
    QCOMPARE(files.size(), 4);
    {
        // Not before the first chart is painted, which the user waits for.
        CStartedApp run;
        QVERIFY(run.started);
        QVERIFY(!QFile::exists(files[0]));
        // QTRY_VERIFY runs the event loop while it waits, which lets the window be painted and the
        // files be written. The check before it must therefore stay ahead of it.
        QTRY_VERIFY(QFile::exists(files[0]));
    }
    // The start of each path is checked too, so that the test is known to write into its own
    // folders and not into the user's.
    for (const QString& file : files)
        QVERIFY2(file.startsWith(folders.DataHome()) && QFile::exists(file), qPrintable(file));
    // CYCLORA_APP_ID is joined to its neighbours at compile time, so it has to remain a macro for
    // a plain string literal.
    QFile desktop(folders.DataHome() + QStringLiteral("/applications/" CYCLORA_APP_ID ".desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    desktop.close();
    QVERIFY(entry.contains(QStringLiteral("MimeType=application/x-cyclora-team;")));
    // The line breaks on both sides make this match the whole line, so a longer icon name would
    // fail.
    QVERIFY(entry.contains(QStringLiteral("\nIcon=" CYCLORA_APP_ID "\n")));
    // The entry must start the very program that is running, here the test itself; %f is where the
    // desktop puts the file to open.
    QVERIFY(entry.contains(QStringLiteral("Exec=") + QCoreApplication::applicationFilePath() + QStringLiteral(" %f")));

    QVERIFY(desktop.open(QIODevice::WriteOnly));
    desktop.write("changed by the user");
    desktop.close();
    {
        CStartedApp again;
        QVERIFY(again.started);
    }
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    QCOMPARE(desktop.readAll(), QByteArray("changed by the user"));
    QVERIFY(otherFile.open(QIODevice::ReadOnly));
    QCOMPARE(otherFile.readAll(), QByteArray("<glob pattern=\"*.zyk\"/>"));
}

void TestCommandLine::unregisterRemovesRegistrationAndSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("message");
    // clang-format off
    QTest::newRow("unregister") << QStringList{"/Unregister"} << true;
    // The embedding flag changes only the message; the removal is checked in the same way for both
    // rows.
    QTest::newRow("embedded: silent") << QStringList{"/Unregserver", "/Embedding"} << false;
    // clang-format on
}

void TestCommandLine::unregisterRemovesRegistrationAndSettings()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, message);
    CTestFolders folders;
    const QString team = folders.File(QStringLiteral("team.zyk"));
    QVERIFY(WriteTeam(team, {"Ann"}));
    {
        CStartedApp run({team});
        QVERIFY(run.started);
        // Called by hand so that the work done on exit is over before the files are looked at.
        run.app->ExitInstance();
    }
    // Without this, the check at the end that the settings are gone would also pass if they had
    // never been written.
    QVERIFY(QFile::exists(folders.SettingsFile()));
    // An entry as an earlier version named it goes as well.
    const QString former = folders.DataHome() + QStringLiteral("/applications/cyclora.desktop");
    QFile formerFile(former);
    QVERIFY(formerFile.open(QIODevice::WriteOnly));
    formerFile.close();

    FakeMessageService boxes;
    {
        CStartedApp run(arguments);
        QVERIFY(!run.started);
        QCOMPARE(run.app->GetExitCode(), 0);
        // The exit work runs after the removal as well, so the checks below would notice if it
        // wrote the settings anew.
        run.app->ExitInstance();
    }
    const QStringList files = UserDesktopFiles() << former;
    for (const QString& file : files)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
    QVERIFY(!QFile::exists(folders.SettingsFile()));
    // The folder that held the settings goes too, not only the file in it.
    QVERIFY(!QFileInfo::exists(QFileInfo(folders.SettingsFile()).absolutePath()));
    QCOMPARE(boxes.boxes.size(), size_t(message ? 1 : 0));
    if (message) {
        QCOMPARE(boxes.boxes[0].text,
                 QStringLiteral("System registry entries have been removed and the INI file (if any) was deleted."));
    }
}

// The class is declared in this source file and not in a header, so the moc output for its
// Q_OBJECT has to be included after it.
QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
