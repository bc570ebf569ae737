// The Hints dialog's fixed texts: the four tab labels and the pieces each tab's text is joined from.
#pragma once

#include <QString>
#include <span>

using CHintPieces = std::span<const char* const>;

// The four tabs of old, then one on what the program has added since and one on the planner.
constexpr int HINT_TAB_COUNT = 6;
constexpr int HINT_ADDED_TAB = 4;
constexpr int HINT_PLANNER_TAB = 5;

// Label of tab index (0 .. HINT_TAB_COUNT - 1).
QString HintTabLabel(int index);

// The pieces of the text for a tab index: 0 Getting Started, 1 Features, 2 Specific Commands, 4 More Features,
// 5 Planner, any other index About Biorhythm.
CHintPieces HintTabPieces(int index);

// The pieces of the text the dialog opens with: Getting Started, with one piece worded a little differently.
CHintPieces HintStartPieces();

// The pieces joined in order, with nothing between them.
QString JoinHintPieces(CHintPieces pieces);
