// The Best Days dialog: the ten best days of the range for the cycles ticked, found again on every change.
#include "commands/dialogs/BestDaysDlg.h"

#include "chart/CycloraView.h"
#include "commands/dialogs/DateText.h"
#include "model/CycloraDoc.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <QLocale>
#include <array>
#include <functional>

namespace {

// The weekday beside a listed day, as the locale abbreviates it.
QString WeekdayName(int weekday) // 1 Sunday .. 7 Saturday
{
    // Qt counts weekdays from Monday 1 to Sunday 7, so Sunday moves from 1 to 7 and the others go
    // down by one: Monday 2 becomes 1, Saturday 7 becomes 6.
    return QLocale().dayName(weekday == 1 ? 7 : weekday - 1, QLocale::ShortFormat);
}

// Pairs a check box with the cycle it stands for. Setting the first ticks and reading them back
// both go through this pairing, so the two cannot disagree.
struct CCycleBox {
    int id;
    int cycle;
};
// A cycle added here also needs a BN_CLICKED entry in kMessageMap, or ticking it would not refresh
// the list, and a place in LayOut.
constexpr std::array<CCycleBox, 4> kCycleBoxes = {{{IDC_BEST_PHYSICAL, Cycles::Physical},
                                                   {IDC_BEST_EMOTIONAL, Cycles::Emotional},
                                                   {IDC_BEST_INTELLECTUAL, Cycles::Intellectual},
                                                   {IDC_BEST_INTUITIVE, Cycles::Intuitive}}};

// The context must match the one in the QT_TRANSLATE_NOOP marks around the texts passed in, or
// their translations are not found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CBestDaysDlg", text);
}

// Enter on a listed day does what a double-click does, instead of closing the dialog.
class CEnterFilter : public QObject {
public:
    CEnterFilter(QObject* parent, std::function<void()> enter) : QObject(parent), m_enter(std::move(enter)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter; returning
            // true stops the event before the list or the dialog sees it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_enter();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_enter;
};

} // namespace

QString CBestDaysDlg::EmptyText(BestDays::EmptyReason reason)
{
    return BestDays::EmptyText(reason);
}

// isHidden tells whether the label itself was hidden, so the text can be read even while the
// dialog's window is not on screen, where isVisible would be false. The label is null if LayOut
// gave up early.
QString CBestDaysDlg::Explanation() const
{
    return m_pExplanation && !m_pExplanation->isHidden() ? m_pExplanation->text() : QString();
}

const CNotifyMapEntry<CBestDaysDlg> CBestDaysDlg::kMessageMap[] = {
    NotifyEntry(EN_CHANGE, IDC_BEST_FROM, &CBestDaysDlg::OnChangeRange),
    NotifyEntry(EN_CHANGE, IDC_BEST_TO, &CBestDaysDlg::OnChangeRange),
    NotifyEntry(BN_CLICKED, IDC_BEST_PHYSICAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_EMOTIONAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_INTELLECTUAL, &CBestDaysDlg::OnCycle),
    NotifyEntry(BN_CLICKED, IDC_BEST_INTUITIVE, &CBestDaysDlg::OnCycle),
    NotifyEntry(LBN_DBLCLK, IDC_BEST_LIST, &CBestDaysDlg::OnDblclkDays),
};

CBestDaysDlg::CBestDaysDlg() : CDialog(g_tmplBestDays) {}

CBestDaysDlg::~CBestDaysDlg() = default;

void CBestDaysDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_BEST_FROM, m_editFrom);
    DDX_Control(pDX, IDC_BEST_TO, m_editTo);
    DDX_Control(pDX, IDC_BEST_LIST, m_listDays);
}

// The order matters: LayOut creates the explanation label and the show button, which FillList
// updates only if they exist, and the closing FillList works on the ticks set just before.
bool CBestDaysDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const Cycles::CCycleSet defaults = BestDays::DefaultCycles();
    for (const CCycleBox& box : kCycleBoxes)
        CheckDlgButton(box.id, (defaults & Cycles::Bit(box.cycle)) ? 1 : 0);
    LayOut();
    m_editFrom.SetWindowText(DateText::Format(m_from));
    m_editTo.SetWindowText(DateText::Format(m_to));
    FillList();
    return true;
}

