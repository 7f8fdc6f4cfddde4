#include "app/SessionEnd.h"

#include "app/Exit.h"
#include "app/Folders.h"  // the editor's Denpyou_BeingTyped
#include "platform/InstanceLock.h"
#include "platform/Session.h"
#include "ui/Folder.h"
#include "ui/Ui.h"

namespace {

// The exit's question, never the exit itself: the work may have been
// stored while the session manager let the program wait.
void SessionEnd_Ask() {
    if (Denpyou_BeingTyped()) App_Exit();
}

bool SessionEnd_Asking() { return Ui_Shown("Panel_ExitChoose"); }

// Nothing is asked while memory does not hold Data: nothing would be written.
bool SessionEnd_Unsaved() { return Folder_HoldsData() && Denpyou_BeingTyped(); }

}  // namespace

void SessionEnd_Install() {
    Session_SetEnd({
        .Save = Folder_SaveAll,
        .Unsaved = SessionEnd_Unsaved,
        .Ask = SessionEnd_Ask,  // its "は　い" is the exit
        .Asking = SessionEnd_Asking,
        .Release = InstanceLock_Release,
    });
}

void SessionEnd_Uninstall() { Session_SetEnd({}); }
