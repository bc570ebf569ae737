// The Team Compatibility dialog: a shaded matrix of the shown members that follows the cycle and date chosen.
#include "commands/dialogs/CompatibilityDlg.h"

#include "commands/dialogs/DateText.h"
#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"
#include "framework/widgets/ControlWidgets.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <cmath>

namespace {

// Darker with a higher score; the shading is by lightness alone, so it reads without telling colours apart.
COLORREF Shade(const std::optional<double>& score)
{
    if (!score)
        return RGB(225, 225, 225);
    const int fade = static_cast<int>(std::lround(1.1 * *score));
    return RGB(255 - fade, 255, 255 - fade);
}

QString ScoreText(const std::optional<double>& score)
{
    return score ? DateText::Score(*score) : QString();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CCompatibilityDlg", text);
}

} // namespace

const CNotifyMapEntry<CCompatibilityDlg> CCompatibilityDlg::kMessageMap[] = {
    NotifyEntry(CBN_SELCHANGE, IDC_COMPAT_CYCLE, &CCompatibilityDlg::OnSelchangeCycle),
    NotifyEntry(EN_CHANGE, IDC_COMPAT_DATE, &CCompatibilityDlg::OnChangeDate),
    NotifyEntry(BN_CLICKED, IDC_COMPAT_COPY, &CCompatibilityDlg::OnCopy),
};

CCompatibilityDlg::CCompatibilityDlg() : CDialog(g_tmplCompatibility) {}

CCompatibilityDlg::~CCompatibilityDlg() = default;

void CCompatibilityDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_COMPAT_CYCLE, m_comboCycle);
    DDX_Control(pDX, IDC_COMPAT_DATE, m_editDate);
    DDX_Control(pDX, IDC_COMPAT_GRID, m_grid);
}

bool CCompatibilityDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pDoc)
        m_members = Cycles::ShownMembers(*m_pDoc);
    for (const Compatibility::CChoice& choice : Compatibility::kChoices)
        m_comboCycle.AddString(choice.Title());
    m_comboCycle.SetCurSel(0);
    m_comboCycle.Combo()->SetListOnly();
    LayOut();
    // Setting the text fills the grid through the change it reports.
    m_editDate.SetWindowText(DateText::Format(m_date));
    if (m_members.empty()) {
        ShowProblem(Tr(QT_TRANSLATE_NOOP("CCompatibilityDlg", "No members are shown.")));
        GetDlgItem(IDC_COMPAT_COPY)->EnableWindow(false);
    }
    return true;
}

// The template's controls in rows that follow the window, the grid taking what room there is.
void CCompatibilityDlg::LayOut()
{
    QWidget* window = GetWidget();
    const auto widget = [this](int id) { return GetDlgItem(id)->GetWidget(); };
    const QList<QLabel*> labels = window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    if (labels.size() < 3)
        return;
    auto* rows = new QVBoxLayout;
    auto* choice = new QHBoxLayout;
    choice->addWidget(labels[0]);
    choice->addWidget(widget(IDC_COMPAT_CYCLE), 1);
    choice->addSpacing(12);
    choice->addWidget(labels[1]);
    choice->addWidget(widget(IDC_COMPAT_DATE), 1);
    rows->addLayout(choice);
    labels[2]->setWordWrap(true);
    rows->addWidget(labels[2]);
    rows->addWidget(widget(IDC_COMPAT_GRID), 1);
    m_pProblem = new QLabel(window);
    m_pProblem->setObjectName(QStringLiteral("problem"));
    m_pProblem->setWordWrap(true);
    m_pProblem->hide();
    rows->addWidget(m_pProblem);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(widget(IDC_COMPAT_COPY));
    buttons->addWidget(widget(IDC_OK));
    rows->addLayout(buttons);
    UseLayout(rows, QStringLiteral("TeamCompatibility"));
}

void CCompatibilityDlg::ShowProblem(const QString& problem)
{
    if (!m_pProblem)
        return;
    m_pProblem->setText(problem);
    m_pProblem->setVisible(!problem.isEmpty());
}

QString CCompatibilityDlg::Problem() const
{
    return m_pProblem && !m_pProblem->isHidden() ? m_pProblem->text() : QString();
}

bool CCompatibilityDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

void CCompatibilityDlg::OnSelchangeCycle()
{
    const int choice = m_comboCycle.GetCurSel();
    if (choice < 0 || static_cast<size_t>(choice) == m_nChoice)
        return;
    m_nChoice = static_cast<size_t>(choice);
    FillGrid();
}

void CCompatibilityDlg::OnChangeDate()
{
    // A date that does not read leaves the grid as it was, and says so: the field is marked and the line
    // under the grid tells which forms it takes.
    const auto date = DateText::Parse(m_editDate.GetWindowText());
    QWidget* field = m_editDate.GetWidget();
    field->setProperty("invalid", !date);
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : field->palette();
    if (!date) {
        // A red tint of the field's own background, which its text stays readable on, light or dark.
        const QColor base = palette.color(QPalette::Base);
        palette.setColor(QPalette::Base, QColor((base.red() * 3 + 255) / 4, base.green() * 3 / 4, base.blue() * 3 / 4));
    }
    field->setPalette(palette);
    if (!date) {
        ShowProblem(Tr(QT_TRANSLATE_NOOP("CCompatibilityDlg", "%1 is not a date: write it as %2 or %3. The grid "
                                                              "still shows %4."))
                        .arg(m_editDate.GetWindowText(), QStringLiteral("2026-12-22"), DateText::Format({2026, 12, 22}),
                             DateText::Format(m_date)));
        return;
    }
    ShowProblem(m_members.empty() ? Tr(QT_TRANSLATE_NOOP("CCompatibilityDlg", "No members are shown.")) : QString());
    m_date = *date;
    FillGrid();
}

void CCompatibilityDlg::OnCopy()
{
    AfxSetClipboardText(TabSeparated());
}

void CCompatibilityDlg::FillGrid()
{
    if (!m_grid.GetWidget())
        return;
    QStringList names;
    for (const CBeing* member : m_members)
        names << member->m_strName;
    const Compatibility::CMatrix matrix =
        Compatibility::Matrix(m_members, Compatibility::kChoices[m_nChoice].cycle, Cycles::DayNumber(m_date));
    m_grid.SetHeadings(names, names);
    for (int row = 0; row < matrix.Size(); ++row) {
        for (int column = 0; column < matrix.Size(); ++column) {
            const auto score = matrix.At(row, column);
            m_grid.SetCell(row, column, ScoreText(score), Shade(score));
        }
    }
}

QString CCompatibilityDlg::TabSeparated() const
{
    QStringList header{QString()};
    for (int column = 0; column < m_grid.GetColumnCount(); ++column)
        header << m_grid.GetColumnHeading(column);
    // Pasted among other tables, it tells what it holds.
    const QString title = Compatibility::kChoices[m_nChoice].Title() + QLatin1Char('\t') + DateText::Format(m_date);
    QStringList lines{title, header.join(QLatin1Char('\t'))};
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        QStringList cells{m_grid.GetRowHeading(row)};
        for (int column = 0; column < m_grid.GetColumnCount(); ++column)
            cells << m_grid.GetCellText(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
