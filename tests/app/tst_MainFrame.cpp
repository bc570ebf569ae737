// The main window as the user meets it: menus, keys, toolbar, status-bar prompts, size and caption.
#include "tests/app/AppTestSupport.h"
#include "tests/support/ModalDriver.h"

#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "resources/Resource.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

namespace {

// The visible entries of a menu: texts, "-" for separators.
QStringList MenuEntries(const QMenu* menu)
{
    // The texts keep their "&" and whatever follows the tab, so the comparisons cover the
    // underlined letters and the right-hand labels as well.
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return entries;
}

QMenu* Popup(CMainFrame& frame, const QString& title)
{
    // The title is matched with its "&", as in "&File". An unknown title gives null, which the
    // caller has to check.
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

} // namespace

// Every test, and every row of a test with a _data slot, runs in a session of its own, so toggles,
// settings and changed teams do not carry over to the next.
class TestMainFrame : public QObject, protected CAppTestSession {
    Q_OBJECT
private slots:
    void init() { QVERIFY(StartSession()); }
    void cleanup() { EndSession(); }

    void menusHoldTheItemsInOrder_data();
    void menusHoldTheItemsInOrder();
    void menuLabelsAreNoShortcuts();
    void keysReachOnlyTheirCommands();
    void desktopKeysQuitAndOpenTheHints();
    void toolbarButtonsInOrder();
    void statusBarShowsPrompts_data();
    void statusBarShowsPrompts();
    void statusBarPanes();
    void newWindowSizeAndCaption();
    void windowReopensWhereItWasLeft();
    void toolbarAndStatusBarToggle();
    void viewScrollsOnlyInNormalView();
    void aboutBoxShowsNameVersionLicenceAndHomePage();
    void everyMenuItemReachesAHandler();
    void dialogCommandsReachTheirTargets_data();
    void dialogCommandsReachTheirTargets();
    void openDialogShowsItsColumnsWhole();
    void allFilesShowsEveryFile_data();
    void allFilesShowsEveryFile();
};

void TestMainFrame::menusHoldTheItemsInOrder_data()
{
    // QFETCH looks the columns up by name and type, so both must agree with what the test fetches.
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QStringList>("entries");
    // clang-format off
    QTest::newRow("File") << "&File" << QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "&Export Calendar...", "&Import Members...", "Export &Members...", "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"};
    // The part after the tab is plain text and is compared as written. It names keys such as
    // Cntr+T that menuLabelsAreNoShortcuts and keysReachOnlyTheirCommands show to do nothing.
    QTest::newRow("View") << "&View" << QStringList{"&Toolbar\tCntr+T", "&Status Bar", "Compare &Graphs\tCntr+C", "P&lanner", "-", "&Physical", "&Intellectual", "&Emotional", "I&ntuitive", "&Composite", "&Female", "Secondary C&ycles", "-", "Critical &Days", "Colour-&Blind Palette"};
    QTest::newRow("Setting") << "&Setting" << QStringList{"&Team Members\tCtr+T", "&Display Members\tCntr+D", "Team &Compatibility...", "&Best Days...", "&Reminders...", "-", "&Normal View\tCntr+N", "Pen &Width\tCntr+W", "&Stretch Composite\tCntr+S"};
    // The blank at the end of "Hi&nts " is part of the label and counts in the comparison.
    QTest::newRow("Help") << "&Help" << QStringList{"Hi&nts ", "&About Cyclora..."};
    // clang-format on
}

