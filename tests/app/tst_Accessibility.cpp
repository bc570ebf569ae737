// What a screen reader finds: every control of every dialog has a name, read from the label a sighted user
// reads it by.
#include "app/ImportMembersDlg.h"
#include "app/ViewHost.h"
#include "chart/CycloraView.h"
#include "framework/Clock.h"
#include "framework/widgets/Dialog.h"
#include "model/Being.h"
#include "resources/DialogTemplates.h"
#include "resources/MenuTable.h"
#include "resources/Resource.h"
#include "tests/app/AppTestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

// The roles of things a user can act on or read; each needs a name.
bool NeedsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::SpinBox:
    case QAccessible::PageTabList:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Grouping:
        return true;
    default:
        return false;
    }
}

// "role 'path'" of every control below iface that needs a name and has none.
void CollectUnnamed(QAccessibleInterface* iface, const QString& path, QStringList& unnamed)
{
    if (!iface || iface->state().invisible)
        return;
    const QString name = iface->text(QAccessible::Name);
    const QString here = path + QLatin1Char('/') + QString::number(int(iface->role()), 16);
    // A group box without a title is only a frame, and a tab row is named by its current tab; with nothing
    // inside either there is nothing to read. A row of dialog buttons is a frame around buttons named each
    // (a panel to the desktop's screen reader).
    const auto* tabs = qobject_cast<QTabBar*>(iface->object());
    const bool empty = (iface->role() == QAccessible::Grouping && iface->childCount() == 0) || (tabs && !tabs->count());
    const bool buttonRow = qobject_cast<QDialogButtonBox*>(iface->object()) != nullptr;
    if (NeedsName(iface->role()) && name.trimmed().isEmpty() && !empty && !buttonRow)
        unnamed << here;
    for (int i = 0; i < iface->childCount(); ++i)
        CollectUnnamed(iface->child(i), here, unnamed);
}

QStringList UnnamedControls(QWidget* window)
{
    QStringList unnamed;
    CollectUnnamed(QAccessible::queryAccessibleInterface(window), QString(), unnamed);
    return unnamed;
}

QString NameOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The label a reader announces with a box: on this desktop a box's name is its value, and the label is told
// through the box's relation to it.
QString LabelOf(QWidget* widget)
{
    const auto labels = QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
}

} // namespace

class TestAccessibility : public QObject, private CAppTestSession {
    Q_OBJECT

private slots:
    void cleanup()
    {
        EndSession();
        AfxSetToday(std::nullopt);
    }

    // Menus, toolbar buttons and the chart itself all have names.
    void everyMainWindowControlHasAName()
    {
        QVERIFY(StartSession());
        QCOMPARE(UnnamedControls(&m_app->Frame()).join(u' '), QString());
    }

