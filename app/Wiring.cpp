#include "app/Wiring.h"

#include "app/Exit.h"
#include "app/FocusTable.h"
#include "app/Folders.h"
#include "app/HelpLine.h"
#include "app/MenuControls.h"
#include "app/Shell.h"
#include "document/Document.h"
#include "ui/Build.h"
#include "ui/Commands.h"
#include "ui/Folder.h"
#include "ui/Focus.h"
#include "ui/Help.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/Ui.h"

void Wiring_Register() {
    Folder_SetList(App_Folders);
    Focus_SetTable(Focus_CodeTable.data(), Focus_CodeCount);
    Screen_ClearRegistry();
    Exit_Register();
    Folder_RegisterAll();
    Command_SetExit(App_Exit);
    Help_SetShow(HelpLine_Show);
}

namespace {

// What acts under every lock: the bar (the keys are the holder's), the help
// line's link, and the menu's exit entry, which asks again.
bool LiveUnderEveryLock(const TControl* control) {
    return Lock_OnPanel(control, "Panel_Command_01") || Lock_OnPanel(control, "Panel_Msg") ||
           Menu_ActsUnderLock(control);
}

}  // namespace

void Wiring_CreateControls(TForm& form) {
    Lock_SetLiveEverywhere(LiveUnderEveryLock);
    Ui_NewWindow();
    Folder_CreatePanels(form, App_Panels);
    Ui_Build(form, {TControlKind::Label, "Label_Date", nullptr, 94, 738, 147, 17});
    Shell_CreateMenu(form);
    HelpLine_CreateControls(form);
    Folder_CreateControls(form);
    Shell_CreateControls(form);  // last: the exit question over them
}

void Wiring_Reset() {
    Ui_Reset();
    Document_Reset();
    Screen_ResetAll();
    Shell_Reset();
}
