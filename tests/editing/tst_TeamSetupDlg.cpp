// The Team Setup dialog on its own and from the Team members dialog: OK's two reads and plausibility check,
// today's date for a cycle start never set, the red warning, and where its values go in each mode.
#include "editing/TeamSetupDlg.h"
#include "framework/Clock.h"
#include "model/Password.h"
#include "tests/editing/PasswordSteps.h"
#include "tests/editing/TeamMembersFixture.h"

#include <QLabel>

namespace {

// Works through real key events, so the edit goes through the same path as a user's typing.
// Selecting the old text first makes the new text replace it: "30" typed over "28" gives "30", not
// "2830". An empty text has no keys to send, so Backspace deletes the selection instead.
void TypeInto(CDialog& dlg, int id, const QString& text)
{
    auto* edit = DlgWidget<QLineEdit>(dlg, id);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

} // namespace

class TeamSetupTest : public QObject {
    Q_OBJECT

private:
    // Collects the message boxes a test causes. init() empties it before each test function and
    // each data row, so the box lists compared below hold just that row's boxes.
    FakeMessageService m_boxes;

private slots:
    void init() { m_boxes.Clear(); }
    // Drops the fixed date here and not at the end of the test that sets it, because a failing
    // QCOMPARE returns from the test at once and the date would then leak into the next one.
    void cleanup() { AfxSetToday(std::nullopt); }

    void okReadsTwiceAndChecksTheCycle_data()
    {
        QTest::addColumn<QList<int>>("before"); // cycle, period, ovulation
        // Null and empty differ here: QString() leaves the edit alone, while "" clears it through
        // TypeInto.
        QTest::addColumn<QStringList>("typed"); // cycle, period, ovulation; null: left alone
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QList<int>>("after");

        // The two blanks belong to the text, and the comparison with the box is exact.
        const QString check = "Please check  entries!";
        const QString between = "Please enter an integer between 0 and 40.";
        const QString integer = "Please enter an integer.";
        const QStringList untouched{QString(), QString(), QString()};
        // clang-format off
        QTest::newRow("a new female member as she comes") << QList<int>{0, 0, 14} << untouched << QStringList{check} << false << QList<int>{0, 0, 14};
        // What was typed stays in the record even though the check refuses it: the cycle is 28
        // afterwards, with the dialog still open.
        QTest::newRow("a cycle but no period") << QList<int>{0, 0, 14} << QStringList{"28", QString(), QString()} << QStringList{check} << false << QList<int>{28, 0, 14};
        QTest::newRow("a cycle and a period") << QList<int>{0, 0, 14} << QStringList{"28", "5", QString()} << QStringList{} << true << QList<int>{28, 5, 14};
        // The ovulation day must lie before the cycle's last day: 14 in a cycle of 14 is refused,
        // while 14 in a cycle of 15 passes in the next row.
        QTest::newRow("ovulation on the last day of the cycle") << QList<int>{28, 5, 14} << QStringList{"14", QString(), QString()} << QStringList{check} << false << QList<int>{14, 5, 14};
        QTest::newRow("ovulation one day before") << QList<int>{28, 5, 14} << QStringList{"15", QString(), QString()} << QStringList{} << true << QList<int>{15, 5, 14};
        QTest::newRow("ovulation day 0") << QList<int>{28, 5, 14} << QStringList{QString(), QString(), "0"} << QStringList{check} << false << QList<int>{28, 5, 0};
        // An out-of-range number is still stored, hence 45 in the record. The first read's message
        // does not end OK; the second read complains again, which gives the same box twice and
        // keeps the dialog open.
        QTest::newRow("a cycle of 45") << QList<int>{28, 5, 14} << QStringList{"45", QString(), QString()} << QStringList{between, between} << false << QList<int>{45, 5, 14};
        QTest::newRow("a period of 16") << QList<int>{28, 5, 14} << QStringList{QString(), "16", QString()} << QStringList{"Please enter an integer between 0 and 15.", "Please enter an integer between 0 and 15."} << false << QList<int>{28, 16, 14};
        // Unlike 45, text that is no integer never reaches the record, so the cycle stays 28
        // although both reads complain.
        QTest::newRow("letters in the cycle") << QList<int>{28, 5, 14} << QStringList{"2x", QString(), QString()} << QStringList{integer, integer} << false << QList<int>{28, 5, 14};
        // The first read reports the empty edit and leaves 28 in the record, so the check passes
        // on 28, 5, 14. The edit is then set to 0, and the second read takes that 0 without a box,
        // which is why there is one message and the dialog closes.
        QTest::newRow("an empty cycle switches the data off") << QList<int>{28, 5, 14} << QStringList{"", QString(), QString()} << QStringList{integer} << true << QList<int>{0, 5, 14};
        // Here the first read leaves the earlier 0 in the record, and the check fails on 0, 5, 14.
        // The edit is not filled with 0 and the dialog stays open.
        QTest::newRow("an empty cycle, earlier values failing the check") << QList<int>{0, 5, 14} << QStringList{"", QString(), QString()} << QStringList{integer, check} << false << QList<int>{0, 5, 14};
        // clang-format on
    }
    void okReadsTwiceAndChecksTheCycle()
    {
        QFETCH(QList<int>, before);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, boxes);
        QFETCH(bool, closes);
        QFETCH(QList<int>, after);

