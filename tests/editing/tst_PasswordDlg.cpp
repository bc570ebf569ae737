// The Password dialog, from the Team members dialog's "Password" and "Setup / Edit" buttons and on its own:
// what the user sees in each situation, the three refusals, the masked edits, and that only the salted hash
// of a password ever reaches the team file.
#include "editing/PasswordDlg.h"
#include "model/Password.h"
#include "resources/DialogTemplates.h"
#include "tests/editing/PasswordSteps.h"
#include "tests/editing/TeamMembersFixture.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

class PasswordTest : public QObject {
    Q_OBJECT

private:
    FakeMessageService m_boxes;
    QString m_hash; // of "Secret1", made once: hashing takes a moment

private slots:
    void initTestCase() { m_hash = HashPassword("Secret1"); }
    void init() { m_boxes.Clear(); }

    void whatTheUserSees_data()
    {
        QTest::addColumn<bool>("fromSetup"); // "Setup / Edit" rather than "Password"
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("password"); // the password afterwards; empty for none
        QTest::addColumn<bool>("setupOpens");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("modified");

        const QStringList none;
        const QStringList reentry{"Please re-entry password or select 'Cancel'"};
        // clang-format off
        QTest::newRow("a first password") << false << false << "new:abc;verify:abc;ok" << "abc" << false << none << true;
        QTest::newRow("no first password") << false << false << "ok" << "" << false << none << true;
        QTest::newRow("changed") << false << true << "entry:Secret1;newpw;new:New2;verify:New2;ok" << "New2" << false << none << true;
        QTest::newRow("removed") << false << true << "entry:Secret1;newpw;ok" << "" << false << none << true;
        QTest::newRow("OK without New Password") << false << true << "entry:whatever;ok" << "Secret1" << false << none << false;
        QTest::newRow("Cancel") << false << true << "entry:Secret1;newpw;new:x;verify:x;cancel" << "Secret1" << false << none << false;
        QTest::newRow("Cancel before a first password") << false << false << "new:abc;verify:abc;cancel" << "" << false << none << false;
        QTest::newRow("Setup / Edit, the right password") << true << true << "entry:Secret1;ok" << "Secret1" << true << none << false;
        QTest::newRow("Setup / Edit, a new password on the way") << true << true << "entry:Secret1;newpw;new:New2;verify:New2;ok" << "New2" << true << none << true;
        QTest::newRow("Setup / Edit, a wrong password") << true << true << "entry:Secret2;ok;cancel" << "Secret1" << false << reentry << false;
        QTest::newRow("Setup / Edit, another letter case") << true << true << "entry:secret1;ok;cancel" << "Secret1" << false << reentry << false;
        QTest::newRow("Setup / Edit, Cancel") << true << true << "entry:Secret1;cancel" << "Secret1" << false << none << false;
        // clang-format on
    }
    void whatTheUserSees()
    {
        QFETCH(bool, fromSetup);
        QFETCH(bool, hasPassword);
        QFETCH(QString, steps);
        QFETCH(QString, password);
        QFETCH(bool, setupOpens);
        QFETCH(QStringList, boxes);
        QFETCH(bool, modified);

        CCycloraDoc doc;
        CBeing* beth = AddMember(doc, {"Beth", 5, 6, 1975, 28});
        beth->m_nPeriodLength = 5;
        beth->m_nCycleStartYear = 2020;
        if (hasPassword)
            beth->m_strPassword = m_hash;
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(doc);
        ui.Pick("Beth");

        WhenModalOpens([&](CDialog& password) { RunPasswordSteps(password, steps); }, IDD_PASSWORD);
        bool setupOpened = false;
        QString warning;
        if (setupOpens) {
            WhenModalOpens(
                [&](CDialog& setup) {
                    setupOpened = true;
                    warning = DlgWidget<QLabel>(setup, IDC_NO_PASSWORD)->text();
                    setup.EndDialog(IDCANCEL);
                },
                IDD_TEAM_SETUP);
        }
        ui.Click(fromSetup ? IDC_SETUP_EDIT : IDC_PASSWORD);

        QCOMPARE(setupOpened, setupOpens);
        if (setupOpened)
            QCOMPARE(warning, QString()); // the password was given on the way in
        QCOMPARE(m_boxes.Texts(), boxes);
        QCOMPARE(doc.IsModified(), modified);
        if (password.isEmpty()) {
            QCOMPARE(beth->m_strPassword, QString());
        } else {
            QVERIFY(IsPasswordHash(beth->m_strPassword));
            QVERIFY(!beth->m_strPassword.contains(password));
            QVERIFY(VerifyPassword(password, beth->m_strPassword));
        }
        QCOMPARE(dlg.m_workingCopy.m_strPassword, beth->m_strPassword);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("hasPassword");
        QTest::addColumn<bool>("checkMode");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");

        // clang-format off
        QTest::newRow("New Password after a wrong current one") << true << false << "entry:nope;newpw" << true << " Please enter correct Password" << int(IDC_PASSWORD_ENTRY);
        QTest::newRow("New Password after the current one in another case") << true << false << "entry:SECRET1;newpw" << true << " Please enter correct Password" << int(IDC_PASSWORD_ENTRY);
        QTest::newRow("OK in check mode with a wrong password") << true << true << "entry:nope;ok" << false << "Please re-entry password or select 'Cancel'" << int(IDC_PASSWORD_ENTRY);
        QTest::newRow("OK with differing new texts") << false << false << "new:abc;verify:abd;ok" << true << " Please re-type  Password" << int(IDC_PASSWORD_NEW);
        QTest::newRow("OK with new texts differing in case") << true << false << "entry:Secret1;newpw;new:abc;verify:ABC;ok" << true << " Please re-type  Password" << int(IDC_PASSWORD_NEW);
        QTest::newRow("check mode, the right password, then differing new texts") << true << true << "entry:Secret1;newpw;new:abc;verify:xyz;ok" << true << " Please re-type  Password" << int(IDC_PASSWORD_NEW);
        // clang-format on
    }
    void refusals()
    {
        QFETCH(bool, hasPassword);
        QFETCH(bool, checkMode);
        QFETCH(QString, steps);
        QFETCH(bool, beep);
        QFETCH(QString, message);
        QFETCH(int, focus);

        CPasswordDlg dlg;
        dlg.m_strPassword = hasPassword ? m_hash : QString();
        (checkMode ? dlg.m_bCheck : dlg.m_bSetMode) = 1;
        dlg.Create();
        QVERIFY(QTest::qWaitForWindowActive(dlg.GetWidget()));
        size_t beepsBeforeBox = 0;
        m_boxes.onShow = [&](const ShownBox&) { beepsBeforeBox = m_boxes.beeps.size(); };
        RunPasswordSteps(dlg, steps);
        m_boxes.onShow = nullptr;

        QCOMPARE(m_boxes.Texts(), QStringList{message});
        QCOMPARE(m_boxes.boxes[0].caption, QString("Team Setup"));
        QCOMPARE(m_boxes.boxes[0].type, UINT(MB_ICONEXCLAMATION | MB_OK));
        QCOMPARE(m_boxes.beeps, beep ? std::vector<UINT>{MB_ICONEXCLAMATION} : std::vector<UINT>{});
        QCOMPARE(beepsBeforeBox, m_boxes.beeps.size());
        QVERIFY(dlg.IsOpen());
        QCOMPARE(QApplication::focusWidget(), DlgWidget<QWidget>(dlg, focus));
        QCOMPARE(dlg.m_bChanged, 0);
        QCOMPARE(dlg.m_strPassword, hasPassword ? m_hash : QString());
    }

