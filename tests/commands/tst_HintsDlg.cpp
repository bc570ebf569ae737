// The Hints dialog driven by mouse and keys: the four tabs, the exact text of each, the text it opens with,
// and a text box that can be read and selected but not edited.
#include "chart/CycloraView.h"
#include "commands/ViewMessageMap.h"
#include "commands/dialogs/HintsDlg.h"
#include "framework/MessageService.h"
#include "resources/HintTexts.h"
#include "resources/Resource.h"
#include "resources/Translations.h"
#include "tests/support/ModalDriver.h"

#include <QApplication>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

namespace {

// What the first tab shows once it is chosen again. It differs from kStartText in a single place
// near the end, "menu items" against "menuitems", and the tests use that to tell which of the two
// texts is in the box.
const QString kGettingStarted = QStringLiteral(
    "\r\n"
    "  The program starts with a blank display.\r\n\r\n"
    "  If some entries were made and saved in previous sessions, an appropriate file should be opened by clicking "
    "on menu items 'File', 'Open' or by selecting it from the list of recent files: 'File',file name.   \r\n\r\n"
    "  To start a new group, which will be saved in a separate file later (by choosing 'File','Save' or "
    "'Save as') click on menu items 'Setting', 'Team Members'.");

// What the dialog shows when it opens, before a tab is chosen. Keep "menuitems" as one word: if
// the two constants became equal, choosingTheSelectedTabChangesNothing could no longer notice a
// reload.
const QString kStartText = QStringLiteral(
    "\r\n"
    "  The program starts with a blank display.\r\n\r\n"
    "  If some entries were made and saved in previous sessions, an appropriate file should be opened by clicking "
    "on menu items 'File', 'Open' or by selecting it from the list of recent files: 'File',file name.   \r\n\r\n"
    "  To start a new group, which will be saved in a separate file later (by choosing 'File','Save' or "
    "'Save as') click on menuitems 'Setting', 'Team Members'.");

// The text of tab 1. It is compared character by character, so the double spaces and the blanks
// before line ends are part of the expected value.
const QString kFeatures = QStringLiteral(
    "\r\n"
    "  The program can display and print Biorhythm (by month) for one or more persons  (family, sport team, task "
    "group, close friends, etc.). Entries for a group can be saved in a separate file. \r\n\r\n"
    "  A Composite graph is a sum of selected BIO-waves. Composite graphs can be compared for selected members (up "
    "to six) on the same coordinate grid. This is convenient to estimate their consistency: if phases of members' "
    "curves are close, then there is a chance that these people are compatible and can cooperate better at a given "
    "time.\r\n\r\n"
    "  For female members a menstrual cycle can be included (optionally protected by password).\r\n\r\n"
    "  Every BIO-cycle (Emotional, Intellectual, Physical, Intuitive, Female) can be individually tuned for every "
    "member by correcting period and phase of particular rhythm.");

// The text of tab 2. Runs of dots, blanks and tab characters line up the descriptions, so tidying
// them here would break the comparison.
const QString kSpecificCommands = QStringLiteral(
    "  Setting: \r\n"
    "               'Team Members'.......used to Add, Edit, and Delete team members \r\n\r\n"
    "               'Display Members'....starts Dialog Box to turn On/Off Graphs for\t\t\t\t    individual team "
    "member \r\n\r\n"
    "               'Normal View'......... toggles View between Resize-To-Fit and\t\t\t\t\t  Absolute View mode "
    "\r\n\r\n"
    "               'Pen Width'............toggles graphs line width \r\n\r\n"
    "               'Stretch Composite'..toggles Composite (Summary) Graph\t\t\tamplitude between Absolute and "
    "Resize-To-Fit mode");

// The text of tab 3. Besides being compared exactly, it serves textBoxIsReadOnlyAndWraps as a text
// long enough to need wrapping and a vertical scroll bar.
const QString kAboutBiorhythm = QStringLiteral(
    "Since the nineteenth century some studies began on certain life rhythms. Currently, the theory states that "
    "human activity goes through regular high and low periods, based upon four different cycles: \r\n\r\n"
    " - 38-Day Cycle for Intuitive \r\n"
    " - 33-Day Cycle for Intellectual Activity \r\n"
    " - 23-Day Cycle for Physical Strength And Endurance \r\n"
    " - 28-Day Cycle for Emotional Activity \r\n\r\n"
    "  Defenders of Biorhythm theory not only establish calendars for the high and low periods of our vitality, "
    "they also claim to be able to forecast critical dates upon which the individual, in a state of least "
    "resistance, will be exposed to greater risks than normally. There are different interpretations of graphs. "
    "One interpretation is that critical days are when a curve intersects the horizontal (time)  axis and high days "
    "are represented by portion of  the curve above the time axis. Another states that critical dates are at the "
    "points where the sine wave is changing direction (at highest and lowest points) and high days correspond to "
    "the positive (rising) portion of the curve.  In any case, if two or more curves change phase simultaneously, "
    "then particular care should be taken. \r\n"
    "  Need to be noticed that the amplitude of a sine wave represents relative, not absolute value. \r\n\r\n"
    "  For those who is looking for serious reading can look for listed books: \r\n"
    "  'Astrology, the Lunar Effect, and Biorhythm' in Pseudoscience and the Paranormal, Terence Hines \r\n"
    "  'Comprehensive review of biorhythm theory' in Psychological Reports, Terence M. Hines \r\n"
    "  'Biorhythms: Evaluating a Pseudoscience' in The Zetetic (Skeptical Inquirer), William Sims Bainbridge \r\n"
    "  'biorhythms' in The Skeptic's Dictionary, Robert Todd Carroll \r\n"
    "  'biorhythms' in An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi "
    "\r\n\r\n"
    "  More popular introduction can easily be found on the Internet by using any search engine and keyword "
    "'biorhythm'. There are plenty of sites with detailed explanations, sometimes duplicates each other.");

// Gives the Qt tab bar inside the wrapper, so that clicks and keys take the same path as a user's
// input.
QTabBar* Tabs(const CHintsDlg& dlg)
{
    return dlg.m_tabHints.TabBar();
}

// Null if the control's widget is not a QPlainTextEdit, so callers check it before use.
QPlainTextEdit* TextBox(const CHintsDlg& dlg)
{
    return qobject_cast<QPlainTextEdit*>(dlg.m_editText.GetWidget());
}

// tabRect is given in the tab bar's own coordinates, the ones mouseClick expects, so its centre
// needs no conversion.
void ClickTab(const CHintsDlg& dlg, int index)
{
    QTest::mouseClick(Tabs(dlg), Qt::LeftButton, {}, Tabs(dlg)->tabRect(index).center());
}

// The dialog as the Hints command opens it.
struct OpenHints {
    // The outcome of Create is kept in a field because a QVERIFY here would return from the
    // constructor alone and let the test run on. Each test therefore checks created first.
    OpenHints()
    {
        // The text has to be in the member before Create, which fills the box from it.
        dlg.m_strText = CHintsDlg::BuildStartText();
        created = dlg.Create();
    }
    CHintsDlg dlg;
    bool created = false;
};

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per row. The
// tabs are addressed by index throughout, so the order checked in tabsInOrder underlies the other
// tests.
class HintsDlgTest : public QObject {
    Q_OBJECT

private slots:
    void commandOpensOnGettingStartedWithTheStartText();
    void tabsInOrder();
    void choosingATabShowsItsText_data();
    void choosingATabShowsItsText();
    void arrowKeysChooseTabsToo();
    void pageKeysTurnThePages_data();
    void pageKeysTurnThePages();
    void addedPagesTellOfEveryAddedFeature_data();
    void addedPagesTellOfEveryAddedFeature();
    void choosingTheSelectedTabChangesNothing();
    void textBoxIsReadOnlyAndWraps();
};

// The one test that goes through the menu command instead of creating the dialog itself, and so
// shows that the command supplies the start text.
void HintsDlgTest::commandOpensOnGettingStartedWithTheStartText()
{
    // The view has neither document nor host: the help must open without them.
    CCycloraView view;
    // The script is registered before the command is sent, because the command does not return
    // until the dialog is closed.
    WhenModalOpens([](CDialog& dialog) {
        auto* dlg = dynamic_cast<CHintsDlg*>(&dialog);
        QVERIFY(dlg);
        QCOMPARE(dlg->GetWidget()->windowTitle(), QStringLiteral("Cyclora: Help"));
        QVERIFY(dlg->GetWidget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(Tabs(*dlg)->currentIndex(), 0);
        QCOMPARE(dlg->m_editText.GetWindowText(), kStartText);
        // Ends the modal dialog, which lets RouteViewCommand below return.
        QTest::keyClick(dlg->GetWidget(), Qt::Key_Escape);
    });
    QVERIFY(RouteViewCommand(&view, ID_HELP_HINTS, nullptr));
}

// Expects the English labels, so it relies on no translation being installed at that moment.
void HintsDlgTest::tabsInOrder()
{
    OpenHints open;
    QVERIFY(open.created);
    QCOMPARE(open.dlg.m_tabHints.GetItemCount(), 6);
    const QStringList labels{"Getting Started", "Features",      "Specific Commands",
                             "About Biorhythm", "More Features", "Planner"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(open.dlg.m_tabHints.GetItemText(i), labels[i]);
    QCOMPARE(open.dlg.m_tabHints.GetCurSel(), 0);
}

// The text expected is that of the last click; the earlier clicks are there to leave something
// behind that could spoil it.
void HintsDlgTest::choosingATabShowsItsText_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("Features") << QList<int>{1} << kFeatures;
    QTest::newRow("Specific Commands") << QList<int>{2} << kSpecificCommands;
    QTest::newRow("About Biorhythm") << QList<int>{3} << kAboutBiorhythm;
    // clang-format on
    // Back on the first tab the text has the other wording: "menu items".
    // clang-format off
    QTest::newRow("Features, then Getting Started") << QList<int>{1, 0} << kGettingStarted;
    // Visits tab 2 twice with the others in between, so a text that changed or grew on a second
    // visit would show.
    QTest::newRow("every tab, back to the third") << QList<int>{3, 2, 1, 0, 2} << kSpecificCommands;
    // clang-format on
}

void HintsDlgTest::choosingATabShowsItsText()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, text);
    OpenHints open;
    QVERIFY(open.created);

