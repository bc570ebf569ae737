// The Hints dialog's texts as data: tab labels and, per tab, the pieces its text is joined from, in order.
#include "resources/HintTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace {

// Keeps the help texts as constant arrays and hands them out in two steps. A tab index, or the
// request for the opening text, is first turned into a span over one of the arrays, and
// JoinHintPieces then translates the pieces one by one and strings them together. The arrays only
// mark their strings for the translators; the lookup happens at run time with the same context,
// "Hints", and the English piece as its key. A change to a piece, even to a blank, therefore needs
// a matching change in the translations. The labels here stand in tab order, so a label's position
// is its tab index.
constexpr const char* kTabLabels[HINT_TAB_COUNT] = {
    QT_TRANSLATE_NOOP("Hints", "Getting Started"),   QT_TRANSLATE_NOOP("Hints", "Features"),
    QT_TRANSLATE_NOOP("Hints", "Specific Commands"), QT_TRANSLATE_NOOP("Hints", "About Biorhythm"),
    QT_TRANSLATE_NOOP("Hints", "More Features"),     QT_TRANSLATE_NOOP("Hints", "Planner")};

// clang-format off
// Some pieces end in a blank and the next one starts without one: the joins are part of the text.
constexpr const char* kGettingStarted[] = {
    QT_TRANSLATE_NOOP("Hints", "\r\n  The program starts with a blank display.\r\n"),
    QT_TRANSLATE_NOOP("Hints", "\r\n  If some entries were made and saved in previous "),
    QT_TRANSLATE_NOOP("Hints", "sessions, an appropriate file should be opened "),
    QT_TRANSLATE_NOOP("Hints", "by clicking on menu items 'File', 'Open' or by "),
    QT_TRANSLATE_NOOP("Hints", "selecting it from the list of recent files: 'File',"),
    QT_TRANSLATE_NOOP("Hints", "file name.   \r\n\r\n  To start a new group, which will be "),
    QT_TRANSLATE_NOOP("Hints", "saved in a separate file later (by choosing 'File',"),
    QT_TRANSLATE_NOOP("Hints", "'Save' or 'Save as') click on menu items "),
    QT_TRANSLATE_NOOP("Hints", "'Setting', 'Team Members'."),
};

// The dialog opens with this wording of one Getting Started piece; choosing the tab later shows the one above.
constexpr std::size_t kStartVariantIndex = 7;
// This must end in a blank like the piece it replaces, because the next piece starts directly with
// "'Setting'". It is a source string of its own, so it needs its own entry in the translations
// beside the piece in kGettingStarted.
constexpr const char* kStartVariantPiece = QT_TRANSLATE_NOOP("Hints", "'Save' or 'Save as') click on menuitems ");

// The line breaks at the head of a piece decide the paragraphs. The third and fourth pieces begin
// with a single blank and so carry on the paragraph about composite graphs, while the pieces with
// two line breaks start a new one after an empty line. Moving a piece therefore changes the layout
// as well as the order.
constexpr const char* kFeatures[] = {
    QT_TRANSLATE_NOOP("Hints", "\r\n  The program can display and print Biorhythm (by month) for one or more persons  (family, sport team, task group, close friends, etc.). Entries for a group can be saved in a separate file."),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n  A Composite graph is a sum of selected BIO-waves."),
    QT_TRANSLATE_NOOP("Hints", " Composite graphs can be compared for selected members (up to six) on the same coordinate grid."),
    QT_TRANSLATE_NOOP("Hints", " This is convenient to estimate their consistency: if phases of members' curves are close, then there is a chance that these people are compatible and can cooperate better at a given time."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  For female members a menstrual cycle can be included (optionally protected by password)."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Every BIO-cycle (Emotional, Intellectual, Physical, Intuitive, Female) can be individually tuned for every member by correcting period and phase of particular rhythm."),
};

// The runs of tabs are part of the text: the text box shows them at its default tab stops.
constexpr const char* kSpecificCommands[] = {
    QT_TRANSLATE_NOOP("Hints", "  Setting:"),
    QT_TRANSLATE_NOOP("Hints", " \r\n               'Team Members'.......used to Add, Edit, and Delete team members"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n               'Display Members'....starts Dialog Box to turn On/Off Graphs for\t\t\t\t    individual team member"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n               'Normal View'......... toggles View between Resize-To-Fit and\t\t\t\t\t  Absolute View mode"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n               'Pen Width'............toggles graphs line width"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n               'Stretch Composite'..toggles Composite (Summary) Graph\t\t\tamplitude between Absolute and Resize-To-Fit mode"),
};

