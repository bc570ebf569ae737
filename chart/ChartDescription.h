// What the chart shows, told in words for a screen reader: its members, its dates and today's values.
#pragma once

#include <QString>

class CCycloraView;
struct CLocalDate;

// One paragraph: the number of members and the window's first and last day, compare mode, then for each
// shown member today's value of every cycle the chart draws, with the critical ones named; with marks on,
// also each member's critical days in the window. Long teams are cut after a few dozen members, as nobody
// listens further.
QString DescribeChart(const CCycloraView& view, const CLocalDate& today);
