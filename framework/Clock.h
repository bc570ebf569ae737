// Today's local date, read through one seam that tests and the command line can set.
#pragma once

#include <optional>

struct CLocalDate {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int weekday = 0; // 0 Sunday .. 6 Saturday
    bool operator==(const CLocalDate&) const = default;
};

// The date set by AfxSetToday, else the system's local date.
CLocalDate AfxGetToday();
// Fixes today's date (its weekday is computed from the date); std::nullopt returns to the system clock.
void AfxSetToday(std::optional<CLocalDate> date);
