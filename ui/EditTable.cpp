#include "ui/EditTable.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "store/Number.h"
#include "store/Record.h"
#include "ui/Build.h"
#include "ui/Commands.h"
#include "ui/Flags.h"
#include "ui/Focus.h"
#include "ui/Frame.h"
#include "ui/Message.h"
#include "ui/Ui.h"

namespace {

std::string RowName(const char* name, const TEditCell& cell) {
    return cell.Table->Family > 1 ? Ui_RowName(name, cell.Row + 1) : std::string(name);
}

TShape* FrameOf(const TEditCell& cell) {
    const char* frame = cell.Spec().Frame;
    return frame ? Ui_Shape(RowName(frame, cell).c_str()) : nullptr;
}

char* FieldOf(const TEditCell& cell) {
    const TEditTable& t = *cell.Table;
    if (t.Field) return t.Field(cell);
    return t.File ? t.File->Field[static_cast<size_t>(cell.Spec().Field)] : nullptr;
}

bool WriteThrough(const TEditCell& cell, const char* text) {
    const TEditTable& t = *cell.Table;
    if (t.Write) return t.Write(cell, text);
    return !t.File || Record_WriteField(*t.File, 1, cell.Spec().Field, text);
}

// The field string := the field as the file holds it (left as it is when
// the file cannot be read); false when the file holds no entry for the
// input yet.
bool ReadBack(const TEditCell& cell, char* field) {
    const TEditTable& t = *cell.Table;
    if (t.Reload) return t.Reload(cell);
    if (!t.File || !field) return true;
    const int k = cell.Spec().Field;
    Record_ScanField(*t.File, k, 1, 1, [&](const char* stored, int) {
        std::memcpy(field, stored, static_cast<size_t>(t.File->FieldWidth[k]));
        field[t.File->FieldWidth[k]] = '\0';
        return false;
    });
    return true;
}

// Whether the input's field holds text already: by the table's Holds, else
// by the row's field string. Only typed inputs are compared; a check box or
// a radio button stores its state whenever the protocol says.
bool Held(const TEditCell& cell, const std::string& text) {
    const TEditRow& row = cell.Spec();
    if (row.Input != TEditInput::Text && row.Input != TEditInput::DatePart) return false;
    if (cell.Table->Holds) return cell.Table->Holds(cell, text);
    if (row.Field == Edit_NoField) return false;
    const char* field = FieldOf(cell);
    return field && text == field;
}

// Return or Home: on to a row of the table, or where the screen takes it.
void Go(const TEditCell& cell, int target, Word key) {
    if (target >= 0) Edit_Focus(cell.At(target));
    else if (target == Edit_Own && cell.Table->Move) cell.Table->Move(cell, key);
}

// The input of the table that holds the focus, when one does.
std::optional<TEditCell> FocusedCell(const TEditTable& table) {
    const TControl* focused = Ui_Form() ? Ui_Form()->ActiveControl() : nullptr;
    if (!focused) return std::nullopt;
    for (int i = 0; i < static_cast<int>(table.Rows.size()); ++i)
        for (int r = 0; r < table.Family; ++r)
            if (const TEditCell cell{&table, i, r}; cell.Name() == focused->Name()) return cell;
    return std::nullopt;
}

// A field's text in its input, its click not run; stored: as the field holds
// it (the commit's own text), else bare while the input has the focus.
void Show(const TEditCell& cell, const char* text, bool stored) {
    TControl* c = cell.Control();
    if (auto* box = dynamic_cast<TCheckBox*>(c)) {
        const TNotifyEvent click = box->OnClick;
        box->OnClick = nullptr;
        box->SetChecked(Num_ReadInt(text) != 0);
        box->OnClick = click;
    } else if (auto* radio = dynamic_cast<TRadioButton*>(c)) {
        const TNotifyEvent click = radio->OnClick;
        radio->OnClick = nullptr;
        radio->SetChecked(true);
        radio->OnClick = click;
    } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
        if (stored) edit->SetTextAsStored(text);
        else edit->SetText(text);
    }
}

bool Boxed(const TEditRow& row) { return row.Input == TEditInput::Check || row.Input == TEditInput::Radio; }

// The commit of Return, the focus-out that follows storing nothing more:
// whether the value was kept.
bool ReturnCommit(const TEditCell& cell) {
    Flag_EnterCommitted = true;
    TFieldWrite write = TFieldWrite::None;
    const bool kept = cell.Spec().Input == TEditInput::Radio || Edit_Commit(cell, &write);
    if (cell.Table->Returned) cell.Table->Returned(cell, kept, write);
    return kept;
}

void Return(const TEditCell& cell) {
    const TEditRow& row = cell.Spec();
    const bool kept = ReturnCommit(cell);
    TControl* control = cell.Control();
    if (!kept && row.RefusedStays) {
        // A date part is emptied for typing again; what is typed next is
        // checked when it leaves.
        if (row.Input == TEditInput::DatePart) Edit_Show(cell, "");
        if (!row.RefusedStaysCommitted) Flag_EnterCommitted = false;
        return;
    }
    Go(cell, cell.Spec().Return, vk::Return);
    // The focus stayed here: its next focus-out commits what it shows, and
    // it shows its bare value again for typing, as its focus-in showed it.
    if (control && control->Focused()) {
        Flag_EnterCommitted = false;
        if (cell.Table->Trim) Edit_Trim(cell.Edit(), row.Width);
    }
}

}  // namespace