void TestMainFrame::menusHoldTheItemsInOrder()
{
    QFETCH(QString, popup);
    QFETCH(QStringList, entries);
    QStringList titles;
    for (const QAction* action : m_app->Frame().menuBar()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&View", "&Setting", "&Help"}));
    QMenu* menu = Popup(m_app->Frame(), popup);
    QVERIFY(menu);
    // Sent by hand so that whatever prepares the menu on opening runs without a popup on the
    // screen.
    emit menu->aboutToShow();
    QCOMPARE(MenuEntries(menu), entries);
}

void TestMainFrame::menuLabelsAreNoShortcuts()
{
    for (QAction* top : m_app->Frame().menuBar()->actions()) {
        // The keys belong to the separate accelerator actions checked below. If a menu action had
        // the same key too, Qt would find the shortcut ambiguous and trigger neither action
        // normally.
        for (const QAction* action : top->menu()->actions())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text()));
    }
    QStringList keys;
    for (const QAction* action : m_app->Frame().GetAcceleratorActions())
        keys << action->shortcut().toString();
    // Several commands have two keys, an older one beside the usual one, such as Ctrl+C and
    // Ctrl+Ins. The order of the table is checked too.
    QCOMPARE(keys, (QStringList{"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+P", "Ctrl+Z", "Alt+Backspace", "Ctrl+X",
                                "Shift+Del", "Ctrl+C", "Ctrl+Ins", "Ctrl+V", "Shift+Ins", "F6", "Shift+F6"}));
}

// Ctrl+S saves (for a new team: Save As asks for a name); Ctrl+N starts a new team; the letters that the
// menu's right-hand labels mention for other commands, and the keys of commands nobody handles, do nothing.
void TestMainFrame::keysReachOnlyTheirCommands()
{
    CMainFrame& frame = m_app->Frame();
    QStringList prompts;
    // Takes the place of the file dialog: it notes which dialog was asked for and with what
    // proposed name, and answers with no name.
    m_app->app->m_promptFileName = [&prompts](bool open, const QString& proposed) {
        prompts << (open ? QStringLiteral("open") : QStringLiteral("save ") + proposed);
        return QString();
    };
    frame.activateWindow();
    // Shortcuts are delivered to the active window, so without this wait the keys could go nowhere
    // and the checks for "nothing happened" would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    CCycloraView* view = frame.GetActiveView();
    // The state that the labelled keys would change if they worked, kept to compare with after the
    // key presses.
    const int unitY = view->m_nUnitY;
    const int pen = view->m_nPenWidth;
    const BOOL stretch = view->m_bStretchComposite;
    const BOOL compare = view->m_bCompare;
    // T, D, W and C stand in the menu labels; X, V and Z are in the accelerator table but have no
    // handler here. Ctrl+S and Ctrl+N also appear as labels of view commands, but they belong to
    // Save and New and are tested further down.
    for (Qt::Key key : {Qt::Key_T, Qt::Key_D, Qt::Key_W, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z})
        QTest::keyClick(&frame, key, Qt::ControlModifier);
    QTest::keyClick(&frame, Qt::Key_F6);
    QCOMPARE(view->m_nUnitY, unitY);
    QCOMPARE(view->m_nPenWidth, pen);
    QCOMPARE(view->m_bStretchComposite, stretch);
    QCOMPARE(view->m_bCompare, compare);
    QVERIFY(prompts.isEmpty());
    QVERIFY(m_boxes->boxes.empty());

    QTest::keyClick(&frame, Qt::Key_S, Qt::ControlModifier);
    // The team has no file yet, so Save asks for a name and proposes one made from the title.
    QCOMPARE(prompts, QStringList{"save Untitled.zyk"});
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(prompts.last(), QStringLiteral("open"));

    // The mark gives New a reason to ask about saving.
    m_app->Doc().SetModifiedFlag(true);
    // The answer has to be queued before the key is pressed, because the box takes it while the
    // key press is still being handled.
    m_boxes->answers.push_back(IDCANCEL);
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier);
    // A wrong count ends the test here, before the next line reaches into the list.
    QCOMPARE(m_boxes->boxes.size(), size_t(1));
    QCOMPARE(m_boxes->boxes[0].text, QStringLiteral("Save changes to Untitled?"));
}