    void editsInUseFollowThePassword()
    {
        const auto enabled = [](const CDialog& dlg) {
            QStringList on;
            for (int id : {IDC_PASSWORD_ENTRY, IDC_NEW_PASSWORD, IDC_PASSWORD_NEW, IDC_PASSWORD_VERIFY})
                if (dlg.GetDlgItem(id)->IsWindowEnabled())
                    on << QString::number(id);
            return on.join(u' ');
        };
        CPasswordDlg first;
        first.m_bSetMode = 1;
        first.Create();
        QVERIFY(QTest::qWaitForWindowActive(first.GetWidget()));
        QCOMPARE(enabled(first), QString("1032 1033"));
        QCOMPARE(QApplication::focusWidget(), DlgWidget<QWidget>(first, IDC_PASSWORD_NEW));
        first.DestroyWindow();

        CPasswordDlg change;
        change.m_bSetMode = 1;
        change.m_strPassword = m_hash;
        change.Create();
        QVERIFY(QTest::qWaitForWindowActive(change.GetWidget()));
        QCOMPARE(enabled(change), QString("1030 1031"));
        RunPasswordSteps(change, "entry:Secret1;newpw");
        QCOMPARE(enabled(change), QString("1031 1032 1033"));
        QCOMPARE(QApplication::focusWidget(), DlgWidget<QWidget>(change, IDC_PASSWORD_NEW));
        QVERIFY(m_boxes.boxes.empty());

        // Masked, and a ninth character cannot be typed into any of the three.
        for (int id : {IDC_PASSWORD_ENTRY, IDC_PASSWORD_NEW, IDC_PASSWORD_VERIFY}) {
            auto* edit = DlgWidget<QLineEdit>(change, id);
            edit->setEnabled(true);
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            edit->clear();
            QTest::keyClicks(edit, "123456789");
            QCOMPARE(edit->text(), QString("12345678"));
        }
    }