namespace {
// Each binding with its window: a window built at the address of one gone
// binds the same tables again, which the reading counts once.
std::vector<std::pair<const TForm*, const TEditTable*>> Bindings;
}  // namespace

std::vector<const TEditTable*> Edit_Bound(const TForm& form) {
    std::vector<const TEditTable*> tables;
    for (const auto& [bound, table] : Bindings)
        if (bound == &form && std::find(tables.begin(), tables.end(), table) == tables.end()) tables.push_back(table);
    return tables;
}

std::string TEditCell::Name() const { return RowName(Spec().Edit, *this); }
TControl* TEditCell::Control() const { return Ui_Control(Name().c_str()); }
TEdit* TEditCell::Edit() const { return Boxed(Spec()) ? nullptr : Ui_Edit(Name().c_str()); }

void Edit_Bind(TForm& form, const TEditTable& table, std::source_location where) {
    // A family's rows, or the rows of a grid, each with what stands in it:
    // a press anywhere on a row belongs to it (platform/InputArea.h).
    std::vector<std::vector<TControl*>> family(table.Family > 1 ? table.Family : 0);
    const auto cellControls = [&](const TEditCell& cell, std::vector<TControl*>& into) {
        into.push_back(&Ui_Built(form, cell.Name(), where));
        if (const char* frame = cell.Spec().Frame) into.push_back(&Ui_Built(form, RowName(frame, cell), where));
    };
    for (int i = 0; i < static_cast<int>(table.Rows.size()); ++i)
        for (int r = 0; r < table.Family; ++r) {
            const TEditCell cell{&table, i, r};
            TControl& c = Ui_Built(form, cell.Name(), where);
            if (!family.empty()) cellControls(cell, family[r]);
            // A check box outside the focus codes has nothing to ready on
            // focus-in: it keeps the commit flag as the focus found it.
            const bool check = cell.Spec().Input == TEditInput::Check;
            if (!check || cell.Code()) c.OnEnter = [cell](TControl*) { Edit_Enter(cell); };
            c.OnExit = [cell](TControl*) { Edit_Exit(cell); };
            c.OnKeyDown = [cell](TControl*, Word key, TShiftState) { Edit_KeyDown(cell, key); };
            if (Boxed(cell.Spec())) c.OnClick = [cell](TControl*) { Edit_Click(cell); };
        }
    for (int r = 0; r < static_cast<int>(family.size()); ++r)
        for (const char* prefix : table.RowControls)
            family[r].push_back(&Ui_Built(form, Ui_RowName(prefix, r + 1), where));
    if (!family.empty()) form.AddFamily({std::move(family)});
    for (const TEditGrid& grid : table.Grids) {
        TFamily lines;
        for (int line = 0; line < grid.Lines; ++line) {
            lines.Rows.emplace_back();
            for (int k = 0; k < grid.Across; ++k)
                cellControls({&table, grid.First + grid.Across * line + k}, lines.Rows.back());
        }
        form.AddFamily(std::move(lines));
    }
    Bindings.emplace_back(&form, &table);
}

// A cell below the empty row: the focus goes on to the empty row's cell of
// the same column, where a new entry is typed, with the caret after its
// text; the rows below hold nothing to type into.
void EnterEmptyRowInstead(const TEditCell& cell, int emptyRow) {
    if (emptyRow >= 0) Focus_HandOn(TEditCell{cell.Table, cell.Index, emptyRow}.Control());
    else if (cell.Table->NoEmptyRow) cell.Table->NoEmptyRow(cell);
    else Focus_Restore();
}

void Edit_Enter(const TEditCell& cell) {
    const TEditTable& t = *cell.Table;
    if (t.EmptyRow)
        if (const int empty = t.EmptyRow(); cell.Row > empty) {
            EnterEmptyRowInstead(cell, empty);
            return;
        }
    if (t.Enter && !t.Enter(cell)) return;
    if (const int code = cell.Code()) Focus_Take(code);
    else Flag_EnterCommitted = false;
    if (t.Trim) Edit_Trim(cell.Edit(), cell.Spec().Width);
    Frame_Mark(FrameOf(cell));
    if (t.Entered) t.Entered(cell);
}

void Edit_Exit(const TEditCell& cell) {
    if (!Flag_EnterCommitted && cell.Spec().Input != TEditInput::Radio) {
        TFieldWrite write = TFieldWrite::None;
        const bool kept = Edit_Commit(cell, &write);
        if (cell.Table->Left) cell.Table->Left(cell, kept, write);
    }
    Frame_Rest(FrameOf(cell), clBlack);
}