// Ctrl+Q and F1, free in the accelerator table, do what desktops use them for: quit (asking to save first)
// and show the hints.
void TestMainFrame::desktopKeysQuitAndOpenTheHints()
{
    CMainFrame& frame = m_app->Frame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    m_app->Doc().SetModifiedFlag(true);
    // Cancel in the box for saving must stop the quitting, which is why the window is still
    // expected to be visible afterwards.
    m_boxes->answers.push_back(IDCANCEL);
    QTest::keyClick(&frame, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(m_boxes->Texts(), QStringList{"Save changes to Untitled?"});
    QVERIFY(frame.isVisible());

    UINT opened = 0;
    // Set up before F1 is pressed: the key click does not return until the dialog has ended. If no
    // dialog comes, opened stays 0 and the comparison fails.
    WhenModalOpens([&opened](CDialog& dialog) {
        opened = dialog.GetTemplate().id;
        dialog.EndDialog(IDCANCEL);
    });
    QTest::keyClick(&frame, Qt::Key_F1);
    QCOMPARE(opened, UINT(IDD_HINTS));
}

void TestMainFrame::toolbarButtonsInOrder()
{
    CMainFrame& frame = m_app->Frame();
    // Brings the buttons' enabled states up to date for the checks at the end of this test.
    frame.UpdateCommandUI();
    QStringList tips;
    for (const QAction* action : frame.GetToolBar()->actions()) {
        if (action->isSeparator()) {
            tips << QStringLiteral("-");
            continue;
        }
        // The tip is passed along so that a failure names the button without an icon.
        QVERIFY2(!action->icon().isNull(), qPrintable(action->toolTip()));
        tips << action->toolTip();
    }
    // The tips are compared letter for letter, with the doubled slashes and the blank after
    // "Compare".
    QCOMPARE(tips, (QStringList{"Open",
                                "Save",
                                "-",
                                "Copy",
                                "Print",
                                "-",
                                "Compare ",
                                "Size-to-fit On//Off",
                                "Pen Width",
                                "Composite Graph Size-to-fit On//Of",
                                "Display member On//Off",
                                "-",
                                "Year back",
                                "Month back",
                                "Today",
                                "Month forward",
                                "Year forward",
                                "-",
                                "About",
                                "-",
                                "Critical Days"}));
    // Copy has no handler in the main window, as its key shows in keysReachOnlyTheirCommands, so
    // its button is grey while the others can be used.
    QVERIFY(!frame.FindAction(ID_EDIT_COPY)->isEnabled());
    for (UINT id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, ID_COMPARE_GRAPHS, ID_NORMAL_VIEW, ID_TODAY})
        QVERIFY(frame.FindAction(id)->isEnabled());
}

void TestMainFrame::statusBarShowsPrompts_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("New") << int(ID_FILE_NEW) << "Create a new document";
    QTest::newRow("Exit") << int(ID_APP_EXIT) << "Quit the application; prompts to save documents";
    QTest::newRow("Critical Days") << int(ID_VIEW_CRITICAL_DAYS) << "Mark the critical days on the chart";
    QTest::newRow("Export Calendar") << int(ID_FILE_EXPORT_CALENDAR) << "Write the shown members' critical days into a calendar file";
    QTest::newRow("Import Members") << int(ID_FILE_IMPORT_MEMBERS) << "Add the people of an address book or a spreadsheet to the team";
    QTest::newRow("Intellectual") << int(ID_VIEW_INTELLECTUAL) << "Display Itellectual graph";
    // The blank at the end counts, as do the two blanks inside the text for Today.
    QTest::newRow("Normal View") << int(ID_NORMAL_VIEW) << "Toggle AutoStretch/Normal View ";
    QTest::newRow("Today") << int(ID_TODAY) << "Set  current date in view";
    QTest::newRow("Recent File") << int(ID_FILE_MRU_FILE1) << "Open this document";
    // A command without a prompt clears the pane while the pointer is on it; "Ready" must not stay
    // there.
    QTest::newRow("Hints") << int(ID_HELP_HINTS) << "";
    QTest::newRow("About") << int(ID_APP_ABOUT) << "";
    // clang-format on
}

