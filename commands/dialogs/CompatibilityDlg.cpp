// The Team Compatibility dialog: a shaded matrix of the shown members that follows the cycle and date chosen.
#include "commands/dialogs/CompatibilityDlg.h"

#include "commands/dialogs/DateText.h"
#include "cycles/Compatibility.h"
#include "cycles/DayReading.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QCoreApplication>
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
    return score ? QString::number(*score, 'f', 1) : QString();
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
    // Setting the text fills the grid through the change it reports.
    m_editDate.SetWindowText(DateText::Format(m_date));
    return true;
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
    // Half-typed dates leave the grid as it was.
    const auto date = DateText::Parse(m_editDate.GetWindowText());
    if (!date)
        return;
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
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (int row = 0; row < m_grid.GetRowCount(); ++row) {
        QStringList cells{m_grid.GetRowHeading(row)};
        for (int column = 0; column < m_grid.GetColumnCount(); ++column)
            cells << m_grid.GetCellText(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
