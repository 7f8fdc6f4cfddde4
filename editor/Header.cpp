#include "editor/Header.h"

#include <cstring>
#include <string>

#include "editor/CommandBarMode.h"
#include "editor/Display.h"
#include "editor/EditorScreen.h"
#include "editor/Grid.h"
#include "editor/SyouhinChoose.h"
#include "store/Number.h"
#include "ui/CommandBar.h"
#include "ui/Commands.h"
#include "ui/Job.h"
#include "ui/Ui.h"

namespace {

// The Western year field of each date; its month and day follow it.
constexpr int Date_YearField[2] = {DenpyouField_MakeYear, DenpyouField_YoukouYear};

bool IsHeaderField(int field) { return field >= Header_FirstField && field <= Header_LastField; }
TEditCell CellOf(int field) { return {&Header_Table, field - Header_FirstField}; }
int FieldOf(const TEditCell& cell) { return Header_FirstField + cell.Index; }

// field := text, which is exactly the field's width.
void StoreField(int field, const std::string& text) {
    std::memcpy(Denpyou_Field[field], text.c_str(), static_cast<size_t>(Denpyou_FieldWidth[field]) + 1);
}

}  // namespace

TEdit* Header_Edit(int field) { return IsHeaderField(field) ? CellOf(field).Edit() : nullptr; }

namespace {

// What the era-year step makes of a year cell's text beside its month's: the
// era year the cell shows (Heisei 31 and Reiwa 1 are both 2019: the month
// decides which; a year above 31 counts on from Heisei into Reiwa) and the
// Western year the date stores (a validity date without a year: blanks).
struct TEraStep {
    std::string Shown;
    std::string Year;
};
TEraStep EraStep(THeaderDate date, const std::string& yearText, const std::string& monthText) {
    const int y = Num_ReadDatePart(yearText.c_str());
    const int m = Num_ReadDatePart(monthText.c_str());
    TEraStep step{yearText, {}};
    if ((y == 31 && m >= 5) || y >= 32) step.Shown = Num_FormatInt(y - 30, 2);
    else if (y == 1 && m <= 4) step.Shown = Num_FormatInt(y + 30, 2);
    if (date == Date_Youkou && y == 0) step.Year = std::string(4, ' ');
    else step.Year = Num_FormatInt(y >= 27 ? 1988 + y : y == 0 ? 2019 : 2018 + y, 4);
    return step;
}

}  // namespace

void Denpyou_CommitEraYear(THeaderDate date) {
    const int yearField = Date_YearField[date];
    TEdit* yearEdit = Header_Edit(yearField);
    TEdit* monthEdit = Header_Edit(yearField + 1);
    if (!yearEdit || !monthEdit) return;
    const TEraStep step = EraStep(date, yearEdit->Text(), monthEdit->Text());
    if (step.Shown != yearEdit->Text()) yearEdit->SetTextAsStored(step.Shown);
    StoreField(yearField, step.Year);
}

void Denpyou_CommitHeaderField(int field) {
    if (IsHeaderField(field)) Edit_Commit(CellOf(field));
}

char* Header_Field(const TEditCell& cell) { return Denpyou_Field[cell.Spec().Field]; }

// A year cell holds its date's year while it shows the era year the header
// showed for it (the era of the Western year by the stored month: a year of
// an earlier era, which the step would read as a later one, is left as it
// is) and the month's cell gives the step no other era to show; the other
// cells hold their fields.
bool Header_Holds(const TEditCell& cell, const std::string& text) {
    const int field = FieldOf(cell);
    if (field != DenpyouField_MakeYear && field != DenpyouField_YoukouYear) return text == Denpyou_Field[field];
    const int year = Num_ReadInt(Denpyou_Field[field]);
    if (year == 0) return field == DenpyouField_YoukouYear && text == std::string(2, ' ');
    char era[3];
    Denpyou_EraText(year, Num_ReadInt(Denpyou_Field[field + 1]), era);
    const TEdit* month = Header_Edit(field + 1);
    const THeaderDate date = field == DenpyouField_MakeYear ? Date_Make : Date_Youkou;
    return text == Num_DatePartText(era, 2, 1, 0) &&
           EraStep(date, text, month ? month->Text() : std::string()).Shown == text;
}

bool Header_Enter(const TEditCell&) {
    if (Denpyou_CommandMode != TCommandMode::Header) Denpyou_CommandMode = TCommandMode::Header;
    // Coming from the grid, whose bar has F4 active: the header's bar.
    if (Command_ShownActive(vk::F4)) {
        Job_Current = Job_Denpyou;
        Job_Show();
    }
    if (Denpyou_CurRow >= 0) {
        Denpyou_CurRow = -1;
        Denpyou_MarkSyousaiRow();
    }
    SyouhinChoose_Hide();
    return true;
}

// The year and month cells step the era (the day's field is stored as it is).
void Header_Committed(const TEditCell& cell, const char*) {
    switch (FieldOf(cell)) {
        case DenpyouField_MakeYear:
        case DenpyouField_MakeMonth: Denpyou_CommitEraYear(Date_Make); break;
        case DenpyouField_YoukouYear:
        case DenpyouField_YoukouMonth: Denpyou_CommitEraYear(Date_Youkou); break;
        default: break;
    }
}

bool Header_Key(const TEditCell& cell, Word key) {
    switch (key) {
        case vk::End:
            if (cell.Index == 0) Command_Exit();
            return true;
        case vk::F4:
        case vk::F5: return true;  // no line to delete or insert at in the header
        case vk::PageUp: Command_F7(); return true;
        case vk::PageDown: Command_F8(); return true;
        default: return false;
    }
}

// Return in the last field: on to the grid's first description.
void Header_Move(const TEditCell&, Word) {
    if (TEdit* e = Grid_Edit(GridColumn_Syousai, 0)) e->SetFocus();
}