void Edit_KeyDown(const TEditCell& cell, Word key) {
    const TEditTable& t = *cell.Table;
    if (t.Key && t.Key(cell, key)) return;
    switch (key) {
        case vk::Return: Return(cell); break;
        case vk::Home: Go(cell, cell.Spec().Home, vk::Home); break;
        default:
            if (t.FunctionKeys) Command_ForKey(key);  // the other function keys and Esc
            break;
    }
}

// A check box toggled, a radio button chosen (its click runs only as it
// becomes checked). (Under a lock a box held takes no click: ui/Focus.h.)
void Edit_Click(const TEditCell& cell) { Edit_Commit(cell); }

bool Edit_Commit(const TEditCell& cell, TFieldWrite* write) {
    TFieldWrite none = TFieldWrite::None;
    if (!write) write = &none;
    *write = TFieldWrite::None;
    const TEditRow& row = cell.Spec();
    const TEditTable& t = *cell.Table;
    if (row.Input == TEditInput::Keys) return true;
    std::string text;
    bool kept = true;
    TEdit* edit = nullptr;
    std::string typed;
    if (row.Input == TEditInput::Check) {
        const auto* box = dynamic_cast<const TCheckBox*>(cell.Control());
        if (!box) return true;
        text = Str_CommitText(box->Checked() ? "1" : "", row.Width, TCommitForm::Left);
    } else if (row.Input == TEditInput::Radio) {
        text = Str_CommitText(row.Value ? row.Value : "", row.Width, TCommitForm::Left);
    } else {
        edit = cell.Edit();
        if (!edit) return true;
        typed = edit->Text();
        if (row.Input == TEditInput::DatePart) {
            kept = Num_DatePartKept(typed.c_str(), row.Min, row.Max);
            text = Num_DatePartText(typed.c_str(), row.Width, row.Min, row.Max);
        } else {
            text = Str_CommitText(typed, row.Width, row.Form);
        }
    }
    if (t.Check && !t.Check(cell, edit ? typed : text, text)) return false;
    if (edit) edit->SetTextAsStored(text);
    if (Held(cell, text)) {
        *write = TFieldWrite::Unchanged;
        return kept;
    }
    if (row.Field != Edit_NoField) {
        char* field = FieldOf(cell);
        const std::string before = field ? field : "";
        if (field) std::memcpy(field, text.c_str(), text.size() + 1);
        *write = TFieldWrite::Written;
        if (!WriteThrough(cell, text.c_str())) {
            *write = TFieldWrite::Failed;
            // Not written: the user is told, and the field string and the
            // input show what the file holds; where it holds no entry yet (a
            // failed append), the input keeps what was typed, unstored.
            if (t.File) Message_NotSaved(t.File->FileName);
            bool entry = true;
            if (field) {
                std::memcpy(field, before.c_str(), before.size() + 1);
                entry = ReadBack(cell, field);
                if (entry) text = field;
            }
            if (entry) Show(cell, text.c_str(), true);
        }
    }
    if (t.Committed) t.Committed(cell, text.c_str());
    return kept;
}

void Edit_Focus(const TEditCell& cell) {
    if (TControl* c = cell.Control()) c->SetFocus();
}

void Edit_Show(const TEditCell& cell, const char* text) { Show(cell, text, false); }

void Edit_Uncommitted() { Flag_EnterCommitted = false; }
void Edit_Committed() { Flag_EnterCommitted = true; }

TControl* Edit_CommitFocused(const TEditTable& table) {
    const std::optional<TEditCell> cell = FocusedCell(table);
    if (!cell || Flag_EnterCommitted) return nullptr;
    ReturnCommit(*cell);
    return cell->Control();
}

void Edit_TrimFocused(const TEditTable& table) {
    const std::optional<TEditCell> cell = FocusedCell(table);
    if (cell && table.Trim) Edit_Trim(cell->Edit(), cell->Spec().Width);
}

TEditCell Edit_EmptyRowCell(const TEditCell& cell) {
    if (!cell.Table->EmptyRow) return cell;
    const int empty = cell.Table->EmptyRow();
    return cell.Row > empty && empty >= 0 ? TEditCell{cell.Table, cell.Index, empty} : cell;
}

TShownRow::TShownRow(const TEditTable& table, int row, int field, const char* text) {
    texts_.reserve(table.Rows.size());  // the fields point into the texts
    for (int i = 0; i < static_cast<int>(table.Rows.size()); ++i) {
        const TEditCell cell{&table, i, row};
        const TEditRow& spec = cell.Spec();
        if (spec.Input != TEditInput::Text || spec.Field == Edit_NoField) continue;
        const TEdit* edit = cell.Edit();
        texts_.push_back(Str_CommitText(edit ? edit->Text() : std::string(), spec.Width, spec.Form));
        fields_.emplace_back(spec.Field, texts_.back().c_str());
    }
    fields_.emplace_back(field, text);
}

void Edit_Trim(TEdit* edit, int width) {
    if (!edit) return;
    // Str_Trim rewrites its source: it works on a copy of the text.
    std::vector<char> source(edit->Text().begin(), edit->Text().end());
    source.push_back('\0');
    std::vector<char> trimmed(static_cast<size_t>(width) + 1);
    Str_Trim(source.data(), trimmed.data(), width);
    edit->SetText(trimmed.data());
}