// The prompt reaches the message pane the way a hovered menu item or button sends it, and "Ready" comes
// back when the pointer leaves.
void TestMainFrame::statusBarShowsPrompts()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    CMainFrame& frame = m_app->Frame();
    QAction* action = frame.FindAction(UINT(command));
    QVERIFY(action);
    // Sends the frame the same status tip event that Qt sends when the pointer enters a menu item,
    // so no pointer has to be moved.
    action->showStatusText(&frame);
    QCOMPARE(frame.GetStatusBar()->GetMessageText(), message);
    // Qt reports the end of hovering as a status tip with an empty text. The frame has to turn
    // that into "Ready" and not into an empty pane.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(&frame, &leave);
    QCOMPARE(frame.GetStatusBar()->GetMessageText(), QStringLiteral("Ready"));
}

void TestMainFrame::statusBarPanes()
{
    QStringList panes;
    for (const QLabel* pane : m_app->Frame().GetStatusBar()->GetIndicators())
        panes << pane->text();
    QCOMPARE(panes, (QStringList{"CAP", "NUM", "SCRL"}));
    QCOMPARE(m_app->Frame().GetStatusBar()->GetMessageText(), QStringLiteral("Ready"));
}

void TestMainFrame::newWindowSizeAndCaption()
{
    // The size of a window for which no geometry has been stored; windowReopensWhereItWasLeft
    // expects it again when a stored place cannot be used.
    QCOMPARE(m_app->Frame().size(), QSize(615, 460));
    QCOMPARE(m_app->Frame().windowTitle(), QStringLiteral("Untitled - Cyclora"));
}

// The next start opens the window as large and where the last one was closed; the settings hold nothing
// of it until a window has closed.
void TestMainFrame::windowReopensWhereItWasLeft()
{
    CMainFrame& frame = m_app->Frame();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QRect screen = frame.screen()->availableGeometry();
    // Measured from the corner of the usable screen area, so the place is valid whatever panels
    // the desktop has, and 700 by 500 differs from the 615 by 460 of a new window.
    const QRect chosen(screen.left() + 40, screen.top() + 30, 700, 500);
    frame.setGeometry(chosen);
    // The window system may apply a new geometry with a delay, so the comparison is repeated until
    // it holds or times out.
    QTRY_COMPARE(frame.geometry(), chosen);
    QVERIFY(!QSettings().contains(QStringLiteral("Window/Geometry")));
    // Closing is what stores the geometry; the line above has shown that moving and resizing alone
    // do not.
    QVERIFY(frame.close());
    m_boxes.reset();
    // The old application must be gone before the next one is built. The assignment below would
    // otherwise run make_unique first and have two of them alive for a moment.
    m_app.reset();
    m_app = std::make_unique<CStartedApp>();
    QVERIFY(m_app->started);
    QCOMPARE(m_app->Frame().geometry(), chosen);
    QVERIFY(!m_app->Frame().isMaximized());

    // Left on a screen that is gone, the window opens as a new one does.
    QSettings().setValue(QStringLiteral("Window/Geometry"), QRect(screen.right() + 5000, 0, 700, 500));
    // The setting was written before this restart, because the geometry is read while the new
    // application starts.
    m_app.reset();
    m_app = std::make_unique<CStartedApp>();
    QVERIFY(m_app->started);
    // The stored rectangle is 700 by 500 but begins 5000 pixels beyond the right edge, so its size
    // is dropped together with its position.
    QCOMPARE(m_app->Frame().size(), QSize(615, 460));
}

