#include "editor/Header.h"

#include <cstring>
#include <string>

#include "editor/CommandBarMode.h"
#include "editor/Display.h"
#include "editor/EditorScreen.h"
#include "editor/Grid.h"
#include "editor/SyouhinChoose.h"
#include "store/Number.h"
#include "store/Today.h"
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

// The Western year a date holds: its field's; a creation date without one
// shows today's (Denpyou_ShowHeader), which a store completes it with.
int HeldYear(THeaderDate date) {
    const int year = Num_ReadInt(Denpyou_Field[Date_YearField[date]]);
    return year == 0 && date == Date_Make ? Today_Year : year;
}

// The era year of year in month as the header shows it in a year cell (held
// at its two characters).
std::string EraShown(int year, int month) {
    char era[3];
    Denpyou_EraText(year, month, era);
    return Num_DatePartText(era, 2, 1, 0);
}

// Whether a year cell's text is the era year of year in month by its value:
// as the header shows it, or so typed ("05" for " 5").
bool ShowsEraOf(int year, int month, const std::string& text) {
    return year != 0 && Num_IsWholeInt(text.c_str()) &&
           Num_ReadDatePart(text.c_str()) == Num_ReadDatePart(EraShown(year, month).c_str());
}

// What the era-year step makes of a year cell's text beside its month's: the
// era year the cell shows (Heisei 31 and Reiwa 1 are both 2019: the month
// decides which; a year above 31 counts on from Heisei into Reiwa) and the
// Western year the date stores (a validity date without a year: blanks).
// A year only shown is never read again: the cell showing the era year of
// the year its date holds keeps that year, whatever it is (an era year of
// 2045 on, Reiwa 27 and above, would read as Heisei; an earlier era's, as
// Reiwa); only one the user typed over is read.
struct TEraStep {
    std::string Shown;
    std::string Year;
};
TEraStep EraStep(THeaderDate date, const std::string& yearText, const std::string& monthText) {
    const int y = Num_ReadDatePart(yearText.c_str());
    const int m = Num_ReadDatePart(monthText.c_str());
    TEraStep step{yearText, {}};
    if (const int held = HeldYear(date); ShowsEraOf(held, m, yearText)) {
        step.Year = Num_FormatInt(held, 4);
        return step;
    }
    if ((y == 31 && m >= 5) || y >= 32) step.Shown = Num_FormatInt(y - 30, 2);
    else if (y == 1 && m <= 4) step.Shown = Num_FormatInt(y + 30, 2);
    if (date == Date_Youkou && y == 0) step.Year = std::string(4, ' ');
    else step.Year = Num_FormatInt(y >= 27 ? 1988 + y : y == 0 ? 2019 : 2018 + y, 4);
    return step;
}

std::string MonthShown(THeaderDate date) {
    const TEdit* month = Header_Edit(Date_YearField[date] + 1);
    return month ? month->Text() : std::string();
}

}  // namespace

void Denpyou_CommitEraYear(THeaderDate date) {
    const int yearField = Date_YearField[date];
    TEdit* yearEdit = Header_Edit(yearField);
    if (!yearEdit || !Header_Edit(yearField + 1)) return;
    const TEraStep step = EraStep(date, yearEdit->Text(), MonthShown(date));
    if (step.Shown != yearEdit->Text()) yearEdit->SetTextAsStored(step.Shown);
    StoreField(yearField, step.Year);
}

int Denpyou_HeldYearShown(THeaderDate date) {
    const TEdit* yearEdit = Header_Edit(Date_YearField[date]);
    const int held = HeldYear(date);
    const bool shown = yearEdit && ShowsEraOf(held, Num_ReadDatePart(MonthShown(date).c_str()), yearEdit->Text());
    return shown ? held : 0;
}

void Denpyou_CommitHeaderField(int field) {
    if (IsHeaderField(field)) Edit_Commit(CellOf(field));
}

char* Header_Field(const TEditCell& cell) { return Denpyou_Field[cell.Spec().Field]; }

// A year cell holds its date's year while it shows the era year of that
// year by the month its month cell shows, as the header shows it (a validity
// date without a year: while blank); the other cells hold their fields. (A
// cell that shows it otherwise, bare for typing, commits it again as shown.)
bool Header_Holds(const TEditCell& cell, const std::string& text) {
    const int field = FieldOf(cell);
    if (field != DenpyouField_MakeYear && field != DenpyouField_YoukouYear) return text == Denpyou_Field[field];
    const int year = Num_ReadInt(Denpyou_Field[field]);
    if (year == 0) return field == DenpyouField_YoukouYear && text == std::string(2, ' ');
    const THeaderDate date = field == DenpyouField_MakeYear ? Date_Make : Date_Youkou;
    return text == EraShown(year, Num_ReadDatePart(MonthShown(date).c_str()));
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
