// The print date typed on the preview (era year, month, day) with its era
// name, and the no-date box: a table of the edit protocol. These inputs
// stand outside the focus codes: they record no code and take the focus
// whatever holds the lock. The date is never stored; the box is own-company
// field 39, written at once.
#include <cstring>
#include <iterator>
#include <string>

#include "print/PrintText.h"
#include "print/preview/PrintView.h"
#include "print/preview/PrintViewHandlers.h"
#include "store/Jisya.h"
#include "store/Number.h"
#include "store/Today.h"
#include "ui/Ui.h"

namespace {

TEdit* DateEdit(TPrintDatePart part) { return TEditCell{&PrintView_Dates, part}.Edit(); }
int DateValue(TPrintDatePart part) {
    const TEdit* e = DateEdit(part);
    return e ? Num_ReadDatePart(e->Text().c_str()) : 0;
}

// The date the print date was last set to as today's (era year, month,
// day): while the edits read so, no other date has been typed over it.
int Date_Today[3] = {};
// The Western year the program last showed in the year edit: today's, or
// the one a year typed above 31 counts on into (57: Heisei 57, shown as
// Reiwa 27, 2045).
int Date_HeldYear = 0;

// The Western year a year edit showing y in month m stands for when y is
// the era year of the year the program last showed there (by that month,
// as the year shows it); else 0: a year typed over, read as typed.
int HeldYearShown(int y, int m) {
    return Date_HeldYear != 0 && y != 0 && y == Wareki_Year(Date_HeldYear, m) ? Date_HeldYear : 0;
}

// The era to show: today's year's while the year shows it, else typedEra.
const char* ShownEra(const char* typedEra) { return PrintView_ReadDate().EraName(typedEra); }

// The era of a typed era year: "平成" for 27 to 31, else "令和".
const char* EraOfTyped(int y) { return y >= 27 && y <= 31 ? "平成" : "令和"; }

// The year and month decide together: Heisei 31 from May is Reiwa 1,
// Reiwa 1 before May is Heisei 31, and a year above 31 counts on from
// Heisei into Reiwa, the year it stands for held (else shown as Reiwa 27
// and above it would read back as Heisei). A year showing the one held
// stays, in its era.
void EraStep(int y, int m) {
    if (const int held = HeldYearShown(y, m)) {
        PrintView_ShowDateEra(Print_EraName(held, m));
        return;
    }
    TEdit* year = DateEdit(PrintDate_Year);
    const char* era = "令和";
    std::string shown;  // empty: the year edit stays as it is
    if (y == 31) {
        if (m >= 5) shown = " 1";
        else era = "平成";
    } else if (y == 1 && m <= 4) {
        era = "平成";
        shown = "31";
    } else if (y == 0) {
        shown = "  ";
    } else if (y >= 32 && y <= 99) {
        shown = Num_FormatInt(y - 30, 2);
        Date_HeldYear = 1988 + y;
    } else if (y >= 27 && y <= 30) {
        era = "平成";
    }
    if (year && !shown.empty()) year->SetTextAsStored(shown);
    PrintView_ShowDateEra(era);
}

void ReadDatePart(TPrintDatePart part, char out[3]) {
    const TEdit* e = DateEdit(part);
    const std::string text = Num_DatePartText(e ? e->Text().c_str() : "", 2);
    std::memcpy(out, text.c_str(), text.size() + 1);
}

}  // namespace

void PrintView_Tab(const TControl* from, bool back) {
    constexpr int n = static_cast<int>(std::size(PrintView_DateRows));
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (TEditCell{&PrintView_Dates, i}.Control() == from) at = i;
    for (int step = 1; step < n; ++step) {
        TControl* next = TEditCell{&PrintView_Dates, (at + (back ? n - step : step)) % n}.Control();
        if (next && next->CanFocus()) {
            next->SetFocus();
            return;
        }
    }
}

void PrintView_DateEntered(const TEditCell& cell) {
    if (cell.Index == PrintDate_Month) PrintView_ShowDateEra(ShownEra(EraOfTyped(DateValue(PrintDate_Year))));
}

// The year and the month step the era.
void PrintView_DateCommitted(const TEditCell& cell, const char* text) {
    switch (cell.Index) {
        case PrintDate_Year: EraStep(Num_ReadInt(text), DateValue(PrintDate_Month)); break;
        case PrintDate_Month: EraStep(DateValue(PrintDate_Year), Num_ReadInt(text)); break;
        default: break;
    }
}

// Leaving the year, its era follows the year alone.
void PrintView_DateLeft(const TEditCell& cell, bool, TFieldWrite) {
    if (cell.Index == PrintDate_Year) PrintView_ShowDateEra(ShownEra(DateValue(PrintDate_Year) < 27 ? "令和" : "平成"));
}

// Return in the day: the box, which is there only beside the creation date;
// else back to the year.
void PrintView_DateMove(const TEditCell& cell, Word) {
    const TEditCell box = cell.At(PrintDate_NoDate);
    const TControl* c = box.Control();
    Edit_Focus(c && c->Visible() ? box : cell.At(PrintDate_Year));
}

void PrintView_ShowToday() {
    const struct {
        TPrintDatePart Part;
        const char* Text;
        int Value;
    } parts[] = {{PrintDate_Year, Today_WarekiText, Today_Wareki},
                 {PrintDate_Month, Today_MonthText, Today_Month},
                 {PrintDate_Day, Today_DayText, Today_Day}};
    for (const auto& p : parts) {
        if (TEdit* e = DateEdit(p.Part)) e->SetText(p.Text);
        Date_Today[p.Part] = p.Value;
    }
    Date_HeldYear = Today_Year;
}

void PrintView_FollowToday() {
    Today_Refresh();
    const int today[] = {Today_Wareki, Today_Month, Today_Day};
    bool moved = false, typed = false;
    for (TPrintDatePart part : {PrintDate_Year, PrintDate_Month, PrintDate_Day}) {
        moved = moved || today[part] != Date_Today[part];
        typed = typed || DateValue(part) != Date_Today[part];
    }
    if (moved && !typed) PrintView_ShowToday();
}

TPrintDate PrintView_ReadDate() {
    TPrintDate date;
    ReadDatePart(PrintDate_Year, date.Year);
    ReadDatePart(PrintDate_Month, date.Month);
    ReadDatePart(PrintDate_Day, date.Day);
    date.HeldYear = HeldYearShown(DateValue(PrintDate_Year), DateValue(PrintDate_Month));
    return date;
}

void PrintView_ShowDateEra(const char* eraName) {
    if (TLabel* l = Ui_Label("Label_PrintView_PrintWareki")) l->SetCaption(eraName);
}

TPrintPreview PrintView_Gather() {
    const TCheckBox* box = Ui_CheckBox("CheckBox_MakeDayNotPrint");
    return {.Date = PrintView_ReadDate(),
            .DateNotPrinted = box && box->Checked(),
            .ShowDateEra = PrintView_ShowDateEra};
}