void TestMainFrame::toolbarAndStatusBarToggle()
{
    CMainFrame& frame = m_app->Frame();
    // The check marks are set by this update, so it has to come before the first look at them.
    frame.UpdateCommandUI();
    QVERIFY(frame.FindAction(ID_VIEW_TOOLBAR)->isChecked());
    frame.OnCommand(ID_VIEW_TOOLBAR);
    // The frame is not shown in this test, so isVisible would be false for the toolbar in any
    // case. isHidden tells whether it was hidden itself.
    QVERIFY(frame.GetToolBar()->isHidden());
    // No further UpdateCommandUI is called here: the command has to bring its own check mark up to
    // date.
    QVERIFY(!frame.FindAction(ID_VIEW_TOOLBAR)->isChecked());
    frame.OnCommand(ID_VIEW_STATUS_BAR);
    QVERIFY(frame.GetStatusBar()->isHidden());
    QVERIFY(!frame.FindAction(ID_VIEW_STATUS_BAR)->isChecked());
    frame.OnCommand(ID_VIEW_TOOLBAR);
    QVERIFY(!frame.GetToolBar()->isHidden());
    QVERIFY(frame.FindAction(ID_VIEW_TOOLBAR)->isChecked());
}

// Scaled to fit the chart fills the client area; in Normal View it is 100 units to the inch at the screen's
// resolution and the scroll bars reach the whole page.
void TestMainFrame::viewScrollsOnlyInNormalView()
{
    const QString team = m_folders->File(QStringLiteral("five.zyk"));
    // The test needs a document with members in it, so a team of five is written to disk and
    // opened like a user's file.
    QVERIFY(WriteTeam(team, {"A", "B", "C", "D", "E"}));
    QVERIFY(m_app->app->OpenDocumentFile(team));
    CViewHost& host = *m_app->Frame().GetViewHost();
    QCOMPARE(host.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A maximum of 0 means that there is nothing to scroll, as the page is scaled to the window.
    QCOMPARE(host.verticalScrollBar()->maximum(), 0);

    m_app->Frame().OnCommand(ID_NORMAL_VIEW);
    const QSize page = host.AbsolutePageSize();
    // The page for this team is 610 by 925 units. At 96 dots per inch that makes 585.6, rounded to
    // 586, by 888 pixels.
    QCOMPARE(page, QSize(qRound(610 * host.logicalDpiX() / 100.0), qRound(925 * host.logicalDpiY() / 100.0)));
    // Scrolled to the end, the last line of the page lies at the bottom of the viewport: a page of
    // 888 pixels in a viewport of 400 scrolls by up to 488.
    QCOMPARE(host.verticalScrollBar()->maximum(), page.height() - host.viewport()->height());
    // One page step moves a tenth of the page, in whole pixels: 888 / 10 gives 88.
    QCOMPARE(host.verticalScrollBar()->pageStep(), page.height() / 10);

    // The command is a toggle, so sending it again must bring back the fitted chart without
    // scrolling.
    m_app->Frame().OnCommand(ID_NORMAL_VIEW);
    QCOMPARE(host.verticalScrollBar()->maximum(), 0);
}

void TestMainFrame::aboutBoxShowsNameVersionLicenceAndHomePage()
{
    bool shown = false;
    // Set up before the command, which blocks until the box is closed. The checks run inside the
    // box's modal loop, and shown reports to the test that they got to the end.
    WhenModalOpens([&shown](CDialog& dialog) {
        QWidget* box = dialog.GetWidget();
        QCOMPARE(box->windowTitle(), QStringLiteral("About Cyclora"));
        QStringList texts;
        bool icon = false;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            texts << label->text();
            // One label with a picture is enough; the labels that hold text have a null pixmap.
            icon = icon || !label->pixmap().isNull();
        }
        QVERIFY(texts.contains(QStringLiteral("Cyclora Version 1.4")));
        QVERIFY(texts.contains(QStringLiteral("License " CYCLORA_LICENSE)));
        // The home page as people write it, and no stand-in mail address.
        QVERIFY(
            texts.contains(QStringLiteral(CYCLORA_HOMEPAGE).remove(QRegularExpression(QStringLiteral("^https?://")))));
        QVERIFY2(!texts.join(QLatin1Char('\n')).contains(QLatin1Char('@')), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(icon);
        auto* ok = DlgWidget<QPushButton>(dialog, IDC_OK);
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        shown = true;
        // Comes last because the click closes the box and lets the blocked command return.
        ok->click();
    });
    m_app->Frame().OnCommand(ID_APP_ABOUT);
    QVERIFY(shown);
}

// No command of the menus is disabled: each finds a handler along the route; only the placeholder of an
// empty recent-file list is greyed.
void TestMainFrame::everyMenuItemReachesAHandler()
{
    CMainFrame& frame = m_app->Frame();
    // Enabled states are worked out by this update, so without it the loop would judge old ones.
    frame.UpdateCommandUI();
    for (QAction* top : frame.menuBar()->actions()) {
        for (const QAction* action : top->menu()->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            // The first recent-file action stands in the menu as "Recent File" while the list is
            // empty.
            const bool placeholder = action == frame.GetRecentFileActions().front();
            // A new team shows nobody, so there is no calendar to export yet.
            const bool nothingToDo = action == frame.FindAction(ID_FILE_EXPORT_CALENDAR);
            // Checks both directions: an ordinary item such as Exit must be enabled, while the
            // placeholder and the calendar export must be disabled. An item in the wrong state
            // makes the two sides equal and fails.
            QVERIFY2(action->isEnabled() != (placeholder || nothingToDo), qPrintable(action->text()));
        }
    }
}

void TestMainFrame::dialogCommandsReachTheirTargets_data()
{
    QTest::addColumn<int>("command");
    // clang-format off
    QTest::newRow("Team Members, the document's") << int(ID_SETTING_TEAM_MEMBERS);
    // The row names tell who handles the command: the document, the view or the application.
    // Sending them all through the frame covers each part of the route.
    QTest::newRow("Display Members, the view's") << int(ID_DISPLAY_MEMBERS);
    QTest::newRow("Hints, the view's") << int(ID_HELP_HINTS);
    QTest::newRow("Team Compatibility, the view's") << int(ID_SETTING_COMPATIBILITY);
    QTest::newRow("Best Days, the view's") << int(ID_SETTING_BEST_DAYS);
    QTest::newRow("About, the application's") << int(ID_APP_ABOUT);
    // clang-format on
}

void TestMainFrame::dialogCommandsReachTheirTargets()
{
    QFETCH(int, command);
    bool opened = false;
    // Any dialog will do here, since the test is about the route and not the contents. It is
    // cancelled at once so that the command can return.
    WhenModalOpens([&opened](CDialog& dialog) {
        opened = true;
        dialog.EndDialog(IDCANCEL);
    });
    m_app->Frame().OnCommand(UINT(command));
    QVERIFY(opened);
}

// Name, size, type and date of every entry are readable without widening a column by hand.
void TestMainFrame::openDialogShowsItsColumnsWhole()
{
    const QString folder = m_folders->File(QStringLiteral("teams"));
    // mkpath also creates the "teams" folder itself, so it has to run before the team file is
    // written there.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/A folder with a rather long name of its own")));
    QVERIFY(WriteTeam(folder + QStringLiteral("/Family Schmidt-Oberhausen.zyk"), {"Ann", "Bob"}));
    const QString before = QDir::currentPath();
    // The open dialog starts in the current folder. That folder belongs to the whole process, so
    // the old one is put back as soon as the command returns, before a check can end the test.
    QDir::setCurrent(folder);
    QStringList cut;
    bool checked = false;
    const auto check = [&](QFileDialog* dialog, QTreeView* view) {
        const QModelIndex root = view->rootIndex();
        const QFontMetrics metrics = view->fontMetrics();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            for (int column = 0; column < view->header()->count(); ++column) {
                if (view->isColumnHidden(column))
                    continue;
                const QString text = view->model()->index(row, column, root).data().toString();
                // The name column also draws an icon, which takes its width and a gap of 4 pixels
                // from the text.
                const int icon = column == 0 ? view->iconSize().width() + 4 : 0;
                // Six more pixels are allowed for the cell's margins. A name 100 pixels wide
                // beside a 16 pixel icon needs 100 + 20 + 6 = 126 pixels; in a narrower column it
                // would be cut and is noted.
                if (metrics.horizontalAdvance(text) + icon + 6 > view->header()->sectionSize(column))
                    cut << text;
            }
        // Wide columns must not be bought with a dialog that reaches beyond the screen.
        QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
        checked = true;
        dialog->reject();
    };
    // Waits until the folder is read, then gives the columns a moment to follow.
    std::function<void(int)> poll = [&](int attemptsLeft) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        // The folder holds two entries, the long-named folder and the team file. Fewer rows mean
        // that the file system model is still reading.
        if (view && view->model()->rowCount(view->rootIndex()) == 2)
            QTimer::singleShot(100, [&, dialog, view] { check(dialog, view); });
        else if (attemptsLeft > 0)
            QTimer::singleShot(10, [&, attemptsLeft] { poll(attemptsLeft - 1); });
        else if (dialog)
            dialog->reject();
    };
    // Up to 300 further looks, 10 ms apart, give the dialog about three seconds. The lambdas may
    // hold references to local variables because the command below keeps this function on the
    // stack until the dialog closes.
    QTimer::singleShot(0, [&] { poll(300); });

    m_app->Frame().OnCommand(ID_FILE_OPEN);
    QDir::setCurrent(before);

    // Without this check the test would pass when the dialog was not examined at all, since the
    // list of cut texts would then be empty too.
    QVERIFY(checked);
    QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
}

