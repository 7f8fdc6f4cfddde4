// The own-company inputs' part of the edit protocol: the unit list's keys
// given back as another input takes the focus, the two numbers' defaults,
// the last document number's reading and what taking one sets going, and
// the radio groups entered and left through their checked button.
#include <cstdint>

#include "document/DenpyouNumber.h"
#include "editor/EditorScreen.h"
#include "masters/units/TanniList.h"
#include "platform/Application.h"
#include "settings/company/JisyaScreen.h"
#include "store/Denpyou.h"
#include "store/Number.h"
#include "store/Str.h"
#include "ui/Message.h"
#include "ui/Ui.h"

namespace {

// Whether the last field committed reached the file.
bool Written = true;

// The keep-years and the tax rate are stored as typed, right-aligned, and
// as their default where they read as 0.
struct TNumberDefault {
    JisyaField Field;
    const char* Text;
};
constexpr TNumberDefault Number_Defaults[] = {{JisyaField_Hozon, "20"}, {JisyaField_Syouhizei, " 5"}};

constexpr int LastNo_Width = Jisya_FieldWidth[JisyaField_Denban];

JisyaField FieldOf(const TEditCell& cell) { return static_cast<JisyaField>(cell.Spec().Field); }

// The checked button of the group that begins at input first; the first
// when none is (it stays unchecked).
int CheckedOf(int first) {
    for (int i = first; i < first + 3; ++i)
        if (const TRadioButton* r = Ui_RadioButton(Jisya_Inputs[i].Edit); r && r->Checked()) return i;
    return first;
}

// The button field k stands for checked, without its click (nothing stored).
void ShowGroup(int first, JisyaField k) {
    const int value = Num_ReadInt(Jisya_Field[k]);
    Edit_Show(Jisya_Input(first + (value == 0 ? 0 : value == 1 ? 1 : 2)), "");
}

// What the last number's input shows: the field as the record holds it
// where it reads as the last number given, or is blank while none is given
// (or while the last number is not known); else that number.
std::string LastNoShown() {
    const char* field = Jisya_Field[JisyaField_Denban];
    std::int64_t no = 0;
    const bool read = Denpyou_ReadLastNo(field, no);
    if (!Denpyou_LastNoKnown || (read && no == Denpyou_LastNo) ||
        (!read && Denpyou_LastNo == 0 && Str_Bare(field).empty()))
        return field;
    return Num_FormatInt(Denpyou_LastNo, LastNo_Width);
}

}  // namespace

// Any input but the list's takes the list's F4 and F5 back.
bool Jisya_FieldEnter(const TEditCell&) {
    if (TanniList_EditMode) Command_F4F5_Disable();
    return true;
}

// Each field into record 1, as the protocol writes it; whether it went
// through decides what the last number's Return and the radio groups do.
bool Jisya_FieldWrite(const TEditCell& cell, const char* text) {
    Written = Jisya_WriteField(FieldOf(cell), text);
    return Written;
}

bool Jisya_FieldCheck(const TEditCell& cell, const std::string& typed, std::string& text) {
    const JisyaField k = FieldOf(cell);
    for (const TNumberDefault& d : Number_Defaults)
        if (k == d.Field && Num_ReadLong(typed.c_str()) == 0) text = d.Text;
    if (k != JisyaField_Denban) return true;
    // Passed through as it showed (blank while no number is given): it
    // holds that already.
    const std::string shown = LastNoShown();
    if (Str_Bare(typed) == Str_Bare(shown)) {
        text = shown;
        return true;
    }
    std::int64_t no = 0;
    // A number whose next would not fit the document's number field gives
    // no next number: refused as well.
    if (!Denpyou_ReadLastNo(typed.c_str(), no) || no >= Num_IntMax(LastNo_Width)) {
        // Refused, by Return and on leaving alike: the last number given
        // shows again and stays; the focus goes where it was sent.
        if (TEdit* edit = cell.Edit()) edit->SetTextAsStored(shown);
        Application_ShowMessage("初期伝番には数字を入力してください。");
        return false;
    }
    text = Num_FormatInt(no, LastNo_Width);
    return true;
}

// Return from the mobile number or the tax-and-adjustment unit goes into
// the radio group below it, Home from the keep-years or the tax rate into
// the one above: each at its checked button.
void Jisya_FieldMove(const TEditCell& cell, Word key) {
    const int group = key == vk::Return ? cell.Index + 1 : cell.Index - 3;
    Edit_Focus(Jisya_Input(CheckedOf(group)));
}

// A button chosen whose value the file did not take: the groups show what
// the fields hold again (the focus stays on the button pressed).
void Jisya_FieldCommitted(const TEditCell& cell, const char*) {
    if (cell.Spec().Input != TEditInput::Radio || Written) return;
    Jisya_ShowRadios();
}

// What a field holds: the record's field string; the last document number
// holds also the last number given (which the exit writes into it), so that
// the screen showing that number writes nothing when it is only passed
// through.
bool Jisya_FieldHolds(const TEditCell& cell, const std::string& text) {
    const JisyaField k = FieldOf(cell);
    if (text == Jisya_Field[k]) return true;
    return k == JisyaField_Denban && Denpyou_LastNoKnown &&
           text == Num_FormatInt(Denpyou_LastNo, LastNo_Width);
}

// A number stored in the last number, by Return or on leaving alike:
// it becomes the last number at once, a new document in the editor takes
// the one after it, and the whole record goes to the file (with what only
// memory held: the buttons' order, the caption defaults), so that memory,
// the editor, the screen and the file agree. A lower number is taken too
// (numbering started again). The last number given, shown as it is, sets
// nothing going and writes nothing.
void Jisya_FieldTaken(const TEditCell& cell, bool kept, TFieldWrite write) {
    if (FieldOf(cell) != JisyaField_Denban || !kept || write != TFieldWrite::Written) return;
    Denpyou_TakeLastNo(true);
    Denpyou_LastNoChanged();
    // A record that could not be read at start-up is not the file's: it is
    // not written over it.
    if (!Jisya_Loaded) return;
    Jisya_JoinRecord();
    if (!Jisya_WriteRecord(1)) Message_NotSaved(Jisya_File.FileName);
}

void Jisya_ShowLastNo() { Edit_Show(Jisya_Input(JisyaInput_Denban), LastNoShown().c_str()); }

void Jisya_ShowRadios() {
    ShowGroup(JisyaInput_SisyaGonyuu, JisyaField_Hasuu);
    ShowGroup(JisyaInput_BikouPrint, JisyaField_BikouPrint);
}
