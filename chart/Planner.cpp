// The planner's cells and team row read from the day reading, its colour scale, and its spoken description.
#include "chart/Planner.h"

#include "chart/CycloraView.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Planner {

namespace {

// Turns a list of members and a first date into a grid of stored day readings, and serves that
// grid as cells, colours and sentences. The constructor reads the days once and gathers the team's
// mean and critical count in the same pass; later lookups index into the stored arrays. ScaleStep
// turns a composite into a step and StepColor a step into a colour. Describe and DescribeCell work
// from the stored cells and never read a day again.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

struct CScaleEnds {
    COLORREF low;
    COLORREF high;
};
// 0 is a near white, so that an empty cell (before a birth) stays told apart from an even day.
constexpr COLORREF kScaleMiddle = RGB(247, 247, 247);
constexpr CScaleEnds kStandardScale = {RGB(215, 48, 39), RGB(26, 150, 65)};
constexpr CScaleEnds kColorBlindScale = {RGB(230, 97, 1), RGB(33, 102, 172)};

// Mixes one colour channel, t running from 0 to 1. Rounds to nearest: 247 to 215 at t = 0.1 is
// 243.8 and gives 244, where a plain cast would give 243.
int Mix(int from, int to, double t)
{
    return static_cast<int>(std::lround(from + (to - from) * t));
}

QString CycleNames(Cycles::CCycleSet critical)
{
    QStringList names;
    for (const int cycle : Cycles::kPrimaryCycles)
        if (critical & Cycles::Bit(cycle))
            names << Cycles::CycleName(cycle);
    return names.join(QStringLiteral(", "));
}

// +12, −7 with the minus sign, as the readout writes values.
QString Signed(double value)
{
    // The sign is judged after rounding, so that a small negative value that rounds to 0 is
    // written without a minus sign.
    const int rounded = Cycles::Rounded(value);
    if (rounded > 0)
        return QLatin1Char('+') + QString::number(rounded);
    if (rounded < 0)
        return QChar(0x2212) + QString::number(-rounded);
    return QStringLiteral("0");
}

// Nobody listens to more than a few dozen critical days read out.
constexpr int kMaxSpokenCritical = 40;

} // namespace

// The members are not owned: each pointer must be non-null and outlive the planner, since Member()
// dereferences it later.
CPlanner::CPlanner(std::vector<const CBeing*> members, const Cycles::CCalendarDate& first, int days,
                   Cycles::CCycleSet shown)
    : m_members(std::move(members)), m_first(first), m_nWeekday(Cycles::Weekday(first)),
      m_nDays(std::clamp(days, 1, kMaxDays))
{
    // A member's days lie side by side: row 2, day 5 of a 91-day planner is at 2 * 91 + 5 = 187.
    // StoredAt() computes the same index.
    m_cells.resize(m_members.size() * static_cast<size_t>(m_nDays));
    m_team.resize(static_cast<size_t>(m_nDays));
    std::vector<double> sums(static_cast<size_t>(m_nDays), 0.0);
    std::vector<int> counted(static_cast<size_t>(m_nDays), 0);
    const std::int64_t firstDay = Cycles::DayNumber(first);
    for (size_t row = 0; row < m_members.size(); ++row) {
        for (int day = 0; day < m_nDays; ++day) {
            const Cycles::CDayReading reading = Cycles::ReadDay(*m_members[row], firstDay + day, shown);
            const float composite =
                reading.composite ? static_cast<float>(*reading.composite) : std::numeric_limits<float>::quiet_NaN();
            // From the composite as it is kept, so that a cell is filled in the step that Cell() tells.
            const std::int8_t step = reading.composite ? static_cast<std::int8_t>(ScaleStep(composite)) : kNoStep;
            m_cells[row * m_nDays + day] = {composite, static_cast<std::uint8_t>(reading.critical), reading.born, step};
            if (reading.composite) {
                // Summed in double from the reading itself, not from the float kept in the cell.
                sums[static_cast<size_t>(day)] += *reading.composite;
                ++counted[static_cast<size_t>(day)];
            }
            if (reading.critical)
                ++m_team[static_cast<size_t>(day)].critical;
        }
    }
    // A day without any composite keeps an empty mean, which also avoids dividing by 0. Composites
    // of 40 and -10 beside a member with none give 30 / 2 = 15, not 30 / 3.
    for (int day = 0; day < m_nDays; ++day)
        if (counted[static_cast<size_t>(day)] > 0)
            m_team[static_cast<size_t>(day)].mean = sums[static_cast<size_t>(day)] / counted[static_cast<size_t>(day)];
}

