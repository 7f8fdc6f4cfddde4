// The 117 cells of the customer screen: the screen's part of the edit
// protocol (ui/EditTable.h): which rows take the focus, the record writer
// that every commit calls, and the key map with the one-customer scrolls at
// the page's edges.
#include <cstring>
#include <string>

#include "masters/customers/KokyakuScreen.h"
#include "platform/Controls.h"
#include "store/Kokyaku.h"
#include "ui/Commands.h"
#include "ui/Focus.h"

namespace {

// A move of the focus: rows down (negative: up) and the column reached.
struct TMove {
    int Rows;
    int Column;
};
// Up and Down follow the two lines of a row: a line-1 cell goes down to the
// line-2 cell under it, a line-2 cell up to the line-1 cell above it; the
// cells across both lines go to the same cell of the next row.
constexpr TMove Up[KokyakuColumn_Count] = {
    {-1, KokyakuColumn_Name_2}, {0, KokyakuColumn_Name_1},  {-1, KokyakuColumn_Kana},
    {-1, KokyakuColumn_Keisyou}, {-1, KokyakuColumn_Banti}, {-1, KokyakuColumn_Banti},
    {-1, KokyakuColumn_Banti},  {0, KokyakuColumn_Zip},     {-1, KokyakuColumn_Tel},
};
constexpr TMove Down[KokyakuColumn_Count] = {
    {0, KokyakuColumn_Name_2},  {1, KokyakuColumn_Name_1}, {1, KokyakuColumn_Kana},
    {1, KokyakuColumn_Keisyou}, {0, KokyakuColumn_Banti},  {0, KokyakuColumn_Banti},
    {0, KokyakuColumn_Banti},   {1, KokyakuColumn_Zip},    {1, KokyakuColumn_Tel},
};

// Row 12 has become the empty row under the cursor: it gets its number,
// which the repaint left blank and no focus-in writes.
void NumberEmptyRow() {
    if (Kokyaku_Top + Kokyaku_Row + 1 > Kokyaku_Count) Kokyaku_NumberCursorRow();
}

// Up in row 0: the customer before comes into the row; the focus stays (the
// focused cell showing its field bare).
void BackwardScroll() {
    if (Kokyaku_Window.ScrollBack()) Kokyaku_ShowPage();
}

// Home in the first name of row 0: the customer before comes into row 0 and
// the focus goes to its last cell.
void BackwardStep() {
    if (!Kokyaku_Window.ScrollBack()) return;
    Kokyaku_ShowPage();
    Edit_Focus({&Kokyaku_Table, KokyakuColumn_Tel, 0});
}

// Down in row 12: the next customer, or the empty row, comes into the row.
void ForwardScroll() {
    if (!Kokyaku_Window.ScrollOn()) return;
    Kokyaku_ShowPage();
    NumberEmptyRow();
}

// Return in the telephone of row 12, after its commit: on to the first name
// of the next customer, which the page brings into row 12.
void LastCellStep() {
    if (Kokyaku_Window.ScrollOn()) Kokyaku_ShowPage();
    NumberEmptyRow();
    Edit_Focus({&Kokyaku_Table, KokyakuColumn_Name_1, Kokyaku_LastRow});
}

}  // namespace

bool Kokyaku_WriteFieldAtLine(int k, const char* text, int row) {
    if (row < 0) row = Kokyaku_Row;
    const bool changedBefore = Kokyaku_Changed;
    Kokyaku_Changed = true;
    const int n = Kokyaku_Top + row + 1;
    TEdit* nameCell = Kokyaku_CellEdit(KokyakuColumn_Name_1, row);
    const std::string name = Str_CommitText(nameCell ? nameCell->Text() : std::string(),
                                            Kokyaku_FieldWidth[KokyakuField_Name_1], TCommitForm::Left);
    std::memcpy(Kokyaku_Field[KokyakuField_Name_1], name.c_str(), name.size() + 1);
    if (n > Kokyaku_Count + 1 || name[0] == ' ') return true;
    Kokyaku_CurRec = n;
    // The empty row's customer comes into being with every cell of its row
    // as it shows, not only the field committed.
    const bool written = n > Kokyaku_Count ? Kokyaku_Append(TShownRow(Kokyaku_Table, row, k, text).Fields())
                                           : Kokyaku_WriteField(n, k, text);
    if (!written) Kokyaku_Changed = changedBefore;
    Kokyaku_ShowCount();
    return written;
}

int Kokyaku_EmptyRow() { return Kokyaku_Count - Kokyaku_Top; }

bool Kokyaku_CellEnter(const TEditCell& cell) {
    const int row = cell.Row;
    const int n = Kokyaku_Top + row + 1;
    const bool newRow = Kokyaku_Row != row;
    if (newRow) {
        Kokyaku_Row = row;
        Kokyaku_ShowRecNo();
    }
    // Row 0 numbers the empty row on every focus-in, so that the first
    // customer's row is numbered when the screen first takes the focus.
    if ((newRow || row == 0) && n > Kokyaku_Count) Kokyaku_NumberCursorRow();
    return true;
}

// Into the cell's own row: a command may have moved the cursor already.
bool Kokyaku_CellWrite(const TEditCell& cell, const char* text) {
    return Kokyaku_WriteFieldAtLine(cell.Spec().Field, text, cell.Row);
}

// What the cell's field holds: the field of its row's record in the file;
// the empty row, no record yet, holds blanks (what is typed there goes in).
bool Kokyaku_CellHolds(const TEditCell& cell, const std::string& text) {
    const int n = Kokyaku_Top + cell.Row + 1;
    if (n > Kokyaku_Count) return text.find_first_not_of(' ') == std::string::npos;
    return Record_FieldHolds(Kokyaku_File, n, cell.Spec().Field, text);
}

// The customer of the cell's row as the file holds it; blanks for the empty
// row or a record that cannot be read. false for the empty row: a failed
// append left no customer there, and its cells keep what was typed, so that
// the next commit on the row appends it.
bool Kokyaku_CellReload(const TEditCell& cell) {
    const int n = Kokyaku_Top + cell.Row + 1;
    Kokyaku_ClearRecord();
    if (n <= Kokyaku_Count) Kokyaku_ReadRecord(n);
    Kokyaku_SplitRecord();
    return n <= Kokyaku_Count;
}

// Return past the telephone: the next row's first name, or past the page's
// last row the next customer brought into it. Home before the first name:
// the telephone of the row above, or in the first row the customer before.
void Kokyaku_CellMove(const TEditCell& cell, Word key) {
    const int row = cell.Row;
    if (key == vk::Return) {
        if (row < Kokyaku_LastRow) Edit_Focus({&Kokyaku_Table, KokyakuColumn_Name_1, row + 1});
        else LastCellStep();
    } else if (row > 0) {
        Edit_Focus({&Kokyaku_Table, KokyakuColumn_Tel, row - 1});
    } else {
        BackwardStep();
    }
}

bool Kokyaku_CellKey(const TEditCell& cell, Word key) {
    const int column = cell.Index, row = cell.Row;
    switch (key) {
        case vk::Up:
            if (row == 0) BackwardScroll();
            else Edit_Focus({&Kokyaku_Table, Up[column].Column, row + Up[column].Rows});
            return true;
        case vk::Down:
            if (row + Down[column].Rows > Kokyaku_LastRow) ForwardScroll();
            else Edit_Focus({&Kokyaku_Table, Down[column].Column, row + Down[column].Rows});
            return true;
        case vk::PageUp: Command_F7(); return true;
        case vk::PageDown: Command_F8(); return true;
        default: return false;
    }
}