// The template's controls in rows that follow the window: the range, the cycles, the list (which takes what
// room there is), why it is empty, and the buttons.
void CBestDaysDlg::LayOut()
{
    QWidget* window = GetWidget();
    const auto widget = [this](int id) { return GetDlgItem(id)->GetWidget(); };
    // The labels are told apart by position alone: 0 and 1 stand before the two dates, 2 above the
    // list. The search runs before the heading and explanation labels are created, so these do not
    // shift the indexes.
    QList<QLabel*> labels = window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    auto* group = window->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* list = qobject_cast<QListWidget*>(widget(IDC_BEST_LIST));
    // Without the expected controls nothing is rearranged, and m_pExplanation and m_pShow are not
    // created here; the code using them tests for null.
    if (labels.size() < 3 || !group || !list)
        return;
    auto* rows = new QVBoxLayout;
    auto* range = new QHBoxLayout;
    range->addWidget(labels[0]);
    range->addWidget(widget(IDC_BEST_FROM), 1);
    range->addSpacing(12);
    range->addWidget(labels[1]);
    range->addWidget(widget(IDC_BEST_TO), 1);
    rows->addLayout(range);
    auto* cycles = new QGridLayout(group);
    // The top margin is one text line plus 4 pixels, which keeps the boxes below the group's
    // title.
    cycles->setContentsMargins(8, group->fontMetrics().height() + 4, 8, 6);
    cycles->addWidget(widget(IDC_BEST_PHYSICAL), 0, 0);
    cycles->addWidget(widget(IDC_BEST_EMOTIONAL), 0, 1);
    cycles->addWidget(widget(IDC_BEST_INTELLECTUAL), 1, 0);
    cycles->addWidget(widget(IDC_BEST_INTUITIVE), 1, 1);
    rows->addWidget(group);
    labels[2]->setWordWrap(true);
    rows->addWidget(labels[2]);
    // The tab in the translatable text becomes the same four blanks that FillList puts between a
    // date and its score.
    auto* heading =
        new QLabel(Tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "Day\tScore")).replace(u'\t', QStringLiteral("    ")), window);
    heading->setObjectName(QStringLiteral("scoreHeading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    rows->addWidget(heading);
    list->setMinimumHeight(8 * list->fontMetrics().height());
    rows->addWidget(list, 1);
    m_pExplanation = new QLabel(window);
    m_pExplanation->setWordWrap(true);
    m_pExplanation->setObjectName(QStringLiteral("emptyReason"));
    m_pExplanation->hide();
    rows->addWidget(m_pExplanation);
    auto* buttons = new QHBoxLayout;
    m_pShow = new QPushButton(Tr(QT_TRANSLATE_NOOP("CBestDaysDlg", "&Show on Chart")), window);
    // A push button in a Qt dialog is auto-default unless told otherwise, and could then take the
    // Enter key.
    m_pShow->setAutoDefault(false);
    QObject::connect(m_pShow, &QPushButton::clicked, window, [this] { OnDblclkDays(); });
    buttons->addWidget(m_pShow);
    buttons->addStretch(1);
    buttons->addWidget(widget(IDC_OK));
    rows->addLayout(buttons);
    // The list is the filter's parent, so the filter is deleted along with it.
    list->installEventFilter(new CEnterFilter(list, [this] { OnDblclkDays(); }));
    UseLayout(rows, QStringLiteral("BestDays"));
    // Tab follows the rows, the new button in its place before Close.
    QWidget::setTabOrder(list, m_pShow);
    QWidget::setTabOrder(m_pShow, widget(IDC_OK));
}

bool CBestDaysDlg::OnNotify(UINT code, int id, NMHDR* pNMHDR, LRESULT* pResult)
{
    return DispatchNotify(this, kMessageMap, code, id, pNMHDR, pResult) || CDialog::OnNotify(code, id, pNMHDR, pResult);
}

// Builds a bit set with one bit for each ticked box; with none ticked it is 0, which FillList
// still passes on.
Cycles::CCycleSet CBestDaysDlg::ChosenCycles() const
{
    Cycles::CCycleSet cycles = 0;
    for (const CCycleBox& box : kCycleBoxes) {
        if (IsDlgButtonChecked(box.id))
            cycles |= Cycles::Bit(box.cycle);
    }
    return cycles;
}

// m_from and m_to change together and only when both texts parse, so a half-typed date leaves the
// last readable range in place while m_bRangeRead keeps it from being ranked.
void CBestDaysDlg::OnChangeRange()
{
    // Half-typed dates empty the list until the range reads again.
    const auto from = DateText::Parse(m_editFrom.GetWindowText());
    const auto to = DateText::Parse(m_editTo.GetWindowText());
    m_bRangeRead = from && to;
    if (m_bRangeRead) {
        m_from = *from;
        m_to = *to;
    }
    FillList();
}

void CBestDaysDlg::OnCycle()
{
    FillList();
}

// Ranks afresh and rebuilds the list from m_best in the same order, so that a row's index is also
// its index in m_best; OnDblclkDays depends on this, and sorting or adding rows in the list alone
// would make it show the wrong day.
void CBestDaysDlg::FillList()
{
    if (!m_listDays.GetWidget())
        return;
    m_best.clear();
    std::vector<const CBeing*> members;
    if (m_pView && m_pView->GetDocument())
        members = Cycles::ShownMembers(*m_pView->GetDocument());
    // A result from CheckRange that tests true means the range is refused; m_best then stays empty
    // and the explanation below is asked for the reason.
    if (m_bRangeRead && !Cycles::CheckRange(m_from, m_to))
        m_best = BestDays::Rank(members, m_from, m_to, ChosenCycles(), kListed);
    m_listDays.ResetContent();
    for (const BestDays::CBestDay& day : m_best)
        m_listDays.AddString(WeekdayName(Cycles::Weekday(day.date)) + QLatin1Char(' ') + DateText::Format(day.date) +
                             QStringLiteral("    ") + DateText::Score(day.score));
    if (m_pExplanation) {
        // A half-typed date says nothing yet; a range that reads and holds no day says why.
        const bool explain = m_best.empty() && m_bRangeRead;
        m_pExplanation->setText(explain ? EmptyText(BestDays::WhyEmpty(members, m_from, m_to, ChosenCycles()))
                                        : QString());
        m_pExplanation->setVisible(explain);
    }
    if (m_pShow)
        m_pShow->setEnabled(!m_best.empty());
}

// Serves the double-click, the Enter key and the show button alike, and leaves the dialog open so
// that another day can be tried.
void CBestDaysDlg::OnDblclkDays()
{
    const int index = m_listDays.GetCurSel();
    // Enter can arrive with no row selected or an empty list; the negative index is ruled out
    // before the cast, which would turn it into a huge unsigned number.
    if (!m_pView || index < 0 || static_cast<size_t>(index) >= m_best.size())
        return;
    m_pView->ShowReferenceDay(m_best[static_cast<size_t>(index)].date);
    m_pView->Invalidate(true);
}