CCell CPlanner::Cell(int row, int day) const
{
    const CStoredCell& stored = StoredAt(row, day);
    CCell cell;
    cell.born = stored.born;
    if (!std::isnan(stored.composite))
        cell.composite = stored.composite;
    cell.critical = stored.critical;
    return cell;
}

CPlanner CPlanner::OfView(const CCycloraView& view, int days)
{
    // A view without a document gives a planner of no rows that still has its days.
    const CCycloraDoc* doc = view.GetDocument();
    return CPlanner(doc ? Cycles::ShownMembers(*doc) : std::vector<const CBeing*>{}, view.FirstDay(), days,
                    Cycles::ShownCycles(view.m_bShowPhysical, view.m_bShowEmotional, view.m_bShowIntellectual,
                                        view.m_bShowIntuitive));
}

std::optional<int> CPlanner::DayOf(const Cycles::CCalendarDate& date) const
{
    // Compared in 64 bits and narrowed only once in range, so that a date far away cannot wrap
    // into a valid day.
    const std::int64_t day = Cycles::DayNumber(date) - Cycles::DayNumber(m_first);
    if (day < 0 || day >= m_nDays)
        return std::nullopt;
    return static_cast<int>(day);
}

int ScaleStep(double value)
{
    // NaN would fail the comparison below and reach the cast to int, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // Halves away from zero, as the readout rounds.
    const double steps = std::fabs(value) * kScaleSteps / 100 + 0.5;
    // Tested before the cast, so that huge or infinite values end at the last step. 34 gives 3.9
    // and step 3, 35 gives 4.0 and step 4, and -35 gives step -4.
    const int step = steps >= kScaleSteps ? kScaleSteps : static_cast<int>(steps);
    return value < 0 ? -step : step;
}

COLORREF ScaleColor(double value, bool colorBlind)
{
    return StepColor(ScaleStep(value), colorBlind);
}

COLORREF StepColor(int step, bool colorBlind)
{
    // The scale's colours, made once: a big planner asks for one per cell.
    using CScale = std::array<COLORREF, 2 * kScaleSteps + 1>;
    static const std::array<CScale, 2> scales = [] {
        std::array<CScale, 2> made{};
        for (int palette = 0; palette < 2; ++palette) {
            const CScaleEnds& ends = palette ? kColorBlindScale : kStandardScale;
            for (int step = -kScaleSteps; step <= kScaleSteps; ++step) {
                // Step 0 may take either end: its t is 0, which leaves the middle colour.
                const COLORREF end = step < 0 ? ends.low : ends.high;
                const double t = std::abs(step) / double(kScaleSteps);
                made[palette][step + kScaleSteps] = RGB(Mix(GetRValue(kScaleMiddle), GetRValue(end), t),
                                                        Mix(GetGValue(kScaleMiddle), GetGValue(end), t),
                                                        Mix(GetBValue(kScaleMiddle), GetBValue(end), t));
            }
        }
        return made;
    }();
    // Shifts -10 .. 10 to the indices 0 .. 20; a step beyond the scale takes the end colour.
    return scales[colorBlind ? 1 : 0][static_cast<size_t>(std::clamp(step, -kScaleSteps, kScaleSteps) + kScaleSteps)];
}

