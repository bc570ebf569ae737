// The Team members dialog driven by key and mouse: its modes, enabled controls, name and date checks, the
// cycle tuning controls, deleting, Cancel, and a round trip of an added member through the team file.
#include "tests/editing/TeamMembersFixture.h"

#include "framework/Archive.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>

// Each case puts a document together, opens the dialog on it through OpenOn and plays a script of
// user steps. It then compares three things: what the dialog shows, what the document holds, and
// which message boxes came up. Edits live in the dialog until a commit, so many cases check the
// stored member both before and after one.
class TeamMembersTest : public QObject {
    Q_OBJECT

private:
    // Records the message boxes and hands out queued answers. One object serves all cases, so
    // texts left by one case would be counted in the next if they were not cleared.
    FakeMessageService m_boxes;
    std::unique_ptr<CCycloraDoc> m_doc;
    // Holds plain pointers into the document, such as m_pMember, so it has to go before the
    // document does.
    std::unique_ptr<CTeamMembersDlg> m_dlg;
    std::unique_ptr<TeamMembersDriver> m_ui;

    // The team most cases start from: Anna, then Beth (female), then Carl.
    TeamMembersDriver& OpenOnTeam()
    {
        m_doc = std::make_unique<CCycloraDoc>();
        AddMember(*m_doc, {"Anna", 12, 3, 1980});
        AddMember(*m_doc, {"Beth", 5, 6, 1975, 28});
        AddMember(*m_doc, {"Carl", 1, 1, 1990});
        return OpenOn(*m_doc);
    }
    // Replaces any earlier dialog and driver. The document stays with the caller and must outlive
    // the use of the dialog. Boxes are cleared last, so that a case sees only those caused by its
    // own steps.
    TeamMembersDriver& OpenOn(CCycloraDoc& doc)
    {
        m_dlg = std::make_unique<CTeamMembersDlg>();
        m_ui = std::make_unique<TeamMembersDriver>(*m_dlg);
        m_ui->Open(doc);
        m_boxes.Clear();
        return *m_ui;
    }
    // Puts the dialog's state into one word for the tables. Closing is looked at first, because
    // the mode only matters while the dialog is open. Any result other than IDOK reads as "closed
    // Cancel".
    QString State() const
    {
        if (!m_dlg->IsOpen())
            return m_dlg->GetResult() == IDOK ? "closed OK" : "closed Cancel";
        // Indexed by m_nMode, so the order must follow the mode values from 0 to 2. A new mode
        // needs a name here, or the lookup runs past the end.
        static const char* const names[] = {"Blank", "Selected", "Edited"};
        return names[m_dlg->m_nMode];
    }

private slots:
    // Qt Test calls this before, and cleanup after, each test function and each data row, so rows
    // do not share a team or a dialog.
    void init() { m_boxes.Clear(); }
    void cleanup()
    {
        // The dialog goes first, while the members it points to still exist; the document goes
        // last.
        m_dlg.reset();
        m_ui.reset();
        m_doc.reset();
    }

    void opensOnTheBlankEntry()
    {
        CCycloraDoc empty;
        TeamMembersDriver& ui = OpenOn(empty);
        QCOMPARE(m_dlg->GetWidget()->windowTitle(), QString("Team members:"));
        // The blank entry is there even without members, so a team of n members gives n + 1
        // entries.
        QCOMPARE(ui.ListEntries(), QStringList{""});
        QCOMPARE(ui.Combo()->CurrentIndex(), 0);
        for (int id : {IDC_MEMBER_NAME, IDC_BIRTH_DAY, IDC_BIRTH_MONTH, IDC_BIRTH_YEAR})
            QCOMPARE(ui.Text(id), QString());
        // With no member to show, the cycle edits hold the values of a fresh record: the standard
        // lengths and phases of 0.
        QCOMPARE(ui.Text(IDC_PHYSICAL_PERIOD), QString("23"));
        QCOMPARE(ui.Text(IDC_INTELLECTUAL_PERIOD), QString("33"));
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("28"));
        QCOMPARE(ui.Text(IDC_INTUITIVE_PERIOD), QString("38"));
        for (int id : {IDC_PHYSICAL_PHASE, IDC_INTELLECTUAL_PHASE, IDC_EMOTIONAL_PHASE, IDC_INTUITIVE_PHASE})
            QCOMPARE(ui.Text(id), QString("0"));
        // Enabled() reports only some of the controls. Cancel, for one, is not named here although
        // it can be used, as the Tab case shows on the same blank entry.
        QCOMPARE(ui.Enabled(), QString("ok"));
        QCOMPARE(QApplication::focusWidget(), ui.NameEdit());
        QVERIFY(!empty.IsModified());