void TestMainFrame::allFilesShowsEveryFile_data()
{
    // The index of the filter in the dialog's list. The expected names are in sorted order,
    // capitals before small letters, because the test sorts what it saw.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("team files") << 0 << QStringList{"team.zyk"};
    QTest::newRow("All Files, those without a dot too") << 1 << QStringList{"README", "notes.txt", "team.zyk"};
}

// "All Files (*.*)" keeps its text, but here a name needs no dot to be a file.
void TestMainFrame::allFilesShowsEveryFile()
{
    QFETCH(int, filter);
    QFETCH(QStringList, shown);
    const QString folder = m_folders->File(QStringLiteral("mixed"));
    QVERIFY(QDir().mkpath(folder));
    for (const char* name : {"README", "notes.txt", "team.zyk"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        // Opening for writing creates the file; its contents do not matter to the list.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    QStringList seen, filters;
    std::function<void(int)> poll = [&](int attemptsLeft) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        // Waits for the first rows under the dialog's own filter, which show that the folder has
        // been read, before the filter is changed.
        if (!view || view->model()->rowCount(view->rootIndex()) == 0) {
            if (attemptsLeft > 0)
                QTimer::singleShot(10, [&, attemptsLeft] { poll(attemptsLeft - 1); });
            else if (dialog)
                dialog->reject();
            return;
        }
        filters = dialog->nameFilters();
        dialog->selectNameFilter(filters.value(filter));
        // Setting the filter from code is not a choice by the user, so the signal for that choice
        // is sent by hand to reach whoever listens to it.
        emit dialog->filterSelected(filters.value(filter));
        // The list is filtered again with some delay, so the rows are read 100 ms later and the
        // dialog is closed after that.
        QTimer::singleShot(100, [&, dialog, view] {
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                seen << view->model()->index(row, 0, view->rootIndex()).data().toString();
            dialog->reject();
        });
    };
    QTimer::singleShot(0, [&] { poll(300); });
    m_app->Frame().OnCommand(ID_FILE_OPEN);
    QDir::setCurrent(before);
    // value gives an empty text when there is no second filter, so a dialog that did not open
    // fails this comparison instead of reading past the end of the list.
    QCOMPARE(filters.value(1), QStringLiteral("All Files (*.*)"));
    // The order of the rows is up to the dialog; sorting leaves just the question of which files
    // are shown.
    seen.sort();
    QCOMPARE(seen, shown);
}

QTEST_MAIN(TestMainFrame)
#include "tst_MainFrame.moc"
