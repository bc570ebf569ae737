// The day readout of the chart: the day and members under a point, their shown cycles' values and critical
// days, written for the status bar and a tooltip.
#include "chart/DayReadout.h"

#include "chart/CycloraView.h"
#include "cycles/DayReading.h"
#include "framework/Language.h"
#include "model/Being.h"
#include "model/CycloraDoc.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>

namespace DayReadout {

namespace {

// Equals the stacked panel height in the drawing pass and the page layout. If they differed,
// MembersAt would name a member other than the one drawn under the pointer.
constexpr int kPanelHeight = 185;
// The drawing pass stops after the same number of compared members, so the readout lists no member
// without a curve.
constexpr int kMaxCompared = 6;

QString Tr(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the English text comes back.
    return QCoreApplication::translate("DayReadout", text);
}

QString WeekdayName(int weekday) // 1 Sunday .. 7 Saturday
{
    // The table holds only marked source texts. Tr translates at each call, so a change of
    // language takes effect although the array is static.
    static const std::array<const char*, 7> names = {
        QT_TRANSLATE_NOOP("DayReadout", "Sun"), QT_TRANSLATE_NOOP("DayReadout", "Mon"),
        QT_TRANSLATE_NOOP("DayReadout", "Tue"), QT_TRANSLATE_NOOP("DayReadout", "Wed"),
        QT_TRANSLATE_NOOP("DayReadout", "Thu"), QT_TRANSLATE_NOOP("DayReadout", "Fri"),
        QT_TRANSLATE_NOOP("DayReadout", "Sat")};
    // The weekday must be at least 1: a 0 would give index -1, which the cast turns into a huge
    // one.
    return Tr(names[static_cast<size_t>((weekday - 1) % 7)]);
}

QString MonthName(int month)
{
    static const std::array<const char*, 12> names = {
        QT_TRANSLATE_NOOP("DayReadout", "Jan"), QT_TRANSLATE_NOOP("DayReadout", "Feb"),
        QT_TRANSLATE_NOOP("DayReadout", "Mar"), QT_TRANSLATE_NOOP("DayReadout", "Apr"),
        QT_TRANSLATE_NOOP("DayReadout", "May"), QT_TRANSLATE_NOOP("DayReadout", "Jun"),
        QT_TRANSLATE_NOOP("DayReadout", "Jul"), QT_TRANSLATE_NOOP("DayReadout", "Aug"),
        QT_TRANSLATE_NOOP("DayReadout", "Sep"), QT_TRANSLATE_NOOP("DayReadout", "Oct"),
        QT_TRANSLATE_NOOP("DayReadout", "Nov"), QT_TRANSLATE_NOOP("DayReadout", "Dec")};
    // Unlike the weekday, the month is not wrapped, so it must be 1 to 12.
    return Tr(names[static_cast<size_t>(month - 1)]);
}

// +52, −10 with the minus sign, 0.
QString Signed(int value)
{
    if (value > 0)
        return QLatin1Char('+') + QString::number(value);
    if (value < 0)
        return QChar(0x2212) + QString::number(-value);
    return QStringLiteral("0");
}

QString CellText(const CCell& cell)
{
    QString text = CycleName(cell.cycle) + QLatin1Char(' ') + Signed(cell.value);
    if (cell.critical)
        text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("DayReadout", "(critical)"));
    return text;
}

QString NotBorn()
{
    return Tr(QT_TRANSLATE_NOOP("DayReadout", "not born yet"));
}

// "Tue 22 Dec 2026" where dates are written month first (C, POSIX, American English); elsewhere the day as
// the date locale writes it, its long form with the weekday and month shortened ("Di., 22. Dez. 2026",
// "mar. 22 déc. 2026", "Tue, 22 Dec 2026"). The weekday is the chart's, carried along its own calendar.
QString ReadoutDate(const Cycles::CCalendarDate& date, int weekday)
{
    const QLocale locale = DateLocale();
    const std::optional<QDate> gregorian = Cycles::ToQDate(date);
    // The fallback builds the text from the chart's own numbers, so it also serves dates that have
    // no QDate.
    if (WritesMonthFirst(locale) || !gregorian)
        return WeekdayName(weekday) + QLatin1Char(' ') + QString::number(date.day) + QLatin1Char(' ') +
               MonthName(date.month) + QLatin1Char(' ') + QString::number(date.year);
    QString format = locale.dateFormat(QLocale::LongFormat);
    // Only the two long fields are shortened; the locale's order and punctuation stay. "dddd, d.
    // MMMM yyyy" becomes "ddd, d. MMM yyyy".
    format.replace(QLatin1String("dddd"), QLatin1String("ddd")).replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return locale.toString(*gregorian, format);
}

} // namespace

QString CycleName(int cycle)
{
    // The composite is no cycle of the cycles layer, so its number is caught before the lookup
    // there.
    return cycle == kComposite ? Tr(QT_TRANSLATE_NOOP("DayReadout", "composite")) : Cycles::CycleName(cycle);
}

std::optional<int> DayAt(int logicalX)
{
    // Half a day's width left of the first line still counts as the first day, and the right limit
    // lies a little past the last day's end at 595.
    if (logicalX < Cycles::kFirstDayX - 5 || logicalX > 600)
        return std::nullopt;
    // x = 24 gives day 0 and x = 25 day 1. The margins fall outside the range and are clamped: x =
    // 7 gives -1, then 0; x = 600 gives 39, then 38.
    const int day = static_cast<int>(std::floor((logicalX - Cycles::kFirstDayX) / double(Cycles::kDayWidth)));
    return std::clamp(day, 0, Cycles::kWindowDays - 1);
}