        // The template's texts stand exactly as written.
        QCOMPARE(ui.Widget<QPushButton>(IDC_RESET_CYCLES)->text(), QString("Reset  Cycles "));
        QCOMPARE(ui.Widget<QCheckBox>(IDC_FEMALE)->text(), QString("female gender"));
        QStringList statics;
        for (const QLabel* label : m_dlg->GetWidget()->findChildren<QLabel*>())
            statics << label->text();
        QVERIFY(statics.contains("Name,  Nick, ets.."));
        QStringList groups;
        for (const QGroupBox* group : m_dlg->GetWidget()->findChildren<QGroupBox*>())
            groups << group->title();
        QVERIFY(groups.contains("femail "));
        // Read-only cycle edits still take the focus.
        QVERIFY(ui.Widget<QLineEdit>(IDC_PHYSICAL_PHASE)->isReadOnly());
        QVERIFY(ui.Widget<QLineEdit>(IDC_PHYSICAL_PHASE)->focusPolicy() & Qt::TabFocus);
    }

    // A script is a row of steps parted by semicolons, such as type:field:text, pick:name,
    // click:button, focus:edit and spin:+ or spin:-. "pick:" with no name picks the blank entry.
    // Each row starts on the team of Anna, Beth and Carl.
    void modeFollowsTheUsersSteps_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("state");

        const QString add = "type:name:Zed;type:day:1;type:month:2;type:year:1990;click:add";
        // clang-format off
        QTest::newRow("opening") << "" << "Blank";
        QTest::newRow("a member picked") << "pick:Anna" << "Selected";
        QTest::newRow("another member picked") << "pick:Anna;pick:Beth" << "Selected";
        QTest::newRow("the blank entry picked") << "pick:Anna;pick:" << "Blank";
        // Typing into the blank entry does not make it Edited. That mode is kept for changes to a
        // stored member; a new one stays Blank until Add.
        QTest::newRow("a new name typed") << "type:name:Zed" << "Blank";
        QTest::newRow("a member added") << add << "Selected";
        QTest::newRow("renamed") << "pick:Anna;type:name:Anne" << "Edited";
        QTest::newRow("day changed") << "pick:Anna;type:day:4" << "Edited";
        QTest::newRow("month changed") << "pick:Anna;type:month:4" << "Edited";
        QTest::newRow("year changed") << "pick:Anna;type:year:1981" << "Edited";
        QTest::newRow("spin moved") << "pick:Anna;focus:physical;spin:+" << "Edited";
        QTest::newRow("cycles reset") << "pick:Anna;click:reset" << "Edited";
        // Ticking the box leaves the mode alone, while clearing it in the next row counts as an
        // edit, because it resets cycle values in the working copy that a commit then has to
        // store.
        QTest::newRow("female checked") << "pick:Anna;click:female" << "Selected";
        QTest::newRow("female unchecked") << "pick:Beth;click:female" << "Edited";
        // No answer is queued for the question that Delete asks, so the fake's reply without one
        // has to count as Yes.
        QTest::newRow("deleted") << "pick:Anna;click:delete" << "Blank";
        // Picking another member first commits the edits. A commit that passes refills the list,
        // which ends on the blank entry and not on Beth.
        QTest::newRow("edited, another picked, commit passes") << "pick:Anna;type:day:4;pick:Beth" << "Blank";
        // Day 40 is out of range, so the commit is refused and the dialog stays with Anna's edits
        // instead of moving to Beth.
        QTest::newRow("edited, another picked, commit fails") << "pick:Anna;type:day:40;pick:Beth" << "Edited";
        QTest::newRow("edited, OK") << "pick:Anna;type:day:4;click:ok" << "closed OK";
        QTest::newRow("edited, OK, commit fails") << "pick:Anna;type:day:0;click:ok" << "Edited";
        QTest::newRow("selected, OK") << "pick:Anna;click:ok" << "closed OK";
        QTest::newRow("selected, Enter") << "pick:Anna;key:enter" << "closed OK";
        // With a new entry begun, the first Cancel or Esc only throws that entry away; it takes a
        // second one to close the dialog.
        QTest::newRow("new entry abandoned by Cancel") << "type:name:Zed;click:cancel" << "Blank";
        QTest::newRow("new entry abandoned by Esc") << "type:name:Zed;key:esc" << "Blank";
        QTest::newRow("Cancel") << "click:cancel" << "closed Cancel";
        QTest::newRow("Cancel after an abandoned entry") << "type:name:Zed;click:cancel;click:cancel" << "closed Cancel";
        // The dialog does close, but with IDCANCEL, since there is no member to commit.
        QTest::newRow("OK on the blank entry acts as Cancel") << "click:ok" << "closed Cancel";
        QTest::newRow("Enter on the blank entry") << "key:enter" << "closed Cancel";
        // Unlike a new entry, edits to a stored member do not hold the dialog open: one Cancel
        // drops them and closes it.
        QTest::newRow("Cancel on a selected member") << "pick:Anna;type:day:4;click:cancel" << "closed Cancel";
        // clang-format on
    }
    void modeFollowsTheUsersSteps()
    {
        QFETCH(QString, script);
        QFETCH(QString, state);
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run(script);
        QCOMPARE(State(), state);
    }

    // The enabled column must match the text of Enabled() exactly, so the names have to stand in
    // its fixed order. The tick of the female box is compared separately, as it can be set while
    // the box is disabled.
    void enabledControlsFollowTheUsersSteps_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("femaleChecked");

        const QString add = "type:name:Zed;type:day:1;type:month:2;type:year:1990;click:add";
        // clang-format off
        QTest::newRow("opening") << "" << "ok" << false;
        QTest::newRow("a member picked") << "pick:Anna" << "delete ok female spin reset" << false;
        // Beth was added with a cycle length of 28; Anna and Carl were given none. That length is
        // what ticks the box and opens the two further buttons.
        QTest::newRow("a female member picked") << "pick:Beth" << "delete ok female setup password spin reset" << true;
        QTest::newRow("the blank entry picked") << "pick:Beth;pick:" << "ok" << false;
        // From the first letter on, Add takes the place of OK: a new entry can be added or
        // abandoned, but not closed with OK.
        QTest::newRow("first change of a new name") << "type:name:Z" << "add female spin reset" << false;
        QTest::newRow("a member added") << add << "delete ok female spin reset" << false;
        // A female member who has just been added gets the setup button but not the password one;
        // compare Beth, who was picked from the list.
        QTest::newRow("a female member added") << "type:name:Zed;click:female;type:day:1;type:month:2;type:year:1990;click:add" << "delete ok female setup spin reset" << true;
        // Deleting disables only Delete and clears the tick. The other buttons keep the state they
        // had for Beth, whereas picking the blank entry, two cases up from the add rows, would
        // leave only OK.
        QTest::newRow("a member deleted") << "pick:Beth;click:delete" << "ok female setup password spin reset" << false;
        // Abandoning the entry disables the female box but leaves its tick and the setup button as
        // they were.
        QTest::newRow("a new entry abandoned") << "type:name:Zed;click:female;click:cancel" << "ok setup" << true;
        QTest::newRow("female checked") << "pick:Anna;click:female" << "delete ok female setup spin reset" << true;
        QTest::newRow("female unchecked") << "pick:Beth;click:female" << "delete ok female spin reset" << false;
        QTest::newRow("a rename changes none") << "pick:Beth;type:name:X" << "delete ok female setup password spin reset" << true;
        QTest::newRow("a failed add changes none") << "type:name:Zed;click:add" << "add female spin reset" << false;
        // clang-format on
    }
    void enabledControlsFollowTheUsersSteps()
    {
        QFETCH(QString, script);
        QFETCH(QString, enabled);
        QFETCH(bool, femaleChecked);
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run(script);
        QCOMPARE(ui.Enabled(), enabled);
        QCOMPARE(ui.Widget<QCheckBox>(IDC_FEMALE)->isChecked(), femaleChecked);
    }

    // Carl is changed directly after the dialog has opened. Seeing 25 and -3 proves that the
    // fields are filled from the member at the moment of picking, not from a copy taken on
    // opening.
    void pickingShowsTheMember()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        CBeing* carl = FindMember(*m_doc, "Carl");
        carl->m_nPhysicalPeriod = 25;
        carl->m_nIntuitivePhase = -3;
        ui.Pick("Carl");
        // The dialog points at the document's own object, not at a copy, which is how a later
        // commit reaches the team.
        QCOMPARE(m_dlg->m_pMember, carl);
        QCOMPARE(ui.Text(IDC_MEMBER_NAME), QString("Carl"));
        QCOMPARE(ui.Text(IDC_BIRTH_DAY), QString("1"));
        QCOMPARE(ui.Text(IDC_BIRTH_YEAR), QString("1990"));
        QCOMPARE(ui.Text(IDC_PHYSICAL_PERIOD), QString("25"));
        QCOMPARE(ui.Text(IDC_INTUITIVE_PHASE), QString("-3"));
        QVERIFY(!m_doc->IsModified());
    }

    // Without regard to case, "bob" is also the beginning of "Bobby", who comes earlier in the
    // list. A search by prefix would stop at Bobby and show the wrong member.
    void pickingShowsTheExactNameBeforeALongerOne()
    {
        m_doc = std::make_unique<CCycloraDoc>();
        AddMember(*m_doc, {"Bobby", 2, 2, 1970});
        AddMember(*m_doc, {"bob", 3, 3, 1971});
        TeamMembersDriver& ui = OpenOn(*m_doc);
        ui.Pick("bob");
        QCOMPARE(ui.Text(IDC_MEMBER_NAME), QString("bob"));
        // Committing a date change keeps the name rather than refusing it as Bobby's.
        ui.Run("type:day:9;click:ok");
        QCOMPARE(State(), QString("closed OK"));
        QCOMPARE(FindMember(*m_doc, "bob")->m_nBirthDay, 9);
        QVERIFY(m_boxes.boxes.empty());
    }

    // An expected message means the add is refused, and the stored column then stays empty.
    // Otherwise stored is the name as the document must hold it after trimming.
    void addingMembers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: added
        QTest::addColumn<QString>("stored");

        // clang-format off
        QTest::newRow("plain") << "Zed" << "" << "Zed";
        QTest::newRow("leading blanks trimmed") << "   Zed" << "" << "Zed";
        // Only leading blanks are cut. "Anna " therefore differs from "Anna" and is accepted as a
        // name of its own.
        QTest::newRow("trailing blank kept") << "Anna " << "" << "Anna ";
        QTest::newRow("another letter case is another name") << "anna" << "" << "anna";
        QTest::newRow("duplicate") << "Anna" << "The Name you  enter already exist!" << "";
        // The comparison comes after the trimming, so blanks in front cannot get a second Carl
        // into the team.
        QTest::newRow("duplicate after trimming") << "  Carl" << "The Name you  enter already exist!" << "";
        QTest::newRow("blanks only") << "   " << "Please enter Name or press Cancel" << "";
        // clang-format on
    }
    void addingMembers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        TeamMembersDriver& ui = OpenOnTeam();
        // 29 February 1904 is a valid leap day, so the outcome of each row depends on the name
        // alone.
        ui.Run("type:name:" + typed + ";type:day:29;type:month:2;type:year:1904;click:add");

        if (!message.isEmpty()) {
            QCOMPARE(m_boxes.Texts(), QStringList{message});
            QCOMPARE(m_boxes.boxes[0].caption, QString("Adding new member"));
            QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONSTOP));
            QCOMPARE(QApplication::focusWidget(), ui.NameEdit());
            // A refused add leaves the entry open for mending, with the focus in the name box and
            // the team untouched.
            QCOMPARE(State(), QString("Blank"));
            QCOMPARE(MemberNames(*m_doc), (QStringList{"Anna", "Beth", "Carl"}));
            QVERIFY(!m_doc->IsModified());
            return;
        }
        QVERIFY(m_boxes.boxes.empty());
        QCOMPARE(MemberNames(*m_doc), (QStringList{"Anna", "Beth", "Carl", stored}));
        const CBeing* added = m_doc->m_memberList.GetTail();
        QCOMPARE(added->m_nBirthDay, 29);
        QCOMPARE(added->m_nBirthMonth, 2);
        QCOMPARE(added->m_nBirthYear, 1904);
        QCOMPARE(added->m_nPhysicalPeriod, 23);
        QCOMPARE(ui.ListEntries(), (QStringList{"", "Anna", "Beth", "Carl", stored}));
        QCOMPARE(ui.Text(IDC_MEMBER_NAME), stored);
        // The new member is shown although no list entry is selected: the index is -1 while the
        // edit part carries the name.
        QCOMPARE(ui.Combo()->CurrentIndex(), -1);
        QCOMPARE(m_dlg->m_pMember, added);
        // The record that was filled in now belongs to the team, and a fresh one already stands
        // ready for the next new entry. If both were the same object, typing the next member would
        // overwrite this one.
        QVERIFY(m_dlg->m_pNewMember && m_dlg->m_pNewMember.get() != added);
        QVERIFY(m_doc->IsModified());
        QCOMPARE(State(), QString("Selected"));
        // The clicked button is disabled now; the focus goes back to the name box, so that the next Space
        // goes into the name and does not tick "female gender".
        QCOMPARE(QApplication::focusWidget(), ui.NameEdit());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!ui.Widget<QCheckBox>(IDC_FEMALE)->isChecked());
    }

    // The list drops down in whole rows, one for each entry as far as the screen has room.
    void nameListDropsDownWholeRows_data()
    {
        QTest::addColumn<int>("members");
        QTest::newRow("three") << 3;
        QTest::newRow("ten") << 10;
        QTest::newRow("more than the screen holds") << 400;
    }
    // Opens the list for teams of different sizes and measures the visible area in rows, without
    // relying on a certain font or screen size.
    void nameListDropsDownWholeRows()
    {
        QFETCH(int, members);
        CCycloraDoc team;
        for (int i = 0; i < members; ++i)
            AddMember(team, {QString("Member %1").arg(i)});
        TeamMembersDriver& ui = OpenOn(team);
        ui.Combo()->ShowPopup();
        QListWidget* list = ui.Combo()->List();
        QWidget* popup = list->window();
        const int row = list->sizeHintForRow(0);
        QVERIFY(row > 0);
        // Integer division drops a partly visible row, and the next check then fails. With rows of
        // 20 pixels and an area of 210, rows is 10 and 10 * 20 = 200 differs from 210.
        const int rows = list->viewport()->height() / row;
        QCOMPARE(list->viewport()->height(), rows * row);
        QVERIFY(popup->screen()->availableGeometry().contains(popup->geometry()));
        // A small team is taken to fit on the screen, so each entry must have its row. For 400
        // members the count depends on the screen; the list must then stay inside it and still use
        // more than a third of its height.
        if (members < 20)
            QCOMPARE(rows, members + 1); // the blank entry and every member
        else
            QVERIFY(rows * row > popup->screen()->availableGeometry().height() / 3);
        ui.Combo()->HidePopup();
    }

    // The four outcomes of a rename. Keeping the name must pass, so the member being edited may
    // not count as its own duplicate.
    void renamingChecksTheNewName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("kept") << "Anna" << "";
        QTest::newRow("to a free name") << "Anne" << "";
        QTest::newRow("to another member's name") << "Beth" << "The Name you  enter already exist!";
        QTest::newRow("emptied") << "" << "Please enter Name or press Cancel";
        // clang-format on
    }
    void renamingChecksTheNewName()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TeamMembersDriver& ui = OpenOnTeam();
        CBeing* anna = FindMember(*m_doc, "Anna");
        // The day is changed along with the name so that a refused name can show that nothing was
        // stored: Anna must keep both her old name and day 12, not just the name.
        ui.Run("pick:Anna;type:day:13;type:name:" + name + ";click:ok");
        if (message.isEmpty()) {
            QCOMPARE(State(), QString("closed OK"));
            QCOMPARE(anna->m_strName, name);
            QCOMPARE(anna->m_nBirthDay, 13);
            QVERIFY(m_doc->IsModified());
        } else {
            QCOMPARE(m_boxes.Texts(), QStringList{message});
            QCOMPARE(m_boxes.boxes[0].caption, QString("Adding new member"));
            QCOMPARE(State(), QString("Edited"));
            QCOMPARE(anna->m_strName, QString("Anna"));
            QCOMPARE(anna->m_nBirthDay, 12);
            QVERIFY(!m_doc->IsModified());
        }
    }

    // The focus column is the edit that must be left with the focus, or 0 where the entry is
    // accepted. Rows differ from a valid entry in one place, except for the first, which is empty
    // throughout.
    void readingRefusesBadNumbers_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");

        // clang-format off
        QTest::newRow("all empty") << "" << "" << "" << "Please enter an integer." << int(IDC_BIRTH_DAY);
        QTest::newRow("day 0") << "0" << "1" << "1990" << "Please enter an integer between 1 and 31." << int(IDC_BIRTH_DAY);
        QTest::newRow("day 32") << "32" << "1" << "1990" << "Please enter an integer between 1 and 31." << int(IDC_BIRTH_DAY);
        QTest::newRow("month empty") << "5" << "" << "1990" << "Please enter an integer." << int(IDC_BIRTH_MONTH);
        QTest::newRow("month 13") << "5" << "13" << "1990" << "Please enter an integer between 1 and 12." << int(IDC_BIRTH_MONTH);
        QTest::newRow("year 999") << "5" << "1" << "999" << "Please enter an integer between 1000 and 10000." << int(IDC_BIRTH_YEAR);
        QTest::newRow("year 10001") << "5" << "1" << "10001" << "Please enter an integer between 1000 and 10000." << int(IDC_BIRTH_YEAR);
        QTest::newRow("year 10000 passes") << "5" << "1" << "10000" << "" << 0;
        // Each number is within its own range, so this entry passes the range checks and is
        // refused only by the date check that follows them.
        QTest::newRow("impossible date") << "31" << "4" << "1950" << "The number of days in April \n should not exceed  30" << int(IDC_BIRTH_DAY);
        // clang-format on
    }
    void readingRefusesBadNumbers()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(int, focus);
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run(QStringLiteral("type:name:Zed;type:day:%1;type:month:%2;type:year:%3;click:add").arg(day, month, year));
        if (message.isEmpty()) {
            QVERIFY(m_boxes.boxes.empty());
            QCOMPARE(m_doc->m_memberList.GetCount(), 4);
            return;
        }
        QCOMPARE(m_boxes.Texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), ui.Edit(focus));
        // A bad number is selected as a whole, so that typing replaces it. The date check only
        // moves the focus, which is why its message, starting with "The number", is left out.
        if (!message.startsWith("The number"))
            QCOMPARE(ui.Edit(focus)->selectedText(), ui.Text(focus));
        QCOMPARE(State(), QString("Blank"));
        QCOMPARE(m_doc->m_memberList.GetCount(), 3);
        QVERIFY(!m_doc->IsModified());
    }

    // The check works in two stages: February depends on the year, and the other months have a
    // fixed limit. Messages are compared in full, with their line breaks and spacing.
    void birthDateCheck_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("message");

        const QString nonLeap = "In non Leap year the number of days \n     in February is less then 29";
        // clang-format off
        QTest::newRow("29 Feb 1900, a leap year here") << 29 << 2 << 1900 << "";
        QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << "";
        QTest::newRow("28 Feb 1901") << 28 << 2 << 1901 << "";
        QTest::newRow("29 Feb 1901") << 29 << 2 << 1901 << nonLeap;
        // In a non-leap year any day over 28 gets the same message, so 31 reads like 29. In a leap
        // year the limit of 29 is named instead, as in the next row.
        QTest::newRow("31 Feb 1901") << 31 << 2 << 1901 << nonLeap;
        QTest::newRow("30 Feb 1904") << 30 << 2 << 1904 << "The number of days in February \n should not exceed  29";
        QTest::newRow("30 Apr 1950") << 30 << 4 << 1950 << "";
        QTest::newRow("31 Apr 1950") << 31 << 4 << 1950 << "The number of days in April \n should not exceed  30";
        QTest::newRow("31 Nov") << 31 << 11 << 1950 << "The number of days in November \n should not exceed  30";
        QTest::newRow("31 Jun") << 31 << 6 << 1950 << "The number of days in June \n should not exceed  30";
        QTest::newRow("31 Sep") << 31 << 9 << 1950 << "The number of days in September \n should not exceed  30";
        QTest::newRow("31 Dec") << 31 << 12 << 1950 << "";
        QTest::newRow("31 Jan") << 31 << 1 << 1950 << "";
        QTest::newRow("31 Mar, any year") << 31 << 3 << 1001 << "";
        // clang-format on
    }
    // Calls the check directly on a dialog that was never opened. It reads only the working copy,
    // so the day, month and year can be set without any controls.
    void birthDateCheck()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, message);
        CTeamMembersDlg dlg;
        dlg.m_workingCopy.m_nBirthDay = day;
        dlg.m_workingCopy.m_nBirthMonth = month;
        dlg.m_workingCopy.m_nBirthYear = year;
        QCOMPARE(dlg.CheckBirthDate(), message.isEmpty());
        QCOMPARE(m_boxes.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(m_boxes.boxes[0].caption, QString("Birthday Setup"));
            QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONSTOP));
        }
        // The check only reports: a refused day stays as entered and is not cut down to the last
        // day of the month.
        QCOMPARE(dlg.m_workingCopy.m_nBirthDay, day);
        m_boxes.Clear();
    }

    // Lengths run from 10 to 100 and phases from -16 to 16, and a step past either end comes out
    // at the other. Anna starts one below the top of one range and at the top of the other, so
    // that few steps reach the edges.
    void spinWrapsWithinTheRangeOfTheFocusedEdit()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        CBeing* anna = FindMember(*m_doc, "Anna");
        anna->m_nEmotionalPeriod = 99;
        anna->m_nPhysicalPhase = 16;
        ui.Pick("Anna");

        // The focus step has to come first: the arrows act on the cycle edit that had the focus
        // last, and its kind sets the range. 99 goes to 100, then round to 10, and one step back
        // gives 100 again.
        ui.Run("focus:emotional;spin:+");
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("100"));
        ui.Run("spin:+");
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("10"));
        ui.Run("spin:-");
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("100"));

        // Moving to a phase edit switches the range; the length edit is left alone from then on.
        ui.Run("focus:phys-phase;spin:+");
        // The phase stood at 16, the top of its range, so one step up wraps to -16. The three
        // steps down that follow give 16, 15 and 14.
        QCOMPARE(ui.Text(IDC_PHYSICAL_PHASE), QString("-16"));
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("100"));
        ui.Run("spin:-");
        QCOMPARE(ui.Text(IDC_PHYSICAL_PHASE), QString("16"));
        ui.Run("spin:-;spin:-");
        QCOMPARE(ui.Text(IDC_PHYSICAL_PHASE), QString("14"));
        QCOMPARE(State(), QString("Edited"));
        QCOMPARE(anna->m_nEmotionalPeriod, 99); // nothing stored before the commit

        // 100 days is one more than reading allows.
        ui.Run("click:ok");
        // The arrows can reach 100, but reading accepts only 10 to 99, so the value is refused at
        // the commit and not while spinning.
        QCOMPARE(m_boxes.Texts(), QStringList{"Please enter an integer between 10 and 99."});
        QCOMPARE(QApplication::focusWidget(), ui.Edit(IDC_EMOTIONAL_PERIOD));
        QCOMPARE(ui.Edit(IDC_EMOTIONAL_PERIOD)->selectedText(), QString("100"));
        QCOMPARE(State(), QString("Edited"));

        // The refusal put the focus back into the emotional length, so this step acts there and no
        // longer on the phase. 100 wraps to 10, which reading accepts, and the commit goes
        // through.
        ui.Run("spin:+;click:ok");
        QCOMPARE(State(), QString("closed OK"));
        QCOMPARE(anna->m_nEmotionalPeriod, 10);
        QCOMPARE(anna->m_nPhysicalPhase, 14);
    }

    // With no cycle edit focused yet, the arrows have nothing to change and the texts stay. The
    // press still counts as an edit, so the next commit reads and stores the fields.
    void spinBeforeAnyCycleEditHadTheFocus()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Pick("Anna");
        const QStringList before = {ui.Text(IDC_PHYSICAL_PERIOD), ui.Text(IDC_PHYSICAL_PHASE)};
        ui.Run("spin:+");
        QCOMPARE((QStringList{ui.Text(IDC_PHYSICAL_PERIOD), ui.Text(IDC_PHYSICAL_PHASE)}), before);
        QCOMPARE(State(), QString("Edited"));
    }

    // Reset touches the four lengths only; the phase of 5 stays. It changes the fields and not the
    // member, so Anna keeps 25 until a commit, and Cancel drops the reset without marking the
    // document.
    void resetCyclesPutsTheStandardLengthsBack()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        CBeing* anna = FindMember(*m_doc, "Anna");
        anna->m_nPhysicalPeriod = 25;
        anna->m_nIntellectualPeriod = 30;
        anna->m_nEmotionalPeriod = 35;
        anna->m_nIntuitivePeriod = 40;
        anna->m_nEmotionalPhase = 5;
        ui.Run("pick:Anna;click:reset");
        QCOMPARE(ui.Text(IDC_PHYSICAL_PERIOD), QString("23"));
        QCOMPARE(ui.Text(IDC_INTELLECTUAL_PERIOD), QString("33"));
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PERIOD), QString("28"));
        QCOMPARE(ui.Text(IDC_INTUITIVE_PERIOD), QString("38"));
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PHASE), QString("5"));
        QCOMPARE(State(), QString("Edited"));
        QCOMPARE(anna->m_nPhysicalPeriod, 25);
        ui.Run("click:cancel");
        QCOMPARE(State(), QString("closed Cancel"));
        QCOMPARE(anna->m_nPhysicalPeriod, 25);
        QVERIFY(!m_doc->IsModified());
    }

    // Tuning works before the member exists. From the standard values, one step down gives an
    // intuitive length of 37 and two steps up an intellectual phase of 2. Both must arrive in the
    // team with the name and the date.
    void tuningANewMemberGoesInAtAdd()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run("type:name:Zed;click:reset;focus:intuitive;spin:-;focus:int-phase;spin:+;spin:+");
        QCOMPARE(State(), QString("Blank"));
        QCOMPARE(ui.Text(IDC_INTUITIVE_PERIOD), QString("37"));
        ui.Run("type:day:1;type:month:1;type:year:2000;click:add");
        const CBeing* zed = m_doc->m_memberList.GetTail();
        QCOMPARE(zed->m_strName, QString("Zed"));
        QCOMPARE(zed->m_nIntuitivePeriod, 37);
        QCOMPARE(zed->m_nIntellectualPhase, 2);
    }

    void aLengthFromAFileOutsideTheRangeIsShownAndRefused()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        // Set directly, past the dialog's checks, the way a value read from a file would arrive.
        FindMember(*m_doc, "Carl")->m_nIntuitivePeriod = 120;
        ui.Pick("Carl");
        QCOMPARE(ui.Text(IDC_INTUITIVE_PERIOD), QString("120"));
        // OK reads all fields even when nothing was edited. The member can be shown with 120 but
        // not closed with OK until the length is between 10 and 99, and the mode stays Selected.
        ui.Run("click:ok");
        QCOMPARE(m_boxes.Texts(), QStringList{"Please enter an integer between 10 and 99."});
        QCOMPARE(QApplication::focusWidget(), ui.Edit(IDC_INTUITIVE_PERIOD));
        QCOMPARE(State(), QString("Selected"));
    }

    // The answer is queued for the question box, and left names the members who must remain. Only
    // a selected member without pending edits is removed, and only on Yes.
    void deleting_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        // clang-format off
        QTest::newRow("selected, Yes") << "pick:Beth;click:delete" << int(IDYES) << QStringList{"Anna", "Carl"};
        QTest::newRow("selected, No keeps her") << "pick:Beth;click:delete" << int(IDNO) << QStringList{"Anna", "Beth", "Carl"};
        // The question is asked and answered with Yes, but the pending edit keeps Beth in the
        // team.
        QTest::newRow("edited removes nothing") << "pick:Beth;type:day:7;click:delete" << int(IDYES) << QStringList{"Anna", "Beth", "Carl"};
        QTest::newRow("blank removes nothing") << "click:delete" << int(IDYES) << QStringList{"Anna", "Beth", "Carl"};
        // clang-format on
    }
    void deleting()
    {
        QFETCH(QString, script);
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        TeamMembersDriver& ui = OpenOnTeam();
        // Delete is disabled on the blank entry; the box must still be shown if it is pressed there.
        m_dlg->GetDlgItem(IDC_DELETE_MEMBER)->EnableWindow(true);
        // Queued before the script runs, because the box asks for its answer while the click is
        // still being handled.
        m_boxes.answers.push_back(answer);
        ui.Run(script);
        // Exactly one question in each row, including those that go on to remove nothing.
        QCOMPARE(m_boxes.boxes.size(), size_t(1));
        QCOMPARE(m_boxes.boxes[0].text, QString("Delete this member?"));
        QCOMPARE(m_boxes.boxes[0].caption, QString("Team Setup: removing..."));
        QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONQUESTION | MB_YESNO));
        QCOMPARE(MemberNames(*m_doc), left);
        QCOMPARE(m_doc->IsModified(), left.size() < 3);
        if (left.size() < 3) {
            QCOMPARE(ui.ListEntries(), (QStringList{"", "Anna", "Carl"}));
            QCOMPARE(ui.Combo()->CurrentIndex(), 0);
            QCOMPARE(ui.Text(IDC_MEMBER_NAME), QString());
            QCOMPARE(ui.Text(IDC_BIRTH_DAY), QString());
            QCOMPARE(State(), QString("Blank"));
            QVERIFY(!m_dlg->m_pMember);
        }
    }

    // Tab walks the controls as they stand, row by row, and reaches the arrows that shift the cycles.
    void tabFollowsThePositions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("order");
        // The full order when all controls are enabled, read row by row from left to right. Month
        // comes before day, as on the dialog. Moving a control means changing this list.
        const QStringList all = {"name",      "month",           "day",      "year",         "add",
                                 "physical",  "physical phase",  "delete",   "intellectual", "intellectual phase",
                                 "emotional", "emotional phase", "ok",       "intuitive",    "intuitive phase",
                                 "reset",     "shift back",      "shift on", "cancel",       "female",
                                 "setup",     "password"};
        // Takes the disabled controls out of the full order and keeps the sequence of the rest, so
        // each row names only what Tab has to skip: 21 stops remain for Beth and 14 for the blank
        // entry.
        const auto without = [&all](std::initializer_list<const char*> disabled) {
            QStringList shown = all;
            for (const char* name : disabled)
                shown.removeAll(name);
            return shown;
        };
        QTest::newRow("a female member picked") << "pick:Beth" << without({"add"});
        QTest::newRow("the blank entry") << ""
                                         << without({"add", "delete", "reset", "shift back", "shift on", "female",
                                                     "setup", "password"});
    }
    void tabFollowsThePositions()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, order);
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run(script);
        // Turns the focused widget back into a readable name, so that a failure shows two lists of
        // names. A widget missing from the map appears as "?" at the place where Tab reached it.
        const QMap<QWidget*, QString> names = {
            {ui.NameEdit(), "name"},
            {ui.Edit(IDC_BIRTH_MONTH), "month"},
            {ui.Edit(IDC_BIRTH_DAY), "day"},
            {ui.Edit(IDC_BIRTH_YEAR), "year"},
            {ui.Widget<QWidget>(IDC_ADD_MEMBER), "add"},
            {ui.Widget<QWidget>(IDC_DELETE_MEMBER), "delete"},
            {ui.Edit(IDC_PHYSICAL_PERIOD), "physical"},
            {ui.Edit(IDC_PHYSICAL_PHASE), "physical phase"},
            {ui.Edit(IDC_INTELLECTUAL_PERIOD), "intellectual"},
            {ui.Edit(IDC_INTELLECTUAL_PHASE), "intellectual phase"},
            {ui.Edit(IDC_EMOTIONAL_PERIOD), "emotional"},
            {ui.Edit(IDC_EMOTIONAL_PHASE), "emotional phase"},
            {ui.Edit(IDC_INTUITIVE_PERIOD), "intuitive"},
            {ui.Edit(IDC_INTUITIVE_PHASE), "intuitive phase"},
            {ui.Widget<QWidget>(IDC_OK), "ok"},
            {ui.Widget<QWidget>(IDC_CANCEL), "cancel"},
            {ui.Widget<QWidget>(IDC_RESET_CYCLES), "reset"},
            {ui.Spin()->DecreaseButton(), "shift back"},
            {ui.Spin()->IncreaseButton(), "shift on"},
            {ui.Widget<QWidget>(IDC_FEMALE), "female"},
            {ui.Widget<QWidget>(IDC_SETUP_EDIT), "setup"},
            {ui.Widget<QWidget>(IDC_PASSWORD), "password"},
        };
        ui.NameEdit()->setFocus();
        QStringList visited;
        // The name is noted before Tab is pressed, so the start counts as the first stop and the
        // last press has to lead back to it.
        for (qsizetype i = 0; i < order.size(); ++i) {
            visited << names.value(QApplication::focusWidget(), QStringLiteral("?"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        // Round to the start again.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.NameEdit()));
    }

    // The blank entry is not a member: it stays in the list when the team becomes empty, and the
    // dialog falls back to it.
    void deletingTheOnlyMemberLeavesAnEmptyTeam()
    {
        CCycloraDoc doc;
        AddMember(doc, {"Solo", 1, 1, 1999});
        TeamMembersDriver& ui = OpenOn(doc);
        ui.Run("pick:Solo;click:delete");
        QVERIFY(doc.m_memberList.IsEmpty());
        QVERIFY(doc.IsModified());
        QCOMPARE(ui.ListEntries(), QStringList{""});
        QCOMPARE(ui.Combo()->CurrentIndex(), 0);
        QCOMPARE(State(), QString("Blank"));
    }

    // Moving to another member is a commit like OK, so Anna's new day is stored without a further
    // step. The pick itself is used up by that commit.
    void pickingAnotherMemberStoresTheEdits()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run("pick:Anna;type:day:4;pick:Carl");
        QCOMPARE(FindMember(*m_doc, "Anna")->m_nBirthDay, 4);
        QVERIFY(m_doc->IsModified());
        // The list was refilled, so the dialog stands on the blank entry: Carl has to be picked again.
        QCOMPARE(State(), QString("Blank"));
        QCOMPARE(ui.Text(IDC_MEMBER_NAME), QString());
        QCOMPARE(ui.Combo()->CurrentIndex(), 0);
        QCOMPARE(ui.Enabled(), QString("ok"));
        ui.Pick("Carl");
        QCOMPARE(m_dlg->m_pMember, FindMember(*m_doc, "Carl"));
    }

    // A commit stores all of the edits or none. The new name would be fine by itself, but day 40
    // holds it back, and both typed texts stay in the fields for mending.
    void aFailedCommitKeepsShowingTheEditedMember()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run("pick:Anna;type:name:Anne;type:day:40;pick:Carl");
        QCOMPARE(m_boxes.Texts(), QStringList{"Please enter an integer between 1 and 31."});
        QCOMPARE(State(), QString("Edited"));
        QCOMPARE(ui.Text(IDC_MEMBER_NAME), QString("Anne"));
        QCOMPARE(ui.Text(IDC_BIRTH_DAY), QString("40"));
        QCOMPARE(FindMember(*m_doc, "Anna")->m_nBirthDay, 12);
        QVERIFY(!m_doc->IsModified());
        // Mending the day and picking again commits the rename.
        ui.Run("type:day:14;pick:Carl");
        // The rename changes the existing record in place: Anne stands where Anna stood, and the
        // team still has three members.
        QCOMPARE(MemberNames(*m_doc), (QStringList{"Anne", "Beth", "Carl"}));
        QCOMPARE(FindMember(*m_doc, "Anne")->m_nBirthDay, 14);
    }

    // Add and Delete go to the document at once; only edits wait for a commit. So Cancel leaves
    // Zed added and Beth removed, but drops Carl's day 20 and keeps his 1.
    void cancelKeepsWhatWasStoredBefore()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        ui.Run("type:name:Zed;type:day:1;type:month:2;type:year:1990;click:add");
        ui.Run("pick:Beth;click:delete");
        ui.Run("pick:Carl;type:day:20;click:cancel");
        QCOMPARE(State(), QString("closed Cancel"));
        QCOMPARE(MemberNames(*m_doc), (QStringList{"Anna", "Carl", "Zed"}));
        QCOMPARE(FindMember(*m_doc, "Carl")->m_nBirthDay, 1);
        QVERIFY(m_doc->IsModified());
    }

    // Clearing the box resets some female cycle fields and leaves others. Beth is given unusual
    // values first, so that a field that was reset can be told from one that was not touched.
    void uncheckingFemaleResetsTheWorkingCopy()
    {
        TeamMembersDriver& ui = OpenOnTeam();
        CBeing* beth = FindMember(*m_doc, "Beth");
        beth->m_nCycleStartYear = 2020;
        beth->m_nPeriodLength = 5;
        beth->m_nOvulationDay = 13;
        beth->m_bDisplayFemale = 0;
        ui.Run("pick:Beth;click:female");
        QCOMPARE(m_dlg->m_workingCopy.m_nMenstrualCycle, 0);
        // A reset start date is 1 January 1000, not zero, so its parts remain valid numbers.
        QCOMPARE(m_dlg->m_workingCopy.m_nCycleStartYear, 1000);
        QCOMPARE(m_dlg->m_workingCopy.m_nPeriodLength, 0);
        QCOMPARE(m_dlg->m_workingCopy.m_bDisplayFemale, 1);
        // The ovulation day is not part of the reset and keeps its 13, while the display flag goes
        // back from 0 to 1.
        QCOMPARE(m_dlg->m_workingCopy.m_nOvulationDay, 13);
        QCOMPARE(beth->m_nMenstrualCycle, 28); // not yet: the reset waits for the commit
        ui.Run("click:ok");
        QCOMPARE(beth->m_nMenstrualCycle, 0);
        QCOMPARE(beth->m_nCycleStartDay, 1);
        QCOMPARE(beth->m_nCycleStartMonth, 1);
        QCOMPARE(beth->m_nCycleStartYear, 1000);
        QCOMPARE(beth->m_nPeriodLength, 0);
    }

    // Replaces the creation of records to play a shortage of memory. The first dialog gets one
    // record and fails on the second; the other gets none at all.
    void aNewMemberRecordThatCannotBeMade()
    {
        // A dialog whose new-member records run out after the first.
        class CStarvedDlg : public CTeamMembersDlg {
        public:
            int m_nLeft = 1;

        protected:
            std::unique_ptr<CBeing> CreateNewMember() override
            {
                // Compares before counting down: with 1 left, the first call makes a record and
                // later calls return null.
                return m_nLeft-- > 0 ? std::make_unique<CBeing>() : nullptr;
            }
        };
        CCycloraDoc doc;
        CStarvedDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        // Opening used up the only record. Add hands it to the team and fails only when it wants
        // the next one, so Zed is stored and the message comes afterwards.
        ui.Run("type:name:Zed;type:day:1;type:month:1;type:year:2000;click:add");
        QCOMPARE(MemberNames(doc), QStringList{"Zed"});
        QCOMPARE(m_boxes.Texts(), QStringList{"Not enough memory!"});
        QCOMPARE(m_boxes.boxes[0].caption, QString("Team Setup"));
        QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONEXCLAMATION));
        // The blank entry without its record: picking it says so again and changes nothing else.
        ui.Run("pick:");
        QCOMPARE(m_boxes.Texts(), (QStringList{"Not enough memory!", "Not enough memory!"}));
        QCOMPARE(dlg.m_nMode, int(CTeamMembersDlg::MODE_BLANK));
        m_boxes.Clear();

        // Without even a first record the dialog gives up by itself: DoModal returns IDCANCEL with
        // no user step, and the team is left alone.
        CStarvedDlg none;
        none.m_nLeft = 0;
        none.m_pDoc = &doc;
        QCOMPARE(none.DoModal(), int(IDCANCEL));
        QCOMPARE(m_boxes.Texts(), QStringList{"Not enough memory!"});
        QCOMPARE(MemberNames(doc), QStringList{"Zed"});
    }

    // Goes the whole way from typing through saving and reopening to showing the member again, so
    // a value lost at any stage is noticed.
    void anAddedMemberSurvivesTheTeamFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("team.zyk");
        {
            CCycloraDoc doc;
            TeamMembersDriver& ui = OpenOn(doc);
            // The two leading blanks are there to be trimmed. Two steps up take the physical
            // length from 23 to 25, and the three steps down in the next script take the emotional
            // phase from 0 to -3.
            ui.Run("type:name:  Zoe Quinn;type:month:7;type:day:21;type:year:1969;focus:physical;spin:+;spin:+");
            ui.Run("focus:emo-phase;spin:-;spin:-;spin:-;click:add;click:ok");
            QCOMPARE(State(), QString("closed OK"));
            QVERIFY(doc.OnSaveDocument(path));
            // The dialog is destroyed while the document it was opened on is still in scope.
            m_dlg.reset();
        }
        // A second document, made after the first is gone, so the values below can only have come
        // from the file.
        CCycloraDoc reopened;
        QVERIFY(reopened.OnOpenDocument(path));
        QCOMPARE(MemberNames(reopened), QStringList{"Zoe Quinn"});
        const CBeing* zoe = reopened.m_memberList.GetHead();
        QCOMPARE(zoe->m_nBirthDay, 21);
        QCOMPARE(zoe->m_nBirthMonth, 7);
        QCOMPARE(zoe->m_nBirthYear, 1969);
        QCOMPARE(zoe->m_nPhysicalPeriod, 25);
        QCOMPARE(zoe->m_nEmotionalPhase, -3);
        QCOMPARE(zoe->m_bDisplay, 1);

        TeamMembersDriver& ui = OpenOn(reopened);
        ui.Pick("Zoe Quinn");
        QCOMPARE(ui.Text(IDC_BIRTH_DAY), QString("21"));
        QCOMPARE(ui.Text(IDC_PHYSICAL_PERIOD), QString("25"));
        QCOMPARE(ui.Text(IDC_EMOTIONAL_PHASE), QString("-3"));
    }
};

QTEST_MAIN(TeamMembersTest)
#include "tst_TeamMembersDlg.moc"