// The five references are books and articles critical of the theory, one per line.
constexpr const char* kAboutBiorhythm[] = {
    QT_TRANSLATE_NOOP("Hints", "Since the nineteenth century some studies began on certain life rhythms. Currently, the theory states that human activity goes through regular high and low periods, based upon four different cycles:"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n - 38-Day Cycle for Intuitive"),
    QT_TRANSLATE_NOOP("Hints", " \r\n - 33-Day Cycle for Intellectual Activity"),
    QT_TRANSLATE_NOOP("Hints", " \r\n - 23-Day Cycle for Physical Strength And Endurance"),
    QT_TRANSLATE_NOOP("Hints", " \r\n - 28-Day Cycle for Emotional Activity"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n  Defenders of Biorhythm theory not only establish calendars for the high and low periods of our vitality, they also claim to be able to forecast critical dates upon which the individual, in a state of least resistance, will be exposed to greater risks than normally. There are different interpretations of graphs. One interpretation is that critical days are when a curve intersects the horizontal (time)  axis and high days are represented by portion of  the curve above the time axis. Another states that critical dates are at the points where the sine wave is changing direction (at highest and lowest points) and high days correspond to the positive (rising) portion of the curve.  In any case, if two or more curves change phase simultaneously, then particular care should be taken."),
    QT_TRANSLATE_NOOP("Hints", " \r\n  Need to be noticed that the amplitude of a sine wave represents relative, not absolute value."),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n  For those who is looking for serious reading can look for listed books:"),
    QT_TRANSLATE_NOOP("Hints", " \r\n  'Astrology, the Lunar Effect, and Biorhythm' in Pseudoscience and the Paranormal, Terence Hines"),
    QT_TRANSLATE_NOOP("Hints", " \r\n  'Comprehensive review of biorhythm theory' in Psychological Reports, Terence M. Hines"),
    QT_TRANSLATE_NOOP("Hints", " \r\n  'Biorhythms: Evaluating a Pseudoscience' in The Zetetic (Skeptical Inquirer), William Sims Bainbridge"),
    QT_TRANSLATE_NOOP("Hints", " \r\n  'biorhythms' in The Skeptic's Dictionary, Robert Todd Carroll"),
    QT_TRANSLATE_NOOP("Hints", " \r\n  'biorhythms' in An Encyclopedia of Claims, Frauds, and Hoaxes of the Occult and Supernatural, James Randi"),
    QT_TRANSLATE_NOOP("Hints", " \r\n\r\n  More popular introduction can easily be found on the Internet by using any search engine and keyword 'biorhythm'. There are plenty of sites with detailed explanations, sometimes duplicates each other."),
};
// What the program does beyond the four tabs above, one piece a topic.
constexpr const char* kMoreFeatures[] = {
    QT_TRANSLATE_NOOP("Hints", "\r\n  Critical Days (menu 'View', or the last toolbar button): a day on which a curve crosses its axis is critical for that cycle. The crossings are ringed on the curves, the secondary cycles' too; a day critical for two cycles is framed on the calendar row, one critical for three or more framed twice; in compare mode a diamond marks such a day on a member's composite. The choice is kept for the next start."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Day cursor: with the chart focused (a frame round it says so), Left and Right move the cursor a day, Up and Down go to another member's panel, Home goes to today. The status bar and the tooltip tell the day's values of every curve drawn. Ctrl+PgUp and Ctrl+PgDown turn a month, with Shift a year; Ctrl+Home shows today."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Team Compatibility (menu 'Setting'): how closely each pair of shown members runs in step, for one cycle or overall, at a date: 100 in step, 0 opposite. Copy puts the table on the clipboard for a spreadsheet."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Best Days (menu 'Setting'): the ten best days of a range for the ticked cycles, leaving out every day that is critical for a shown member. Enter, a double-click or 'Show on Chart' moves the chart to the day. An empty list says why; in a big team fewer cycles leave more days."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Export Calendar (menu 'File'): the shown members' critical days over a range as an iCalendar file, for a calendar program. Dates may be typed as 2026-12-22 or as your locale writes them."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Reminders (menu 'Setting'): every day at the time you choose, the desktop tells the open team's critical days of today and the days ahead; a click on the notification opens the chart on the first of them. Save the team first: the reminder reads its file."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Secondary Cycles (menu 'View'): the aesthetic (43 days), awareness (48) and spiritual (53) cycles, dashed and named on a legend row of their own; they stay out of the composite."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  Colour-Blind Palette (menu 'View'): colours that stay apart for every kind of colour blindness, and a dash pattern for each curve, shown beside its name in the legend."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  In this window Ctrl+Tab and Ctrl+PgDown show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one before."),
};
// The planner, a page of its own.
constexpr const char* kPlanner[] = {
    QT_TRANSLATE_NOOP("Hints", "\r\n  Planner (menu 'View'): the season at a glance instead of the chart: a row for every shown member, a cell for every day, filled with the member's composite of the shown cycles, from low (red, or orange in the colour-blind palette) through white to high (green, or blue)."),
    QT_TRANSLATE_NOOP("Hints", " A small square marks a day that is critical for one cycle, a larger one for two, a larger one in a framed cell for three or four. The last rows give the team's mean and the number of members critical that day."),
    QT_TRANSLATE_NOOP("Hints", "\r\n\r\n  The planner starts on the chart's first day and follows its date buttons; the Range box above it shows 4, 13, 26 or 52 weeks. Point at a cell to read it in the status bar. The arrow keys move a cursor, Home goes to today, Page Up and Page Down move by a page of members, and Enter or a double-click opens the chart at that day with that member in view."),
    QT_TRANSLATE_NOOP("Hints", " Ctrl with the mouse wheel, or Ctrl++ and Ctrl+-, make the cells wider or narrower. While the planner is shown, 'File', 'Print' prints it on as many pages as it needs, the names and days on every page."),
};
// clang-format on

constexpr std::array<const char*, std::size(kGettingStarted)> kStartText = [] {
    // The size is taken from kGettingStarted, so a piece added there makes room for itself here.
    // kStartVariantIndex does not follow by itself: a piece inserted before position 7 moves the
    // one to be replaced, and the constant has to move with it.
    std::array<const char*, std::size(kGettingStarted)> pieces{};
    // Only the pointers are copied; both tables refer to the same string literals, so an edit to
    // any other piece shows in the opening text too.
    std::copy(std::begin(kGettingStarted), std::end(kGettingStarted), pieces.begin());
    // This has to come after the copy, which would otherwise put the ordinary wording back. With
    // nine pieces the valid positions are 0 to 8, and 7 is the last but one. The block is
    // evaluated while compiling, so an index past the end stops the build instead of writing
    // outside the array.
    pieces[kStartVariantIndex] = kStartVariantPiece;
    // The result becomes a constant at namespace scope, which is what lets HintStartPieces hand
    // out a span over it.
    return pieces;
}();

} // namespace

// Gives the label in the current language. The translation is looked up on each call, so labels
// fetched after a translator is installed come out in the new language, while those fetched before
// keep their text.
QString HintTabLabel(int index)
{
    // Guards the array read below: with six tabs, -1 and 6 both give a null string. HintTabPieces
    // treats such an index differently and still returns a text, so an empty label does not mean
    // empty pieces.
    if (index < 0 || index >= HINT_TAB_COUNT)
        return {};
    // Without a matching translation Qt returns the source string, so the label then appears in
    // English.
    return QCoreApplication::translate("Hints", kTabLabels[index]);
}

// Chooses the array for a tab. The arrays differ in length, and the conversion to a span takes the
// length along, so callers need no count or end mark. The span refers to constants that live as
// long as the program, so it may be kept, but it holds untranslated text until it goes through
// JoinHintPieces.
CHintPieces HintTabPieces(int index)
{
    switch (index) {
    // This is the ordinary wording. The variant used for the opening text is reached only through
    // HintStartPieces, not through a tab index.
    case 0:
        return kGettingStarted;
    case 1:
        return kFeatures;
    case 2:
        return kSpecificCommands;
    // The two named cases follow the constants in the header. If one of these numbers changes, the
    // label in kTabLabels has to move to the same position, or label and text no longer belong
    // together.
    case HINT_ADDED_TAB:
        return kMoreFeatures;
    case HINT_PLANNER_TAB:
        return kPlanner;
    // Index 3, the About Biorhythm tab, has no case of its own and arrives here together with
    // every index out of range, such as -1 or 6. The function thus never returns an empty span,
    // but a tab added without a case would silently show this text.
    default:
        return kAboutBiorhythm;
    }
}

// Kept apart from HintTabPieces because the opening text belongs to no tab index. It differs from
// the pieces of tab 0 in the one entry at kStartVariantIndex.
CHintPieces HintStartPieces()
{
    // The span points into the constant array, not into a temporary, so it stays valid after the
    // return.
    return kStartText;
}

// Turns the pieces from HintTabPieces or HintStartPieces into the text to show. Each piece is
// looked up by itself, so a sentence spread over several pieces is translated in parts, and a part
// without a translation stays English in the middle of the rest.
QString JoinHintPieces(CHintPieces pieces)
{
    // Stays a null string when the span is empty.
    QString text;
    // The order of the span is the order of the text, and no separator is added. Blanks and "\r\n"
    // have to be inside the pieces, and a translation has to keep them, or words and paragraphs
    // run together.
    for (const char* piece : pieces)
        text += QCoreApplication::translate("Hints", piece);
    return text;
}
