/*
 * Holds today's date as numbers and as fixed-width texts. Today_SetDate fills every global from
 * one clock reading and notes its calendar day; Today_Refresh compares the clock's day with that
 * note and calls Today_SetDate only on a change, doing nothing until Today_SetDate has run once.
 */
#include "store/Today.h"

#include <cstdio>

#include "platform/Clock.h"

int Today_Year = 0, Today_Month = 0, Today_Day = 0;
int Today_Wareki = 0;
char Today_YearText[5] = {};
char Today_MonthText[3] = {};
char Today_DayText[3] = {};
char Today_WarekiText[3] = {};

namespace {

// The clock's calendar day when today's date was last read.
TDateTime Today_ReadOn;

// "%<width>d" of value, held at the limits that width characters can show.
template <int Size>
void WriteNumber(char (&text)[Size], int value) {
    constexpr int width = Size - 1;
    // Bounds for width characters: Size 3 gives width 2, 99 down to -9; Size 5 gives 9999 down to
    // -999.
    int max = 9, min = -9;
    for (int i = 1; i < width; ++i) max = max * 10 + 9;
    for (int i = 2; i < width; ++i) min = min * 10 - 9;
    // One character leaves no room for a minus sign.
    if (width == 1) min = 0;
    if (value > max) value = max;
    if (value < min) value = min;
    std::snprintf(text, Size, "%*d", width, value);
}

}  // namespace

int Wareki_Year(int year, int month) {
    // May 2019 on counts from 2018, so 2019-05 gives 1 and 2019-04 gives 31.
    if (year == 2019) return month >= 5 ? year - 2018 : year - 1988;
    return year > 2019 ? year - 2018 : year - 1988;
}

void Today_SetDate(const TDateTime& now) {
    Today_ReadOn = {.Year = now.Year, .Month = now.Month, .Day = now.Day};
    Today_Year = now.Year;
    Today_Month = now.Month;
    Today_Day = now.Day;
    WriteNumber(Today_YearText, Today_Year);
    WriteNumber(Today_MonthText, Today_Month);
    WriteNumber(Today_DayText, Today_Day);
    Today_Wareki = Wareki_Year(Today_Year, Today_Month);
    WriteNumber(Today_WarekiText, Today_Wareki);
}

bool Today_Refresh() {
    if (Today_ReadOn.Year == 0) return false;  // not read yet: the start-up reads it first
    const TDateTime now = Now();
    if (now.Year == Today_ReadOn.Year && now.Month == Today_ReadOn.Month && now.Day == Today_ReadOn.Day) return false;
    Today_SetDate(now);
    return true;
}
