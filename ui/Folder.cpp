/*
 * Keeps the window's list of folders and walks it at each stage: panel creation, control creation,
 * registration, layout, preparation, start, and the exit's saves and sorts. Panels come from the
 * window's own places plus each folder's, stably sorted by layer, and each made panel's layer is
 * kept by name for Folder_PanelLayer. DataHeld says whether memory matches the data files. It is
 * cleared before the starts run or when data is let go, and set only once every Start has
 * returned; saves and sorts write nothing while it is clear.
 */
#include "ui/Folder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "store/Recovery.h"
#include "ui/Build.h"
#include "ui/Message.h"
#include "ui/Owner.h"

namespace {

// A std::span only views the caller's array, so the list handed over must outlive every walk
// below.
std::span<const TFolder* const> Folders;
bool DataHeld = false;
// Cleared at each creation, so layers of panels no longer listed do not linger.
std::map<std::string, TPanelLayer> Layers;  // of the panels made

struct TOwnedPlace {
    const TPanelPlace* Place;
    const char* Owner;
};

// The window's own places, then each folder's, in layer order.
std::vector<TOwnedPlace> Places(std::span<const TPanelPlace> own) {
    std::vector<TOwnedPlace> places;
    for (const TPanelPlace& p : own) places.push_back({&p, "app"});
    for (const TFolder* f : Folders)
        for (const TPanelPlace& p : f->Panels) places.push_back({&p, f->Path});
    // The sort is stable, so within a layer the window's places stay before the folders' and
    // folders keep list order: own [A Bar], folder [B Screen, C Chooser] gives B, A, C.
    std::stable_sort(places.begin(), places.end(),
                     [](const TOwnedPlace& a, const TOwnedPlace& b) { return a.Place->Layer < b.Place->Layer; });
    return places;
}

// The folders' steps of one kind in the order of their numbers.
template <class Step>
std::vector<Step> Steps(Step TFolder::*step) {
    std::vector<Step> steps;
    for (const TFolder* f : Folders)
        if ((f->*step).Run) steps.push_back(f->*step);
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.Order < b.Order; });
    return steps;
}

}  // namespace

void Folder_SetList(std::span<const TFolder* const> folders) { Folders = folders; }

void Folder_CreatePanels(TForm& form, std::span<const TPanelPlace> own) {
    Layers.clear();
    for (const TOwnedPlace& o : Places(own)) {
        const TPanelPlace& p = *o.Place;
        Layers[p.Name] = p.Layer;
        TControl* panel = Ui_Build(form, {TControlKind::Panel, p.Name, p.Parent, p.Left, p.Top, p.Width, p.Height});
        // Hidden until Folder_LayoutPanels shows those whose Visible is set.
        panel->SetVisible(false);
        static_cast<TPanel*>(panel)->KeepsPresses = p.KeepsPresses;
        Owner_Set(panel, o.Owner);
    }
}

TPanelLayer Folder_PanelLayer(const std::string& panel) {
    const auto it = Layers.find(panel);
    // An unknown name counts as Screen, the lowest layer, so it lies over no panel.
    return it == Layers.end() ? TPanelLayer::Screen : it->second;
}

void Folder_CreateControls(TForm& form) {
    for (const TFolder* f : Folders)
        if (f->CreateControls) f->CreateControls(form);
}

void Folder_RegisterAll() {
    for (const TFolder* f : Folders)
        if (f->Register) f->Register();
}

void Folder_LayoutPanels(TForm& form, std::span<const TPanelPlace> own) {
    for (const TOwnedPlace& o : Places(own)) {
        const TPanelPlace& p = *o.Place;
        // A place not laid keeps its creation bounds and stays hidden as created.
        if (!p.Laid) continue;
        TControl* panel = form.Find(p.Name);
        if (!panel) continue;
        panel->SetBounds(p.Left, p.Top, p.Width, p.Height);
        panel->SetVisible(p.Visible);
    }
}

void Folder_PrepareAll() {
    for (const TFolder* f : Folders)
        if (f->Prepare) f->Prepare();
}

bool Folder_HoldsData() { return DataHeld; }
void Folder_LetDataGo() { DataHeld = false; }

void Folder_FinishDataSetOrEnd() {
    std::vector<std::string> unfinished;
    if (Recovery_FinishFileSet(unfinished)) return;
    // The box waits for the user; the session may end meanwhile.
    Folder_LetDataGo();
    Message_NotRead(Message_Names(unfinished).c_str());
    Application_Terminate(-1);
}

void Folder_StartAll() {
    // A box a folder's start shows (a file not read) may outlast the
    // session: the folders after it still hold what they held before.
    Folder_LetDataGo();
    // DataHeld stays false through every Start, so a save reached while a start's box waits writes
    // nothing.
    for (const TFolder* f : Folders)
        if (f->Start) f->Start();
    DataHeld = true;
}

bool Folder_SaveAll() {
    // Nothing held counts as saved, so the exit goes on without writing.
    if (!DataHeld) return true;
    for (const TFolderSave& s : Steps(&TFolder::Save))
        if (!s.Run()) return false;
    return true;
}

void Folder_SortAll() {
    if (!DataHeld) return;
    for (const TFolderSort& s : Steps(&TFolder::Sort)) s.Run();
}
