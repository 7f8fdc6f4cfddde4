#include "app/FocusTable.h"

#include <algorithm>

#include "app/Folders.h"
#include "ui/CommandBar.h"
#include "ui/FocusClash.h"
#include "ui/Menu.h"

namespace {

// Every folder's part; the order here does not matter, the table is sorted.
constexpr TFocusCodes Focus_Build() {
    TFocusCodes codes;
    // The window's key catchers of the job menu and the bar.
    codes.AddList(1010, 10, {Menu_Catcher, CommandBar_Catcher});
    for (const TFolder* folder : App_Folders) folder->FocusCodes(codes);
    return codes;
}

// The first n codes of the parts in ascending order.
template <int N>
constexpr std::array<TFocusEntry, N> Sorted(const TFocusCodes& codes) {
    std::array<TFocusEntry, N> t{};
    for (int i = 0; i < N && i < codes.Count(); ++i) t[i] = codes[i];
    std::sort(t.begin(), t.end(), [](const TFocusEntry& a, const TFocusEntry& b) { return a.Code < b.Code; });
    return t;
}

// Named, so that the compiler shows its value when the two differ.
constexpr int Focus_PartsCount = Focus_Build().Count();
// Every code the parts add, however many: the checks below look at them all,
// so that a code claimed twice by a new screen is named beside the count it
// did not raise, rather than hidden behind it.
constexpr std::array<TFocusEntry, Focus_PartsCount> Focus_Parts = Sorted<Focus_PartsCount>(Focus_Build());
static_assert(Focus_PartsCount == Focus_CodeCount,
              "Focus_CodeCount (app/FocusTable.h) is not the number of codes the folders' parts add: "
              "that number is the first of the comparison below");
static_assert(Focus_CodeClaimedTwice<Focus_FirstClash(Focus_Parts.data(), Focus_PartsCount)>::No);
static_assert(Focus_Parts.front().Code == 1010 && Focus_Parts.back().Code == 9920,
              "every focus code lies between the job menu's catcher (1010) and 9920");

}  // namespace

constexpr std::array<TFocusEntry, Focus_CodeCount> Focus_CodeTable = Sorted<Focus_CodeCount>(Focus_Build());