        CTeamSetupDlg dlg;
        // A valid start date keeps today's date out of this test: a year of 1000 is left as it is,
        // as the rows for the cycle start show.
        dlg.m_record.m_nCycleStartDay = 1;
        dlg.m_record.m_nCycleStartMonth = 1;
        dlg.m_record.m_nCycleStartYear = 1000;
        dlg.m_record.m_bDisplayFemale = 1;
        dlg.m_record.m_nMenstrualCycle = before[0];
        dlg.m_record.m_nPeriodLength = before[1];
        dlg.m_record.m_nOvulationDay = before[2];
        dlg.Create();
        // setFocus() gives an edit the keyboard focus only in an active window, so typing has to
        // wait for this.
        QVERIFY(QTest::qWaitForWindowActive(dlg.GetWidget()));
        // Same order as the columns before, typed and after; the index i ties them together.
        const int ids[] = {IDC_MENSTRUAL_CYCLE, IDC_PERIOD_LENGTH, IDC_OVULATION_DAY};
        for (int i = 0; i < 3; ++i)
            if (!typed[i].isNull())
                TypeInto(dlg, ids[i], typed[i]);
        QTest::mouseClick(DlgWidget<QPushButton>(dlg, IDOK), Qt::LeftButton);

        QCOMPARE(m_boxes.Texts(), boxes);
        for (const ShownBox& box : m_boxes.boxes) {
            QCOMPARE(box.caption, QString("Cyclora"));
            // The plausibility message is a plain box; the messages of the two reads carry the
            // exclamation icon.
            QCOMPARE(box.type, box.text == "Please check  entries!" ? UINT(MB_OK) : UINT(MB_ICONEXCLAMATION));
        }
        QCOMPARE(!dlg.IsOpen(), closes);
        if (closes)
            QCOMPARE(dlg.GetResult(), int(IDOK));
        QCOMPARE(
            (QList<int>{dlg.m_record.m_nMenstrualCycle, dlg.m_record.m_nPeriodLength, dlg.m_record.m_nOvulationDay}),
            after);
        // An empty cycle edit is set to 0 only once the plausibility check has passed.
        if (!typed[0].isNull() && typed[0].isEmpty())
            QCOMPARE(dlg.GetDlgItemText(IDC_MENSTRUAL_CYCLE), closes ? QString("0") : QString());
    }

