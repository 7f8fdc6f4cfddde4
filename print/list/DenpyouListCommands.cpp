/*
 * Runs the document list's commands: entering it with the edited document's customer as the
 * search, searching, printing the hits, opening a row into the editor, and paging. Each search
 * first builds the hit list and then shows it, and focus goes to the search name whenever there
 * are no hits. Opening reads the slip before anything else; only after that does it hide the list,
 * show the document, switch the job if needed and focus the header.
 */
#include "print/list/DenpyouListCommands.h"

#include <string>

#include "editor/EditorScreen.h"
#include "print/list/DenpyouListControls.h"
#include "print/list/DenpyouListHits.h"
#include "print/list/DenpyouListPrint.h"
#include "print/list/DenpyouListScreen.h"
#include "print/list/DenpyouListSearch.h"
#include "store/Denpyou.h"
#include "store/Str.h"
#include "ui/Job.h"
#include "ui/Ui.h"

namespace {

void Focus(const char* name) {
    if (TControl* c = Ui_Control(name)) c->SetFocus();
}

// ListPage_OneCustomer redraws the main list; any other form redraws the sub list.
void ShowPage(TListPageForm form) {
    if (form == ListPage_OneCustomer)
        DenpyouList_ShowPage();
    else
        DenpyouSubList_ShowPage();
}

}  // namespace

void DenpyouList_Enter() {
    // The editor's own document: only opening a row reads into its buffers
    // (DenpyouList_OpenSlip), so this is the customer of the document being
    // edited.
    Str_Pad(Denpyou_Field[DenpyouField_KokyakuName_1], DenpyouList_SearchName_1, 40, 0);
    Str_Pad(Denpyou_Field[DenpyouField_KokyakuName_2], DenpyouList_SearchName_2, 40, 0);
    // When the document has no customer name, the search covers all customers and the second name
    // is left blank.
    if (DenpyouList_SearchName_1[0] == ' ') {
        Str_Pad("全顧客", DenpyouList_SearchName_1, 40, 0);
        Str_Spaces(DenpyouList_SearchName_2, 40);
    }
    DenpyouList_ResetSearch();
    DenpyouList_SetCaption("Label_DenpyouList_SearchName_1", DenpyouList_SearchName_1);
    DenpyouList_SetCaption("Label_DenpyouList_SearchName_2", DenpyouList_SearchName_2);
    DenpyouList_MakeHitList();
    DenpyouList_ShowResult();
    if (DenpyouList_HitCount == 0) Focus("Edit_DenpyouList_SearchName");
}

void DenpyouList_SearchCommand() {
    DenpyouList_MakeHitList();
    DenpyouList_ShowResult();
    // With hits, focus goes to the row choice so that a row can be picked next.
    Focus(DenpyouList_HitCount == 0 ? "Edit_DenpyouList_SearchName" : "Edit_DenpyouListLineChoose");
}

void DenpyouList_PrintCommand() {
    // Without hits nothing is printed and the focus stays where it was.
    if (DenpyouList_HitCount == 0) return;
    DenpyouList_Print();
    Focus("Edit_DenpyouList_SearchName");
}

void DenpyouList_OpenCommand() { DenpyouList_OpenSlip(DenpyouList_Row); }

bool DenpyouList_OpenSlip(int row) {
    // Read first: a row that cannot be read is not opened, and neither the
    // list nor the editor changes.
    const int n = DenpyouList_ReadSlip(row);
    if (n == 0) return false;
    DenpyouList_Row = row;
    if (TPanel* list = Ui_Panel(DenpyouList_Panel)) list->Hide();
    Denpyou_ShowOpened(n);
    if (Job_Current != Job_Denpyou) {
        Job_Current = Job_Denpyou;
        Job_Show();
    }
    Denpyou_FocusHeader();
    return true;
}

// Clicked rows count from 1 and slip rows from 0, so clicking row 3 opens slip 2.
void DenpyouList_RowClick(int row) { DenpyouList_OpenSlip(row - 1); }

void DenpyouList_PageBackClick(TListPageForm form) {
    // The page is redrawn only when DenpyouList_PageBack reports that it moved.
    if (DenpyouList_PageBack()) ShowPage(form);
}

void DenpyouList_PageForwardClick(TListPageForm form) {
    if (DenpyouList_PageForward()) ShowPage(form);
}
