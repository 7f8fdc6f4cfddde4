#include "masters/products/SyouhinZei.h"

#include <cstring>
#include <string>

#include "masters/products/SyouhinScreen.h"
#include "platform/Controls.h"
#include "ui/Build.h"
#include "ui/Focus.h"
#include "ui/Ui.h"

namespace {

constexpr int Width = Syouhin_FieldWidth[SyouhinField_Zei];

// The four classes in the order of the cycle.
constexpr const char* Zei_Cycle[] = {"外税", "内税", "なし", "    "};

// The class after the one shown: anything but the three classes is
// followed by "外税".
const char* NextClass(const std::string& shown) {
    for (int i = 0; i < 3; ++i)
        if (shown == Zei_Cycle[i]) return Zei_Cycle[i + 1];
    return Zei_Cycle[0];
}

}  // namespace

void Syouhin_ZeiClick(int row) {
    // A row below the first empty row: the empty row's label, as its cell.
    row = Edit_EmptyRowCell({&Syouhin_Table, SyouhinColumn_Zei, row}).Row;
    if (Syouhin_Top + row > Syouhin_Count) {
        Focus_Restore();
        return;
    }
    TEdit* cell = Syouhin_CellEdit(SyouhinColumn_Zei, row);
    if (!cell) return;
    // The cell left commits first; this one becomes the cursor's.
    cell->SetFocus();
    if (!cell->Focused()) return;
    const char* next = NextClass(Str_CommitText(cell->Text(), Width, TCommitForm::Left));
    std::memcpy(Syouhin_Field[SyouhinField_Zei], next, Width + 1);
    cell->SetText(next);
    if (TLabel* label = Ui_Label(Ui_RowName("Label_Syouhin_Zei_", row + 1).c_str())) label->SetCaption(next);
    // Stored by the cell's commit, when it is left or on Return.
}

bool Syouhin_ZeiIsClass(const std::string& text) {
    for (const char* c : Zei_Cycle)
        if (text == c) return true;
    return false;
}