    // Every command of the toolbar is in a menu or on a key, and the date keys move the chart as their
    // buttons do.
    void keyboardReachesEveryCommand()
    {
        QSet<UINT> reachable;
        for (const CPopupDef& popup : MainMenu())
            for (const CMenuItemDef& item : popup.items)
                reachable.insert(item.id);
        for (auto table : {MainAccelerators(), NavigationKeys()})
            for (const CAccelDef& accel : table)
                reachable.insert(accel.id);
        QStringList unreachable;
        for (const CToolButtonDef& button : MainToolbar())
            if (button.id != ID_SEPARATOR && !reachable.contains(button.id))
                unreachable << QString::number(button.id);
        QCOMPARE(unreachable.join(u' '), QString());

        AfxSetToday(CLocalDate{2026, 12, 22});
        QVERIFY(StartSession());
        CMainFrame& frame = m_app->Frame();
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        const auto start = [&] {
            const CCycloraView* view = frame.GetActiveView();
            return QDate(view->m_nStartYear, view->m_nStartMonth, view->m_nStartDay);
        };
        QTest::keyClick(&frame, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(start(), QDate(2026, 12, 17));
        QTest::keyClick(&frame, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(start(), QDate(2027, 1, 17));
        QTest::keyClick(&frame, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(start(), QDate(2026, 1, 17));
    }

    // The chart tells who is on it, its dates and today's values, and tells anew when it moves.
    void theChartDescribesWhatItShows()
    {
        AfxSetToday(CLocalDate{2026, 12, 22});
        QVERIFY(StartSession());
        auto anna = std::make_unique<CBeing>();
        anna->m_strName = QStringLiteral("Anna");
        anna->m_nBirthMonth = 7;
        anna->m_nBirthDay = 4;
        anna->m_nBirthYear = 1970;
        m_app->Doc().m_memberList.AddTail(std::move(anna));
        m_app->Frame().OnCommand(ID_TODAY);
        QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(m_app->Frame().GetViewHost());
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QString("Biorhythm chart"));
        const QString before = chart->text(QAccessible::Description);
        QVERIFY2(before.contains("17 Dec 2026 to 24 Jan 2027"), qPrintable(before));
        QVERIFY2(before.contains("Anna: physical "), qPrintable(before));
        QVERIFY2(before.contains("intuitive "), qPrintable(before));
        QVERIFY2(!before.contains("critical days:"), qPrintable(before));
        m_app->Frame().GetActiveView()->m_bShowCritical = 1;
        const QString marked = chart->text(QAccessible::Description);
        QVERIFY2(marked.contains("Anna's critical days: "), qPrintable(marked));
        m_app->Frame().OnCommand(ID_MONTH_FORWARD);
        QVERIFY(chart->text(QAccessible::Description) != marked);
    }

    void everyDialogControlHasAName_data()
    {
        QTest::addColumn<const CDialogTemplate*>("dialogTemplate");
        // clang-format off
        QTest::newRow("About") << &g_tmplAboutBox;
        QTest::newRow("Password") << &g_tmplPassword;
        QTest::newRow("Team members") << &g_tmplTeamMembers;
        QTest::newRow("Team Setup") << &g_tmplTeamSetup;
        QTest::newRow("Display Members") << &g_tmplDisplayMembers;
        QTest::newRow("Hints") << &g_tmplHints;
        QTest::newRow("Team Compatibility") << &g_tmplCompatibility;
        QTest::newRow("Best Days") << &g_tmplBestDays;
        // clang-format on
    }
    void everyDialogControlHasAName()
    {
        QFETCH(const CDialogTemplate*, dialogTemplate);
        CDialog dialog(*dialogTemplate);
        QVERIFY(dialog.Create());
        QCOMPARE(UnnamedControls(dialog.GetWidget()).join(u' '), QString());
    }

    // The import preview is laid out by Qt rather than from a template: its table is named by the line above
    // it, and its boxes are labelled by the texts beside them.
    void theImportPreviewNamesEveryControl()
    {
        QVERIFY(StartSession());
        Contacts::CContactsFile file;
        QVERIFY(Contacts::ReadContacts("Name,Birthday\nAnna,1990-05-17\nBen,\n", file));
        CImportMembersDlg dialog(m_app->Doc(), file, QStringLiteral("club.csv"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(UnnamedControls(&dialog).join(u' '), QString());
        QCOMPARE(NameOf(dialog.Table()), QString("People found in club.csv:"));
        QCOMPARE(LabelOf(dialog.NameColumn()), QString("Name column:"));
        QCOMPARE(LabelOf(dialog.FamilyColumn()), QString("Family name column:"));
        QCOMPARE(LabelOf(dialog.BirthdayColumn()), QString("Birthday column:"));
        QCOMPARE(LabelOf(dialog.DateOrderBox()), QString("Date order:"));
        QCOMPARE(NameOf(dialog.ImportButton()), QString("Import"));
    }

    // The names a reader announces for the fields, as a sighted user reads them off the labels.
    void fieldsAreNamedAfterTheirLabels_data()
    {
        QTest::addColumn<const CDialogTemplate*>("dialogTemplate");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("label above") << &g_tmplTeamMembers << int(IDC_BIRTH_MONTH) << "Month";
        QTest::newRow("grid: row and column") << &g_tmplTeamMembers << int(IDC_PHYSICAL_PERIOD) << "Physical, Cycle";
        QTest::newRow("grid: a lower row") << &g_tmplTeamMembers << int(IDC_INTUITIVE_PHASE) << "Intuitive, Bios(+ / _)";
        QTest::newRow("grid under its label") << &g_tmplCompatibility << int(IDC_COMPAT_GRID) << "Compatibility of the shown members, 100 in step, 0 opposite:";
        QTest::newRow("greyed range hint skipped") << &g_tmplTeamSetup << int(IDC_MENSTRUAL_CYCLE) << "Menstrual cycle";
        QTest::newRow("long label on the left") << &g_tmplPassword << int(IDC_PASSWORD_ENTRY) << "Please enter pasword up to 8 characters";
        QTest::newRow("second of a column") << &g_tmplPassword << int(IDC_PASSWORD_VERIFY) << "Verify";
        QTest::newRow("no label: the caption") << &g_tmplDisplayMembers << int(IDC_MEMBER_LIST) << "Display Members";
        // clang-format on
    }
    void fieldsAreNamedAfterTheirLabels()
    {
        QFETCH(const CDialogTemplate*, dialogTemplate);
        QFETCH(int, id);
        QFETCH(QString, name);
        CDialog dialog(*dialogTemplate);
        QVERIFY(dialog.Create());
        QCOMPARE(NameOf(dialog.GetDlgItem(id)->GetWidget()), name);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