QString DateText(const Cycles::CCalendarDate& date)
{
    const QLocale locale;
    return QStringLiteral("%1 %2 %3")
        .arg(date.day)
        .arg(locale.monthName(std::clamp(date.month, 1, 12), QLocale::ShortFormat))
        .arg(date.year);
}

QString DescribeCell(const CPlanner& planner, int row, int day)
{
    if (row < 0 || row >= planner.Rows() || day < 0 || day >= planner.Days())
        return {};
    const CCell cell = planner.Cell(row, day);
    const QString who = planner.Member(row).m_strName;
    const QString date = DateText(planner.DateOf(day));
    if (!cell.born)
        return Tr(QT_TRANSLATE_NOOP("Planner", "%1, %2: not born yet")).arg(who, date);
    // Name, date and value go into one arg() call, which replaces them together: a name that
    // contains %2 is not itself filled in.
    QString text =
        cell.composite
            ? Tr(QT_TRANSLATE_NOOP("Planner", "%1, %2: composite %3")).arg(who, date, Signed(*cell.composite))
            : Tr(QT_TRANSLATE_NOOP("Planner", "%1, %2: no composite")).arg(who, date);
    if (cell.critical)
        text += QStringLiteral(", ") + Tr(QT_TRANSLATE_NOOP("Planner", "critical: %1")).arg(CycleNames(cell.critical));
    return text;
}

QString Describe(const CPlanner& planner)
{
    QStringList parts;
    parts << Tr(QT_TRANSLATE_NOOP("Planner", "Planner from %1 to %2, members shown: %3."))
                 .arg(DateText(planner.DateOf(0)), DateText(planner.DateOf(planner.Days() - 1)))
                 .arg(planner.Rows());
    std::optional<int> lowest;
    std::optional<int> highest;
    for (int day = 0; day < planner.Days(); ++day) {
        const std::optional<double>& mean = planner.Team(day).mean;
        if (!mean)
            continue;
        // Keeps the day, not the value, and only days with a mean get here, so the dereference
        // holds. The strict comparison leaves the earliest of equal days.
        if (!lowest || *mean < *planner.Team(*lowest).mean)
            lowest = day;
        if (!highest || *mean > *planner.Team(*highest).mean)
            highest = day;
    }
    if (lowest && highest)
        parts << Tr(QT_TRANSLATE_NOOP("Planner", "The team is lowest on %1 (%2) and highest on %3 (%4)."))
                     .arg(DateText(planner.DateOf(*lowest)), Signed(*planner.Team(*lowest).mean),
                          DateText(planner.DateOf(*highest)), Signed(*planner.Team(*highest).mean));
    QStringList critical;
    int total = 0;
    // Days on the outside, so that the critical days are read in date order, and by row within a
    // day.
    for (int day = 0; day < planner.Days(); ++day)
        for (int row = 0; row < planner.Rows(); ++row) {
            const CCell cell = planner.Cell(row, day);
            if (!cell.critical)
                continue;
            // The count runs on past the limit, since the rest is told as a number: of 45 critical
            // cells, 40 are read out and 5 reported as not read.
            if (++total <= kMaxSpokenCritical)
                critical << QStringLiteral("%1 %2 (%3)")
                                .arg(planner.Member(row).m_strName, DateText(planner.DateOf(day)),
                                     CycleNames(cell.critical));
        }
    if (total == 0)
        parts << Tr(QT_TRANSLATE_NOOP("Planner", "No critical days in the range."));
    else {
        parts << Tr(QT_TRANSLATE_NOOP("Planner", "Critical days: %1.")).arg(critical.join(QStringLiteral("; ")));
        if (total > kMaxSpokenCritical)
            parts << Tr(QT_TRANSLATE_NOOP("Planner", "Critical days not read: %1.")).arg(total - kMaxSpokenCritical);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace Planner
