// What a unit cell's Return stores while the unit chooser is open, the same
// in the editor's grid and on the product screen: the text typed when typing
// came last, the unit under the chooser's cursor when a move of the cursor
// came last, the unit the cell showed when neither came, also after a unit
// chosen with the cursor on the line before. Each grid's tests run every
// case here on its own cells and its own stored bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"
#include "store/Str.h"
#include "store/Tanni.h"
#include "tools/Headless.h"

// The unit list: "U0" ... in the first count entries, the rest free.
inline void Tanni_TestUnits(int count) {
    for (int i = 0; i < Tanni_Max; ++i) {
        // g++ 12 at -O3 reads this short string's copy as overlapping (-Wrestrict): a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        const std::string unit = i < count ? "U" + std::to_string(i) : "";
#pragma GCC diagnostic pop
        Str_Pad(unit.c_str(), Tanni_List[i], 6, 0);
    }
    Tanni_Count = count;
}

// One thing the user does in the cell before Return: text typed (committed
// input-method text: no key comes with it), a key, wheel notches, a click.
struct TTanniStep {
    const char* Type = nullptr;
    Word Key = 0;
    int Wheel = 0;
    const char* Click = nullptr;
};

inline void Tanni_TestStep(THeadlessSession& session, const TTanniStep& step) {
    if (step.Type) session.Type(step.Type);
    if (step.Key) session.Key(step.Key);
    if (step.Wheel) session.Wheel(step.Wheel);
    if (step.Click) session.Click(step.Click);
}

struct TTanniReturnCase {
    const char* Name;
    const char* CellUnit;  // the unit stored before, shown as the cell takes the focus
    std::vector<TTanniStep> Steps;
    const char* Stored;    // the unit stored by Return and still after the cell is left
    const char* Shown;     // the cell after Return
    int Joined;            // units the list gained
    bool ChosenBefore = false;  // a unit chosen on the line before first (Tanni_ChooseBefore)
};

// The line before the case's cell holds Tanni_BeforeUnit. With ChosenBefore
// its unit cell is entered first and a unit chosen there with the cursor,
// Down and Return (storing Tanni_BeforeChosen), before the case's cell takes
// the focus: what the chooser noted on that line is no part of the next.
constexpr const char* Tanni_BeforeUnit = "U2";
constexpr const char* Tanni_BeforeChosen = "U3";
inline void Tanni_ChooseBefore(THeadlessSession& session) {
    session.Key(vk::Down);
    session.Key(vk::Return);
}

// The list holds Tanni_ReturnUnits units; the cell is entered from the
// keyboard (its text selected, so that typing replaces it), the chooser's
// cursor on the cell's unit: "U2" is entry 3, a unit not listed or an empty
// cell the first free entry.
constexpr int Tanni_ReturnUnits = 40;

inline std::vector<TTanniReturnCase> Tanni_ReturnCases() {
    const TTanniStep Down{.Key = vk::Down};
    return {
        {"typed over a listed unit", "U2", {{.Type = "U7"}}, "U7", "U7", 0},
        {"typed a new unit", "U2", {{.Type = "巻"}}, "巻", "巻", 1},
        {"typed a listed unit into an empty cell", "", {{.Type = "U5"}}, "U5", "U5", 0},
        {"typed a new unit into an empty cell", "", {{.Type = "巻"}}, "巻", "巻", 1},
        {"typed with a blank first", "U2", {{.Type = " m"}}, " m", "m", 0},
        {"typed after a cursor move", "U2", {Down, {.Type = "U7"}}, "U7", "U7", 0},
        {"emptied by Backspace after a cursor move", "U2", {Down, {.Key = vk::Back}}, "", "", 0},
        {"emptied by Delete after a cursor move", "U2", {Down, {.Key = vk::Delete}}, "", "", 0},
        {"cursor moved down after typing", "U2", {{.Type = "巻"}, Down}, "U3", "U3", 0},
        {"cursor moved up after typing", "U2", {{.Type = "巻"}, {.Key = vk::Up}}, "U1", "U1", 0},
        {"page on after typing", "U2", {{.Type = "巻"}, {.Key = vk::PageDown}}, "U27", "U27", 0},
        {"page back after typing", "U27", {{.Type = "巻"}, {.Key = vk::PageUp}}, "U2", "U2", 0},
        {"wheel after typing", "U2", {{.Type = "巻"}, {.Wheel = -3}}, "U3", "U3", 0},
        {"page label after typing", "U2", {{.Type = "巻"}, {.Click = "Labe_TanniChoose_Next"}}, "U27", "U27", 0},
        {"Up at the list's top after typing moves nothing", "U0", {{.Type = "巻"}, {.Key = vk::Up}}, "巻", "巻", 1},
        {"typed after the cursor moved and came back", "U2", {Down, {.Key = vk::Up}, {.Type = "U9"}}, "U9", "U9", 0},
        {"nothing typed", "U2", {}, "U2", "U2", 0},
        {"nothing typed, the unit not listed", "台", {}, "台", "台", 1},
        {"nothing typed, the cursor moved", "U2", {Down}, "U3", "U3", 0},
        {"nothing typed, the unit not listed, a unit chosen on the line before", "台", {}, "台", "台", 1, true},
    };
}
