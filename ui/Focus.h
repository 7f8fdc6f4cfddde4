// Focus codes: every input control of every screen has a fixed code. The
// focus-in handler of a control that accepts the focus stores its code in
// Focus_Code; Focus_Restore gives the focus back to the control of the code.
//
// The focus-in protocol, kept by every focus-in handler of a coded control:
//     ... the handler's own checks; it may send the focus elsewhere ...
//     Focus_Take(code);                    // accepted
//     ... the handler's own work ...
// A chooser or question that holds the keys (the lock, below) holds every
// control but those it lets act: they take neither a press nor the focus,
// so no handler looks at the lock.
//
// The edits declared by an edit table (ui/EditTable.h) keep it without a
// line of their own.
//
// Each folder gives its part of the code table as a constexpr function that
// adds its codes to a TFocusCodes, named by its record (ui/Folder.h); the
// window's table (app/FocusTable.h) is assembled from the parts at compile
// time, checked there for its count, its ends and a code claimed twice (the
// build names both controls: ui/FocusClash.h), and handed to Focus_SetTable.
#pragma once

class TControl;

struct TFocusEntry {
    int Code;
    char Name[40];  // the control's name
};

// A part of the code table under construction (compile time).
class TFocusCodes {
public:
    static constexpr int Capacity = 1024;

    // name, or name + row as two digits when row > 0.
    constexpr void Add(int code, const char* name, int row = 0) {
        TFocusEntry& e = entries_[count_++];  // more than Capacity entries do not compile
        e.Code = code;
        int i = 0;
        for (; name[i]; ++i) e.Name[i] = name[i];
        if (row > 0) {
            e.Name[i++] = static_cast<char>('0' + row / 10);
            e.Name[i++] = static_cast<char>('0' + row % 10);
        }
        e.Name[i] = '\0';
    }
    // The names in order from first, step apart.
    template <unsigned long N>
    constexpr void AddList(int first, int step, const char* const (&names)[N]) {
        for (unsigned long k = 0; k < N; ++k) Add(first + step * static_cast<int>(k), names[k]);
    }
    // prefix + "01" ... rows, step apart from first.
    constexpr void AddRows(int first, int step, const char* prefix, int rows) {
        for (int r = 1; r <= rows; ++r) Add(first + step * (r - 1), prefix, r);
    }

    constexpr int Count() const { return count_; }
    constexpr const TFocusEntry& operator[](int i) const { return entries_[i]; }

private:
    TFocusEntry entries_[Capacity]{};
    int count_ = 0;
};

// The window's table, ascending by code (app/FocusTable.h hands it over).
void Focus_SetTable(const TFocusEntry* table, int count);
// The code of a control by name; 0 when it has none.
int Focus_CodeOf(const char* name);
// The control name of a code; nullptr for a code not in the table.
const char* Focus_NameOf(int code);

extern int Focus_Code;   // the control that last accepted the focus; 0: none yet
extern bool Popup_Lock;  // while a chooser or the exit question holds the keys (read only)

// Gives the focus back to the control of Focus_Code. Nothing for 0, for a
// code not in the table, and when that control cannot take the focus now
// (hidden or disabled): the focus then stays where it is. Given back, an edit
// selects nothing of its own accord: it keeps the caret and selection it had
// as it lost the focus, or, its text changed since, the caret after its text
// (TFocusWay::Back).
void Focus_Restore();
// The focus handed on by the program to a control in place of the one the
// user reached (a refused cell's stand-in): an edit gets the caret after its
// text, nothing selected. Nothing for nullptr.
void Focus_HandOn(TControl* control);

// The protocol's step: Flag_EnterCommitted := false, Focus_Code := code.
void Focus_Take(int code);
// The lock: a chooser, a question or a command that holds the keys over the
// screens has a holder of its own (a constant of its folder, known by its
// address), which says what stays live under it. While any holder has the
// lock, the window holds every control that a holder does not let act, nor
// the window keeps live under every lock (Lock_SetLiveEverywhere), and its
// own ground where no control shows: a press on it does nothing, and neither
// Tab nor code gives it the focus (TForm::Held). Each holder takes and releases its own share; the lock is
// released only when no holder is left, so that answering the exit question
// "いいえ" leaves an open chooser's lock in force.
struct TLockHolder {
    const char* Name;  // for reading, no more
    // Its panel: what lies on it, or on a panel over it (the preview opened
    // from under it), stays live (nullptr: none).
    const char* Panel = nullptr;
    // What else stays live under it besides the window's own: what it lets
    // act beside its panel (nullptr: nothing).
    bool (*Live)(const TControl* control) = nullptr;
};
void Popup_LockTake(const TLockHolder& holder);
void Popup_LockRelease(const TLockHolder& holder);
// Whether a holder has the lock.
bool Popup_LockHeldBy(const TLockHolder& holder);
// Start-up: no holder, Popup_Lock false, nothing held.
void Popup_LockReset();
// What the window keeps live under every lock (its bar, the help line's
// link, the menu's exit entry); set once by the window.
void Lock_SetLiveEverywhere(bool (*live)(const TControl* control));
// Whether a control lies on the panel of that name.
bool Lock_OnPanel(const TControl* control, const char* panel);
