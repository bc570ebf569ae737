// File > Import Members... and File > Export Members... in a real window: the preview driven with mouse and
// keyboard (uncheck, import, cancel changes nothing), a CSV's columns and date order chosen in it, the reading
// of a large file cancelled on its progress, the boxes for files that cannot be read, and the export that the
// import reads back.
#include "app/ContactsCommands.h"
#include "app/ImportMembersDlg.h"
#include "chart/CycloraView.h"
#include "resources/Resource.h"
#include "tests/app/AppTestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The people of a team, as name and birth date.
QStringList Members(const CCycloraDoc& doc)
{
    // The order of m_memberList is kept and the numbers are not padded, so a birth date that the
    // preview shows as 1993-01-02 reads 1993-1-2 here.
    QStringList members;
    for (const CBeing* m : doc.m_memberList)
        members += QStringLiteral("%1 %2-%3-%4")
                       .arg(m->m_strName)
                       .arg(m->m_nBirthYear)
                       .arg(m->m_nBirthMonth)
                       .arg(m->m_nBirthDay);
    return members;
}

// Runs script on the preview once its modal loop runs; a script that leaves it open fails and cancels it.
void WhenPreviewOpens(std::function<void(CImportMembersDlg&)> script, int attempts = 400)
{
    // The command that opens the preview blocks until it closes, so this must be called first: the
    // queued timer then fires inside the modal loop. The first look comes at once, the 400 further
    // ones 5 ms apart, which gives the preview about two seconds.
    QTimer::singleShot(attempts == 400 ? 0 : 5, [script = std::move(script), attempts]() mutable {
        // With no modal widget, or with a modal widget of another type, the cast gives null and
        // the wait goes on.
        auto* dialog = dynamic_cast<CImportMembersDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (attempts > 0)
                WhenPreviewOpens(std::move(script), attempts - 1);
            else
                QTest::qFail("the preview did not open", __FILE__, __LINE__);
            return;
        }
        script(*dialog);
        // A failed QCOMPARE returns from the script early and leaves the preview open. Rejecting
        // it lets the blocked command return, so the test ends instead of hanging.
        if (dialog->isVisible()) {
            QTest::qFail("the script left the preview open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
}

// Reads the cells through the model, so rows scrolled out of sight count too. Column 0 holds the
// name, 1 the birth date and 2 what the import will do with the person.
QStringList Column(const CImportMembersDlg& dialog, int column)
{
    QStringList cells;
    const QAbstractItemModel& model = *dialog.Table()->model();
    for (int row = 0; row < model.rowCount(); ++row)
        cells += model.index(row, column).data().toString();
    return cells;
}

// Clicks the check box of a row's name, where a user's pointer would.
void ClickCheck(CImportMembersDlg& dialog, int row)
{
    QTableView& table = *dialog.Table();
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the table. Ten pixels in from the left edge the pointer is on the check box and not
    // on the name.
    const QRect cell = table.visualRect(table.model()->index(row, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
}

} // namespace

// Each test gets a session of its own whose team is Anna alone, born on 2 January 1993. The
// imported files are written around her: some of their people match her, share her name or are
// new.
class TestImportMembers : public QObject, private CAppTestSession {
    Q_OBJECT

private:
    bool Start()
    {
        if (!StartSession())
            return false;
        MemberBuilder(QStringLiteral("Anna")).Born(2, 1, 1993).AddTo(m_app->Doc());
        // Cleared so that IsModified later tells what the import did, not what this setup did.
        m_app->Doc().SetModifiedFlag(FALSE);
        m_app->Frame().GetActiveView()->UpdateLayout();
        m_app->Frame().show();
        // The tests send real mouse and key events, which need a window that is on the screen.
        return QTest::qWaitForWindowExposed(&m_app->Frame());
    }
    QString Write(const char* name, const QByteArray& bytes)
    {
        // The file goes into the session's folder. QFile closes and flushes when it leaves scope,
        // so the bytes are on disk by the time the caller uses the path.
        const QString path = m_folders->File(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    void Choose(const QString& path)
    {
        // Stands in for the file dialog and gives the same path for import and export. It stays in
        // place until the next call, so one call can serve several commands.
        m_app->app->GetContactsCommands()->SetFileChooser([path](bool) { return path; });
    }

    // One card for each case: Anna herself, another Anna with a different birth date, Ben with a
    // date without dashes, Cleo with a day and month but no year, and Dora, who is plainly new.
    const QByteArray kCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1993-01-02\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nBDAY:1990-05-17\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ben\r\nBDAY:19850714\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\nBDAY:--0119\r\nEND:VCARD\r\n"
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dora\r\nBDAY:2001-03-04\r\nEND:VCARD\r\n";

private slots:
    void init() { QVERIFY(Start()); }
    void cleanup() { EndSession(); }

    void previewShowsEveryPersonAndImportsTheChecked()
    {
        Choose(Write("phone.vcf", kCards));
        // Set after the last comparison in the script. A comparison that fails there ends just the
        // script, and this flag carries the failure out to the test.
        bool seen = false;
        WhenPreviewOpens([&](CImportMembersDlg& dialog) {
            QCOMPARE(Column(dialog, 0), (QStringList{"Anna", "Anna", "Ben", "Cleo", "Dora"}));
            QCOMPARE(Column(dialog, 1), (QStringList{"1993-01-02", "1990-05-17", "1985-07-14", "", "2001-03-04"}));
            // Name and birth date together decide who is already in the team. The second Anna
            // differs in her date, so she is a new person and gets the first free name.
            QCOMPARE(Column(dialog, 2), (QStringList{"already in the team", "name taken: imported as 'Anna (2)'", "new",
                                                     "skipped: birth date without a year", "new"}));
            // Ben unchecked with the mouse; Dora with the keyboard, then checked again, then unchecked.
            ClickCheck(dialog, 2);
            dialog.Table()->setFocus();
            // Space acts on the current cell, so Dora's row, index 4, has to be made current
            // first.
            dialog.Table()->setCurrentIndex(dialog.Table()->model()->index(4, 0));
            QTest::keyClick(dialog.Table(), Qt::Key_Space);
            QTest::keyClick(dialog.Table(), Qt::Key_Space);
            QTest::keyClick(dialog.Table(), Qt::Key_Space);
            // The member herself checked: she comes in under a name of her own.
            ClickCheck(dialog, 0);
            // Names are given out from the top down: the first row now takes 'Anna (2)', which
            // pushes the second to 'Anna (3)'. Unchecking the first row gives the name back, as
            // the team at the end shows.
            QCOMPARE(Column(dialog, 2),
                     (QStringList{"name taken: imported as 'Anna (2)'", "name taken: imported as 'Anna (3)'", "new",
                                  "skipped: birth date without a year", "new"}));
            ClickCheck(dialog, 0);
            // A skipped person has no check box to click.
            ClickCheck(dialog, 3);
            // Ben and Dora were unchecked and Cleo cannot be checked, so the second Anna is the
            // one person left to import.
            QCOMPARE(dialog.Checked(), (std::vector<bool>{false, true, false, false, false}));
            seen = true;
            QTest::mouseClick(dialog.ImportButton(), Qt::LeftButton);
        });
        // Returns once the preview has closed, so the checks below see the finished import.
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);
        QVERIFY(seen);
        QCOMPARE(Members(m_app->Doc()), (QStringList{"Anna 1993-1-2", "Anna (2) 1990-5-17"}));
        QVERIFY(m_app->Doc().IsModified());
        // The imported member is on the chart as well, beside the Anna of the setup.
        QCOMPARE(m_app->Frame().GetActiveView()->m_nShownMembers, 2);
        QVERIFY(m_boxes->boxes.empty());
    }

    void cancelChangesNothing()
    {
        Choose(Write("phone.vcf", kCards));
        // Escape and closing the window take different ways out of the dialog, and both must leave
        // the team alone.
        for (const auto& close : std::initializer_list<std::function<void(CImportMembersDlg&)>>{
                 [](CImportMembersDlg& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
                 [](CImportMembersDlg& dialog) { dialog.close(); }}) {
            WhenPreviewOpens([&](CImportMembersDlg& dialog) {
                // Checks a person who was unchecked, so that there is a changed choice to throw
                // away.
                ClickCheck(dialog, 0);
                close(dialog);
            });
            m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);
            QCOMPARE(Members(m_app->Doc()), QStringList{"Anna 1993-1-2"});
            QVERIFY(!m_app->Doc().IsModified());
        }
    }

    void csvColumnsAndDateOrderAreChosenInThePreview()
    {
        // Headings no address book writes, and a date order this machine's locale may not have.
        Choose(Write("club.csv", "Wer;Familie;Wann\nEva;Kühn;5/4/1990\nOle;;13/4/1990\n"));
        WhenPreviewOpens([&](CImportMembersDlg& dialog) {
            // None of the headings is recognised, so no column supplies a name and both rows are
            // skipped until the columns are chosen.
            QCOMPARE(Column(dialog, 2), (QStringList{"skipped: no name", "skipped: no name"}));
            dialog.NameColumn()->setFocus();
            // One step down leads from the entry for no column to the first column, "Wer".
            QTest::keyClick(dialog.NameColumn(), Qt::Key_Down);
            dialog.FamilyColumn()->setCurrentIndex(dialog.FamilyColumn()->findText("Familie"));
            dialog.BirthdayColumn()->setCurrentIndex(dialog.BirthdayColumn()->findText("Wann"));
            dialog.DateOrderBox()->setCurrentIndex(
                dialog.DateOrderBox()->findData(int(Contacts::DateOrder::MonthDayYear)));
            // Given and family name are joined with a blank. Ole has no family name and gets no
            // trailing blank.
            QCOMPARE(Column(dialog, 0), (QStringList{"Eva Kühn", "Ole"}));
            // Read as month/day/year, 5/4/1990 is 4 May, but 13/4/1990 would need a thirteenth
            // month. Ole is therefore skipped and his date cell stays empty.
            QCOMPARE(Column(dialog, 2), (QStringList{"new", "skipped: unreadable birth date '13/4/1990'"}));
            QCOMPARE(Column(dialog, 1), (QStringList{"1990-05-04", ""}));
            dialog.DateOrderBox()->setCurrentIndex(
                dialog.DateOrderBox()->findData(int(Contacts::DateOrder::DayMonthYear)));
            // With the day first the same texts give 5 April and 13 April, so both people can be
            // imported.
            QCOMPARE(Column(dialog, 1), (QStringList{"1990-04-05", "1990-04-13"}));
            QVERIFY(dialog.ImportButton()->isEnabled());
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);
        QCOMPARE(Members(m_app->Doc()), (QStringList{"Anna 1993-1-2", "Eva Kühn 1990-4-5", "Ole 1990-4-13"}));
    }

    // A file that takes a while: Cancel on its progress stops the reading, no preview comes, the team stays as
    // it was and the window goes on taking commands.
    void cancellingTheProgressOfALargeFileChangesNothing()
    {
        QByteArray cards;
        for (int i = 0; i < 100000; ++i)
            cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Member " + QByteArray::number(i) +
                     "\r\nBDAY:1990-05-17\r\nEND:VCARD\r\n";
        Choose(Write("club.vcf", cards));
        // Without a delay the progress shows at once, so there is a dialog to cancel while the
        // 100000 cards are still being read.
        m_app->app->GetContactsCommands()->SetProgressDelay(0);
        bool cancelled = false;
        QTimer poll;
        // The command below blocks this function, so the Cancel button has to be pressed from a
        // timer that runs while the file is read.
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(window);
                if (QPushButton* cancel =
                        progress && progress->isVisible() ? progress->findChild<QPushButton*>() : nullptr) {
                    QCOMPARE(cancel->text(), QString("Cancel"));
                    QTest::mouseClick(cancel, Qt::LeftButton);
                    cancelled = true;
                    // Stopped after the click, so that one cancel is sent and no later tick looks
                    // for the dialog again.
                    poll.stop();
                }
            }
        });
        poll.start(1);
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);

        QVERIFY(cancelled);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Members(m_app->Doc()), QStringList{"Anna 1993-1-2"});
        QVERIFY(!m_app->Doc().IsModified());
        QVERIFY(m_boxes->boxes.empty());
        const CCycloraView& view = *m_app->Frame().GetActiveView();
        const int month = view.m_nStartMonth;
        m_app->Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_app->Frame()));
        QTest::keyClick(&m_app->Frame(), Qt::Key_PageDown, Qt::ControlModifier);
        // The month after the shown one, with December wrapping round: 5 gives 6, and 12 % 12 + 1
        // gives 1.
        QCOMPARE(view.m_nStartMonth, month % 12 + 1);
    }

    void unreadableFilesAreToldInABox()
    {
        // The length is given because the bytes contain zeros, at the first of which a plain C
        // string would end.
        Choose(Write("picture.vcf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);
        // This path is not written beforehand, so the import is sent to a file that does not
        // exist.
        Choose(m_folders->File(QStringLiteral("missing.vcf")));
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);
        QCOMPARE(m_boxes->Texts(), (QStringList{"This is neither a vCard nor a CSV file.",
                                                m_folders->File(QStringLiteral("missing.vcf")) + " was not found."}));
        QCOMPARE(Members(m_app->Doc()), QStringList{"Anna 1993-1-2"});
    }

    void exportWritesWhatTheImportReadsBack()
    {
        // 1900 was not a leap year in the Gregorian calendar, so a strict date check would refuse
        // this day. The export and the import must carry it through unchanged.
        MemberBuilder(QStringLiteral("Ben")).Born(29, 2, 1900).AddTo(m_app->Doc());
        MemberBuilder(QStringLiteral("Hidden")).Born(1, 1, 2000).Display(0).AddTo(m_app->Doc());
        const QString path = m_folders->File(QStringLiteral("team.vcf"));
        Choose(path);
        m_app->Frame().OnCommand(ID_FILE_EXPORT_MEMBERS);
        QVERIFY(m_boxes->boxes.empty());

        Choose(path);
        WhenPreviewOpens([&](CImportMembersDlg& dialog) {
            // Hidden, added with Display(0), is missing here: the export leaves out members who
            // are not displayed.
            QCOMPARE(Column(dialog, 0), (QStringList{"Anna", "Ben"}));
            QCOMPARE(Column(dialog, 2), (QStringList{"already in the team", "already in the team"}));
            // Both people are already in the team and so start unchecked, which leaves nothing to
            // import.
            QVERIFY(!dialog.ImportButton()->isEnabled());
            dialog.reject();
        });
        m_app->Frame().OnCommand(ID_FILE_IMPORT_MEMBERS);

        Choose(m_folders->File(QStringLiteral("team.txt")));
        m_app->Frame().OnCommand(ID_FILE_EXPORT_MEMBERS);
        // The ending of the file name chooses the format, and .txt stands for neither. This is
        // also the first box of the whole test, so the earlier export and import ran without one.
        QCOMPARE(m_boxes->Texts(),
                 QStringList{m_folders->File(QStringLiteral("team.txt")) + " must end in .vcf (vCard) or .csv."});
    }
};

// Supplies main with a QApplication and runs the private slots. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestImportMembers)
#include "tst_ImportMembers.moc"