    for (int tab : clicks)
        ClickTab(open.dlg, tab);

    QCOMPARE(open.dlg.m_tabHints.GetCurSel(), clicks.back());
    QCOMPARE(open.dlg.m_editText.GetWindowText(), text);
    // The dialog's string must follow the box, not just the control's own text.
    QCOMPARE(open.dlg.m_strText, text);
}

// From tab 0, one Right reaches tab 1 and two more reach tab 3. The text must follow a selection
// made without the mouse.
void HintsDlgTest::arrowKeysChooseTabsToo()
{
    OpenHints open;
    QVERIFY(open.created);
    Tabs(open.dlg)->setFocus();

    QTest::keyClick(Tabs(open.dlg), Qt::Key_Right);
    QCOMPARE(open.dlg.m_editText.GetWindowText(), kFeatures);
    QTest::keyClick(Tabs(open.dlg), Qt::Key_Right);
    QTest::keyClick(Tabs(open.dlg), Qt::Key_Right);
    QCOMPARE(open.dlg.m_editText.GetWindowText(), kAboutBiorhythm);
}

// A click on the tab that is already selected is no change of selection, so the start text stays.
// Were the page loaded again, the box would hold kGettingStarted, with its "menu items".
void HintsDlgTest::choosingTheSelectedTabChangesNothing()
{
    OpenHints open;
    QVERIFY(open.created);

    ClickTab(open.dlg, 0);
    QCOMPARE(open.dlg.m_editText.GetWindowText(), kStartText);
}

