#include "ui/Focus.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Form.h"
#include "ui/Flags.h"
#include "ui/Folder.h"
#include "ui/Ui.h"

int Focus_Code = 0;
bool Popup_Lock = false;

namespace {

const TFocusEntry* Focus_Table = nullptr;
int Focus_TableCount = 0;

const TFocusEntry* Find(int code) {
    int lo = 0, hi = Focus_TableCount - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (Focus_Table[mid].Code == code) return &Focus_Table[mid];
        if (Focus_Table[mid].Code < code) lo = mid + 1;
        else hi = mid - 1;
    }
    return nullptr;
}

std::vector<const TLockHolder*> Lock_Holders;
bool (*Lock_LiveEverywhere)(const TControl*) = nullptr;

// Whether a control lies on a holder's panel or on a panel of a layer over
// its (the preview opened from under a chooser).
bool OnOrOver(const TControl* control, const char* panel) {
    if (!panel) return false;
    const TControl* top = control;
    while (top->Parent()) top = top->Parent();
    return top->Name() == panel || Folder_PanelLayer(top->Name()) > Folder_PanelLayer(panel);
}

// What the lock holds: whatever some holder does not let act. A holder that
// took the lock after another (the exit question over a chooser) is live
// under it, wherever its panel lies.
bool Lock_Holds(const TControl* control) {
    // The window's own ground lies on no holder's panel, and nothing keeps
    // it live.
    if (!control) return !Lock_Holders.empty();
    if (Lock_LiveEverywhere && Lock_LiveEverywhere(control)) return false;
    for (size_t i = 0; i < Lock_Holders.size(); ++i) {
        const TLockHolder* h = Lock_Holders[i];
        if (OnOrOver(control, h->Panel) || (h->Live && h->Live(control))) continue;
        bool later = false;
        for (size_t j = i + 1; j < Lock_Holders.size() && !later; ++j)
            later = Lock_Holders[j]->Panel && Lock_OnPanel(control, Lock_Holders[j]->Panel);
        if (!later) return true;
    }
    return false;
}

// The window holds what the lock holds while any holder has it.
void Lock_Apply() {
    Popup_Lock = !Lock_Holders.empty();
    if (TForm* form = Ui_Form()) {
        if (Popup_Lock) form->Held = Lock_Holds;
        else form->Held = nullptr;
    }
}

}  // namespace

void Focus_SetTable(const TFocusEntry* table, int count) {
    Focus_Table = table;
    Focus_TableCount = count;
}

int Focus_CodeOf(const char* name) {
    for (int i = 0; i < Focus_TableCount; ++i)
        if (std::strcmp(Focus_Table[i].Name, name) == 0) return Focus_Table[i].Code;
    return 0;
}

const char* Focus_NameOf(int code) {
    const TFocusEntry* e = Find(code);
    return e ? e->Name : nullptr;
}

void Focus_Restore() {
    const TFocusEntry* e = Find(Focus_Code);
    if (!e) return;
    TControl* control = Ui_Control(e->Name);
    if (!control || !control->CanFocus()) return;
    control->Form()->FocusControl(control, TFocusWay::Back);
}

void Focus_HandOn(TControl* control) {
    if (control) control->Form()->FocusControl(control, TFocusWay::HandedOn);
}

void Focus_Take(int code) {
    Flag_EnterCommitted = false;
    Focus_Code = code;
}

void Popup_LockTake(const TLockHolder& holder) {
    if (!Popup_LockHeldBy(holder)) Lock_Holders.push_back(&holder);
    Lock_Apply();
}

void Popup_LockRelease(const TLockHolder& holder) {
    std::erase(Lock_Holders, &holder);
    Lock_Apply();
}

bool Popup_LockHeldBy(const TLockHolder& holder) {
    return std::find(Lock_Holders.begin(), Lock_Holders.end(), &holder) != Lock_Holders.end();
}

void Popup_LockReset() {
    Lock_Holders.clear();
    Lock_Apply();
}

void Lock_SetLiveEverywhere(bool (*live)(const TControl*)) { Lock_LiveEverywhere = live; }

bool Lock_OnPanel(const TControl* control, const char* panel) {
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Name() == panel) return true;
    return false;
}