    // A user counts the dots to see how much was typed: all eight of a full password show.
    void eightCharactersShowWhole_data()
    {
        QTest::addColumn<int>("fontPoints");
        QTest::newRow("the dialog's font") << 8;
        QTest::newRow("twice the scale") << 16;
    }
    void eightCharactersShowWhole()
    {
        QFETCH(int, fontPoints);
        CDialogTemplate scaled = g_tmplPassword;
        scaled.fontPoints = fontPoints;
        CPasswordDlg real;
        CDialog plain(scaled);
        CDialog& dlg = fontPoints == g_tmplPassword.fontPoints ? static_cast<CDialog&>(real) : plain;
        QVERIFY(dlg.Create());
        for (int id : {IDC_PASSWORD_ENTRY, IDC_PASSWORD_NEW, IDC_PASSWORD_VERIFY}) {
            static_cast<CEdit*>(dlg.GetDlgItem(id))->LimitText(8); // as the exchange does
            auto* edit = DlgWidget<QLineEdit>(dlg, id);
            edit->setEnabled(true);
            edit->setFocus();
            QTest::keyClicks(edit, "abcdefgh");
            QCOMPARE(edit->text().size(), 8);
        }
        for (int id : {IDC_PASSWORD_ENTRY, IDC_PASSWORD_NEW, IDC_PASSWORD_VERIFY}) {
            auto* edit = DlgWidget<QLineEdit>(dlg, id);
            edit->home(false); // scrolled to the start, as a user would look first
            const QImage image = edit->grab().toImage();
            // Dots are the runs of columns with dark pixels inside the frame; a run one pixel wide is the text
            // cursor.
            int dots = 0;
            int run = 0;
            for (int x = 3; x < image.width() - 3; ++x) {
                bool dark = false;
                for (int y = 3; y < image.height() - 3 && !dark; ++y)
                    dark = image.pixelColor(x, y).lightness() < 128;
                run = dark ? run + 1 : 0;
                dots += run == 2;
            }
            QCOMPARE(dots, 8);
            QVERIFY(edit->geometry().right() < dlg.GetWidget()->width());
        }
        dlg.DestroyWindow();
    }

    void typedTextsAreWipedWhenTheDialogCloses()
    {
        CPasswordDlg dlg;
        dlg.m_bSetMode = 1;
        WhenModalOpens([](CDialog& open) { RunPasswordSteps(open, "new:Hidden1;verify:Hidden1;ok"); });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_bChanged, 1);
        QVERIFY(VerifyPassword("Hidden1", dlg.m_strPassword));
        QCOMPARE(dlg.m_strEntry, QString());
        QCOMPARE(dlg.m_strNew, QString());
        QCOMPARE(dlg.m_strVerify, QString());
    }

    void onlyTheHashReachesTheTeamFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("team.zyk");
        const QString typed = "Qx7vWm2z";
        {
            CCycloraDoc doc;
            AddMember(doc, {"Beth", 5, 6, 1975, 28});
            CTeamMembersDlg dlg;
            TeamMembersDriver ui(dlg);
            ui.Open(doc);
            ui.Pick("Beth");
            WhenModalOpens(
                [&](CDialog& password) { RunPasswordSteps(password, "new:" + typed + ";verify:" + typed + ";ok"); },
                IDD_PASSWORD);
            ui.Click(IDC_PASSWORD);
            ui.Click(IDOK);
            QCOMPARE(dlg.GetResult(), int(IDOK));
            QVERIFY(doc.OnSaveDocument(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(!bytes.contains(typed.toLatin1()));
        QVERIFY(!bytes.contains(QByteArray(reinterpret_cast<const char*>(typed.utf16()), typed.size() * 2)));
        QVERIFY(bytes.contains("$argon2id$"));

        CCycloraDoc reopened;
        QVERIFY(reopened.OnOpenDocument(path));
        QVERIFY(VerifyPassword(typed, reopened.m_memberList.GetHead()->m_strPassword));
        CTeamMembersDlg dlg;
        TeamMembersDriver ui(dlg);
        ui.Open(reopened);
        ui.Pick("Beth");
        bool asked = false, setupOpened = false;
        WhenModalOpens(
            [&](CDialog& password) {
                asked = password.GetDlgItem(IDC_PASSWORD_ENTRY)->IsWindowEnabled() &&
                        !password.GetDlgItem(IDC_PASSWORD_NEW)->IsWindowEnabled();
                RunPasswordSteps(password, "entry:" + typed + ";ok");
            },
            IDD_PASSWORD);
        WhenModalOpens(
            [&](CDialog& setup) {
                setupOpened = true;
                setup.EndDialog(IDCANCEL);
            },
            IDD_TEAM_SETUP);
        ui.Click(IDC_SETUP_EDIT);
        QVERIFY(asked);
        QVERIFY(setupOpened);
        QVERIFY(m_boxes.boxes.empty());
    }
};

QTEST_MAIN(PasswordTest)
#include "tst_PasswordDlg.moc"