void HintsDlgTest::textBoxIsReadOnlyAndWraps()
{
    OpenHints open;
    QVERIFY(open.created);
    // Chosen for its length: a short text would show no vertical scroll bar and the last check
    // would fail.
    ClickTab(open.dlg, 3);
    QPlainTextEdit* box = TextBox(open.dlg);
    QVERIFY(box);

    box->setFocus();
    // Typing tries to add text and Delete tries to remove it; the comparison after both must still
    // find the whole original.
    QTest::keyClicks(box, "typed");
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(open.dlg.m_editText.GetWindowText(), kAboutBiorhythm);

    // Readable and copyable: the text can be selected.
    box->selectAll();
    QVERIFY(box->textCursor().hasSelection());

    // The long paragraphs wrap at the right edge and scroll only vertically.
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A Qt widget counts as visible only if its window is shown too. The check on the vertical bar
    // therefore also proves that the horizontal one is not merely hidden along with the window.
    QVERIFY(!box->horizontalScrollBar()->isVisible());
    QVERIFY(box->verticalScrollBar()->isVisible());
}

// Wherever the focus is, Ctrl+Tab and Ctrl+PgDown turn to the next page and round, Ctrl+Shift+Tab and
// Ctrl+PgUp back; the text follows the page.
void HintsDlgTest::pageKeysTurnThePages_data()
{
    // Chooses which control has the focus at the start, as the text box and the tab bar would each
    // handle these keys differently by themselves.
    QTest::addColumn<QString>("focus");   // "text" or "tabs"
    QTest::addColumn<QList<int>>("keys"); // +1 Ctrl+Tab, +2 Ctrl+PgDown, -1 Ctrl+Shift+Tab, -2 Ctrl+PgUp
    QTest::addColumn<int>("page");
    QTest::newRow("Ctrl+Tab in the text") << "text" << QList<int>{1} << 1;
    QTest::newRow("Ctrl+PgDown on the tabs") << "tabs" << QList<int>{2, 2} << 2;
    // Six steps over six pages: 1, 2, 3, 4, 5 and back to 0.
    QTest::newRow("round from the last") << "text" << QList<int>{1, 1, 1, 1, 1, 1} << 0;
    // One step back from page 0 must land on 5, the last page, and not stay put.
    QTest::newRow("back from the first") << "text" << QList<int>{-1} << 5;
    QTest::newRow("Ctrl+PgUp") << "tabs" << QList<int>{2, 2, -2} << 1;
}
// Turns each code into a key press: the size picks the key pair, 1 for Tab and 2 for the page
// keys, and the sign picks the direction.
void HintsDlgTest::pageKeysTurnThePages()
{
    QFETCH(QString, focus);
    QFETCH(QList<int>, keys);
    QFETCH(int, page);
    OpenHints open;
    QVERIFY(open.created);
    open.dlg.GetWidget()->show();
    // The focus is set only after the window is on screen, since the keys below go to whichever
    // widget holds it.
    QVERIFY(QTest::qWaitForWindowExposed(open.dlg.GetWidget()));
    QWidget* target = focus == "text" ? open.dlg.m_editText.GetWidget() : open.dlg.m_tabHints.GetWidget();
    target->setFocus();
    for (int key : keys) {
        // Qt reports Shift+Tab as Key_Backtab, so the step back needs that key as well as the
        // Shift modifier.
        const Qt::Key k = std::abs(key) == 1 ? (key > 0 ? Qt::Key_Tab : Qt::Key_Backtab)
                                             : (key > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        // Only -1 takes Shift. PgUp and PgDown are different keys, so Ctrl alone is enough for 2
        // and -2.
        const Qt::KeyboardModifiers mods = key == -1 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        // Looked up afresh for each key, because turning a page may move the focus; a user's next
        // key would go to the new place as well.
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    QCOMPARE(open.dlg.m_tabHints.GetCurSel(), page);
    // Compared with BuildText because pages 4 and 5 have no constant here. After a full round,
    // page 0 must therefore show its BuildText wording, not the start text.
    QCOMPARE(open.dlg.m_editText.GetWindowText(), CHintsDlg::BuildText(page));
}

// The added pages name every feature the program has beyond the four pages of old, in every language: the
// planner on a page of its own.
void HintsDlgTest::addedPagesTellOfEveryAddedFeature_data()
{
    // The features are looked for in the English text only, while the kept strings must survive
    // translation unchanged, such as key names, a date or a list of numbers.
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QStringList>("kept"); // as they stand in every language
    QTest::newRow("More Features") << HINT_ADDED_TAB
                                   << QStringList{"Critical Days", "Day cursor",           "Team Compatibility",
                                                  "Best Days",     "Export Calendar",      "Secondary Cycles",
                                                  "Reminders",     "Colour-Blind Palette", "Ctrl+Tab",
                                                  "Ctrl+PgDown"}
                                   << QStringList{"Ctrl+Tab", "Ctrl+PgDown", "2026-12-22"};
    QTest::newRow("Planner") << HINT_PLANNER_TAB
                             << QStringList{"Planner (menu 'View')", "critical for one cycle", "Range", "Ctrl++",
                                            "'File', 'Print'"}
                             << QStringList{"4, 13, 26"};
}

// Needs no dialog, as BuildText is called on the class. It builds the English page first and then
// compares each translation with it.
void HintsDlgTest::addedPagesTellOfEveryAddedFeature()
{
    QFETCH(int, tab);
    QFETCH(QStringList, features);
    QFETCH(QStringList, kept);
    const QString text = CHintsDlg::BuildText(tab);
    // Checks one feature at a time so that the message names the one that is absent.
    for (const QString& feature : features)
        QVERIFY2(text.contains(feature), qPrintable(feature));
    for (const char* language : {"de_DE", "fr_FR"}) {
        QVERIFY(InstallTranslations(QLocale(language)));
        const QString translated = CHintsDlg::BuildText(tab);
        // English is restored before the checks. A failing QVERIFY2 leaves the function at once,
        // and a translation still installed would then upset the later tests that compare English
        // text.
        InstallTranslations(QLocale::c());
        // An untranslated page would come back equal to the English one, even though installing
        // the language succeeded.
        QVERIFY2(translated != text, language);
        // Catches a page that is translated in part: it differs from the English text but still
        // carries this English phrase.
        QVERIFY2(!translated.contains(QLatin1String("Planner (menu")), language);
        for (const QString& key : kept)
            QVERIFY2(translated.contains(key), language);
    }
}

// Creates the application object that widgets need and runs the slots in the order the class
// declares them. The .moc include that follows is required because the Q_OBJECT class is defined
// in a source file.
QTEST_MAIN(HintsDlgTest)
#include "tst_HintsDlg.moc"