    // The limit lies between 4 and 5. The stored 7/9 differs from today's 3/15 in both month and
    // day, so a start that replaced just the year would show up.
    void aStartNeverSetOpensOnToday_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("shown"); // month, day, year
        // clang-format off
        QTest::newRow("year 1, never set") << 1 << QStringList{"3", "15", "2024"};
        QTest::newRow("year 4") << 4 << QStringList{"3", "15", "2024"};
        QTest::newRow("year 5 is kept") << 5 << QStringList{"7", "9", "5"};
        QTest::newRow("year 1000 is kept") << 1000 << QStringList{"7", "9", "1000"};
        // clang-format on
    }
    void aStartNeverSetOpensOnToday()
    {
        QFETCH(int, year);
        QFETCH(QStringList, shown);
        // Must come before Create(), which fills the edits from the record and, for an early year,
        // from today's date.
        AfxSetToday(CLocalDate{2024, 3, 15, 0});
        CTeamSetupDlg dlg;
        dlg.m_record.m_nCycleStartDay = 9;
        dlg.m_record.m_nCycleStartMonth = 7;
        dlg.m_record.m_nCycleStartYear = year;
        dlg.Create();
        QCOMPARE((QStringList{dlg.GetDlgItemText(IDC_CYCLE_START_MONTH), dlg.GetDlgItemText(IDC_CYCLE_START_DAY),
                              dlg.GetDlgItemText(IDC_CYCLE_START_YEAR)}),
                 shown);
    }

    void theWarningShowsWithoutAPassword()
    {
        CTeamSetupDlg unguarded;
        unguarded.Create();
        auto* label = DlgWidget<QLabel>(unguarded, IDC_NO_PASSWORD);
        QCOMPARE(label->text(), QString("No Password set !"));
        const QImage image = label->grab().toImage();
        // Two opposite corners stand for the whole background: the grey has to fill the label, not
        // just surround the text.
        QCOMPARE(image.pixelColor(0, 0), QColor(192, 192, 192));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), QColor(192, 192, 192));
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y)
            for (int x = 0; x < image.width() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The limits leave room for the smoothed edges of letters, yet the grey background
                // cannot pass: its green and blue are 192, far above 40.
                red = c.red() > 120 && c.green() < 40 && c.blue() < 40;
            }
        QVERIFY(red);

        CTeamSetupDlg guarded;
        guarded.m_bPasswordSet = 1;
        guarded.Create();
        auto* hidden = DlgWidget<QLabel>(guarded, IDC_NO_PASSWORD);
        QCOMPARE(hidden->text(), QString());
        // Without its text the warning leaves no grey bar behind: the dialog shows through.
        const QImage dialog = guarded.GetWidget()->grab().toImage();
        // geometry() is relative to the label's parent, so it can index the dialog's image
        // directly. bottom() and right() are the last row and column inside the rectangle, hence
        // the <= in both loops.
        const QRect area = hidden->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                QCOMPARE(dialog.pixelColor(x, y), guarded.GetWidget()->palette().color(QPalette::Window));
    }

    void setupOnASelectedMemberWritesAtOnce()
    {
        CCycloraDoc doc;
        CBeing* beth = AddMember(doc, {"Beth", 5, 6, 1975, 28});
        // With a period of 0 the plausibility check would refuse the OK below and the setup dialog
        // would stay open.
        beth->m_nPeriodLength = 5;
        beth->m_nCycleStartYear = 2020;
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        ui.Pick("Beth");

        // Without a password Team Setup opens at once, warning shown; an OK that alters nothing is a change.
        QString warning;
        // The handler has to be in place before the click, because the click opens a modal dialog
        // and does not return until that dialog is closed.
        WhenModalOpens([&](CDialog& setup) {
            warning = DlgWidget<QLabel>(setup, IDC_NO_PASSWORD)->text();
            QTest::mouseClick(DlgWidget<QPushButton>(setup, IDOK), Qt::LeftButton);
        });
        ui.Click(IDC_SETUP_EDIT);
        QCOMPARE(warning, QString("No Password set !"));
        QVERIFY(doc.IsModified());
        QCOMPARE(dlg.m_nMode, int(CTeamMembersDlg::MODE_SELECTED));

        WhenModalOpens([&](CDialog& setup) {
            TypeInto(setup, IDC_MENSTRUAL_CYCLE, "30");
            TypeInto(setup, IDC_OVULATION_DAY, "15");
            QTest::mouseClick(DlgWidget<QPushButton>(setup, IDOK), Qt::LeftButton);
        });
        ui.Click(IDC_SETUP_EDIT);
        // Read straight from the member, with no further button pressed in the members dialog: in
        // selected mode the setup's OK is itself the commit.
        QCOMPARE(beth->m_nMenstrualCycle, 30);
        QCOMPARE(beth->m_nOvulationDay, 15);
        QCOMPARE(beth->m_nCycleStartYear, 2020);
    }

    // Typing another birth day first puts Beth into editing. From then on the setup's OK changes
    // pending values, and cancelling the members dialog throws away both the period of 7 and the
    // birth day of 6.
    void setupOnAnEditedMemberWaitsForTheCommit()
    {
        CCycloraDoc doc;
        CBeing* beth = AddMember(doc, {"Beth", 5, 6, 1975, 28});
        beth->m_nPeriodLength = 5;
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        ui.Run("pick:Beth;type:day:6");
        WhenModalOpens([&](CDialog& setup) {
            TypeInto(setup, IDC_PERIOD_LENGTH, "7");
            QTest::mouseClick(DlgWidget<QPushButton>(setup, IDOK), Qt::LeftButton);
        });
        ui.Click(IDC_SETUP_EDIT);
        QCOMPARE(beth->m_nPeriodLength, 5);
        ui.Run("click:cancel");
        QCOMPARE(dlg.GetResult(), int(IDCANCEL));
        QCOMPARE(beth->m_nPeriodLength, 5);
        QCOMPARE(beth->m_nBirthDay, 5);
    }

    void anEmptyCycleDropsThePassword()
    {
        CCycloraDoc doc;
        CBeing* beth = AddMember(doc, {"Beth", 5, 6, 1975, 28});
        beth->m_nPeriodLength = 5;
        beth->m_nCycleStartYear = 2020;
        beth->m_strPassword = HashPassword("Secret1");
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        ui.Pick("Beth");
        // Two dialogs open one after the other from a single click, so each handler names the
        // dialog it is meant for. The password has to be accepted before the setup appears.
        WhenModalOpens([](CDialog& password) { RunPasswordSteps(password, "entry:Secret1;ok"); }, IDD_PASSWORD);
        WhenModalOpens(
            [](CDialog& setup) {
                TypeInto(setup, IDC_MENSTRUAL_CYCLE, "");
                QTest::mouseClick(DlgWidget<QPushButton>(setup, IDOK), Qt::LeftButton);
            },
            IDD_TEAM_SETUP);
        ui.Click(IDC_SETUP_EDIT);
        QCOMPARE(m_boxes.Texts(), QStringList{"Please enter an integer."});
        QCOMPARE(beth->m_nMenstrualCycle, 0);
        // A cycle of 0 means there is no data left to protect, so the password goes with it and
        // its button is disabled.
        QCOMPARE(beth->m_strPassword, QString());
        QVERIFY(!dlg.GetDlgItem(IDC_PASSWORD)->IsWindowEnabled());
    }

    void femaleUncheckedAndCheckedAgainStartsFromScratch()
    {
        CCycloraDoc doc;
        CBeing* beth = AddMember(doc, {"Beth", 5, 6, 1975, 28});
        beth->m_nCycleStartYear = 2020;
        beth->m_nCycleStartMonth = 8;
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        // The first click takes the female mark away, the second sets it again. The stored cycle
        // of 28 and the August 2020 start must not come back.
        ui.Run("pick:Beth;click:female;click:female");
        QStringList shown;
        WhenModalOpens([&](CDialog& setup) {
            shown = QStringList{setup.GetDlgItemText(IDC_CYCLE_START_MONTH), setup.GetDlgItemText(IDC_CYCLE_START_DAY),
                                setup.GetDlgItemText(IDC_CYCLE_START_YEAR), setup.GetDlgItemText(IDC_MENSTRUAL_CYCLE)};
            // Leaves by Cancel because OK would refuse a cycle of 0 and keep the modal dialog
            // open.
            setup.EndDialog(IDCANCEL);
        });
        ui.Click(IDC_SETUP_EDIT);
        // The start year falls back to 1000, not to 1, so the dialog shows 1/1/1000 and does not
        // put today's date in its place.
        QCOMPARE(shown, (QStringList{"1", "1", "1000", "0"}));
    }

    // There is no member yet to write to, so the setup's values wait in the members dialog until
    // Add creates her. The password button already follows the waiting cycle of 27, while the
    // document's list is still empty.
    void aNewFemaleMemberTakesHerDataAtAdd()
    {
        CCycloraDoc doc;
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        ui.Run("type:name:Zoe;click:female");
        WhenModalOpens([](CDialog& setup) {
            TypeInto(setup, IDC_MENSTRUAL_CYCLE, "27");
            TypeInto(setup, IDC_PERIOD_LENGTH, "4");
            QTest::mouseClick(DlgWidget<QPushButton>(setup, IDOK), Qt::LeftButton);
        });
        ui.Click(IDC_SETUP_EDIT);
        QVERIFY(doc.m_memberList.IsEmpty());
        QVERIFY(dlg.GetDlgItem(IDC_PASSWORD)->IsWindowEnabled());
        ui.Run("type:day:2;type:month:3;type:year:1990;click:add");
        QCOMPARE(MemberNames(doc), QStringList{"Zoe"});
        QCOMPARE(doc.m_memberList.GetHead()->m_nMenstrualCycle, 27);
        QCOMPARE(doc.m_memberList.GetHead()->m_nPeriodLength, 4);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it.
QTEST_MAIN(TeamSetupTest)
#include "tst_TeamSetupDlg.moc"