std::vector<const CBeing*> MembersAt(const CCycloraView& view, int logicalY)
{
    const CCycloraDoc* doc = view.GetDocument();
    if (!doc)
        return {};
    std::vector<const CBeing*> shown = Cycles::ShownMembers(*doc);
    if (view.m_bCompare) {
        if (shown.size() > kMaxCompared)
            shown.resize(kMaxCompared);
        return shown;
    }
    // With one member the whole page is that member's chart, so y does not matter; with none the
    // list is empty.
    if (shown.size() < 2)
        return shown;
    // In the absolute mode y grows upward and the page lies at negative y. There y = -200 becomes
    // 200 down, which is panel 1, the second member.
    const int down = view.m_nUnitY > 0 ? logicalY : -logicalY;
    const int panel = down / kPanelHeight;
    // The sign is tested on its own because integer division rounds toward zero: -10 / 185 is 0
    // and would pass for the first panel.
    if (down < 0 || panel >= static_cast<int>(shown.size()))
        return {};
    return {shown[static_cast<size_t>(panel)]};
}

CReadout Read(const CCycloraView& view, int day, const std::vector<const CBeing*>& members)
{
    // The window may start before year 1, where the program's dates end; the day number runs on there.
    const Cycles::CCalendarDate date = Cycles::FromDayNumber(Cycles::DayNumber(view.FirstDay()) + day);
    CReadout readout;
    // Shifted to count from 0 for the remainder, then back: a window starting on Friday (6) has on
    // day 3 (5 + 3) % 7 + 1 = 2, Monday.
    readout.date = ReadoutDate(date, (view.m_nStartWeekday - 1 + day) % 7 + 1);
    // The arguments go physical, emotional, intellectual, intuitive, which is not the order of the
    // view's fields. A swap would compile and show the wrong cycles.
    const Cycles::CCycleSet shown = Cycles::ShownCycles(view.m_bShowPhysical, view.m_bShowEmotional,
                                                        view.m_bShowIntellectual, view.m_bShowIntuitive);
    const std::int64_t dayNumber = Cycles::DayNumber(date);
    // Compare mode draws the composites whatever the menu says, and no other curve.
    const bool composite = view.m_bCompare || view.m_bShowComposite;
    Cycles::CCycleSet secondary = 0;
    // In compare mode the set stays empty, as those curves are left out of the readout there.
    for (const int cycle : {Cycles::Aesthetic, Cycles::Awareness, Cycles::Spiritual})
        if (!view.m_bCompare && view.ShowsCycle(cycle))
            secondary |= Cycles::Bit(cycle);
    for (const CBeing* member : members) {
        const Cycles::CDayReading reading = Cycles::ReadDay(*member, dayNumber, shown, secondary);
        CRow row{member->m_strName, reading.born, {}};
        // Shared by both places the composite can take in the row. Its cell is never marked
        // critical.
        const auto addComposite = [&] {
            if (composite && reading.composite)
                row.cells.push_back({kComposite, Cycles::Rounded(*reading.composite), false});
        };
        if (view.m_bCompare)
            addComposite();
        // These cells are added in compare mode too, after the composite.
        for (const int cycle : Cycles::kPrimaryCycles) {
            const auto value = reading.ValueOf(cycle);
            if ((shown & Cycles::Bit(cycle)) && value)
                row.cells.push_back({cycle, Cycles::Rounded(*value), (reading.critical & Cycles::Bit(cycle)) != 0});
        }
        // The age is taken only for a member already born on that day.
        if (!view.m_bCompare && reading.born) {
            const std::int64_t age = Cycles::Age(*member, dayNumber);
            for (const int cycle : {Cycles::Aesthetic, Cycles::Awareness, Cycles::Spiritual}) {
                const auto value = reading.ValueOf(cycle);
                // The critical flag is worked out here from the age and the cycle's length, with a
                // correction of 0, instead of being read from reading.critical.
                if ((secondary & Cycles::Bit(cycle)) && value)
                    row.cells.push_back(
                        {cycle, Cycles::Rounded(*value), Cycles::IsCritical(age, Cycles::Length(*member, cycle), 0)});
            }
            // Outside compare mode the composite closes the row, after the secondary cycles.
            addComposite();
        }
        readout.rows.push_back(std::move(row));
    }
    return readout;
}

QString StatusText(const CReadout& readout)
{
    QString text = readout.date;
    for (const CRow& row : readout.rows) {
        QStringList cells;
        for (const CCell& cell : row.cells)
            cells.push_back(CellText(cell));
        // For a member not yet born the note replaces the values, whatever cells the row holds.
        text += QStringLiteral(" \u00b7 ") + row.name + QStringLiteral(": ") +
                (row.born ? cells.join(QStringLiteral(", ")) : NotBorn());
    }
    return text;
}

QString TooltipHtml(const CReadout& readout)
{
    QString html = QStringLiteral("<b>") + readout.date.toHtmlEscaped() + QStringLiteral("</b><table>");
    for (const CRow& row : readout.rows) {
        // Names are free text; unescaped, a "<" or "&" in one would be read as markup and spoil
        // the table.
        html += QStringLiteral("<tr><td><b>") + row.name.toHtmlEscaped() + QStringLiteral("</b></td>");
        if (!row.born)
            html += QStringLiteral("<td>") + NotBorn().toHtmlEscaped() + QStringLiteral("</td>");
        for (const CCell& cell : row.cells) {
            const QString text = CellText(cell).toHtmlEscaped();
            // The cell text is escaped before the bold tags go round it; the other way round the
            // tags themselves would show as text.
            html += QStringLiteral("<td>") +
                    (cell.critical ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace DayReadout
