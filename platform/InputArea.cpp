#include "platform/InputArea.h"

#include <algorithm>
#include <climits>

#include "platform/Controls.h"

namespace {

// Bounds and points in the parent's coordinates.
bool HoldsPoint(const TControl* c, int x, int y) {
    return x >= c->Left && y >= c->Top && x < c->Left + c->Width && y < c->Top + c->Height;
}

bool HoldsControl(const TControl* outer, const TControl* inner) {
    return inner->Left >= outer->Left && inner->Top >= outer->Top &&
           inner->Left + inner->Width <= outer->Left + outer->Width &&
           inner->Top + inner->Height <= outer->Top + outer->Height;
}

// An edit the user can see and type into; the key catchers stand 0 wide.
bool HasSize(const TControl* c) { return c->Width > 0 && c->Height > 0; }

bool HasMouseHandlers(const TControl* c) { return c->OnMouseDown || c->OnMouseUp || c->OnClick; }

// The nearest of the edits that can take the focus now, or nullptr.
template <class Edits>
TEdit* Nearest(const Edits& edits, int x, int y) {
    TEdit* nearest = nullptr;
    long best = LONG_MAX;
    for (TEdit* e : edits) {
        if (!e->CanFocus()) continue;
        const long distance = InputArea_DistanceSquared(e, x, y);
        if (distance < best) {
            nearest = e;
            best = distance;
        }
    }
    return nearest;
}

// What the frame box under a press decides: the edit it passes the press
// to, or that the press stops there (a control's own frame), or nothing, and
// the areas decide.
struct TBoxAnswer {
    bool Decided = false;
    TEdit* Edit = nullptr;
};

// The box is the topmost visible shape under the point at or below the
// control pressed; it frames the edits of its parent that lie wholly inside
// it, shown or not (a line hidden for a while leaves the box what it is).
TBoxAnswer FrameBox(const TControl* control, int px, int py) {
    const auto& siblings = control->Parent()->Children();
    auto below = std::find(siblings.rbegin(), siblings.rend(), control);
    auto shape = std::find_if(below, siblings.rend(), [&](TControl* c) {
        return c->Kind() == TControlKind::Shape && c->Visible() && HoldsPoint(c, px, py);
    });
    if (shape == siblings.rend()) return {};
    if (HasMouseHandlers(*shape)) return {.Decided = true};
    std::vector<TEdit*> framed;
    bool holdsAnInput = false;
    for (TControl* c : siblings) {
        if (c == *shape || !HoldsControl(*shape, c)) continue;
        if (c->Kind() == TControlKind::Edit && HasSize(c)) framed.push_back(static_cast<TEdit*>(c));
        else if (InputArea_TakesPress(c)) holdsAnInput = true;
    }
    if (framed.empty()) return {.Decided = holdsAnInput};
    if (TEdit* edit = Nearest(framed, px, py)) return {.Decided = true, .Edit = edit};
    return {};  // none of its edits can take the focus now: the area's nearest
}

}  // namespace

int InputArea_NearestX(const TControl* c, int x) { return std::clamp(x - c->Left, 0, std::max(0, c->Width - 1)); }
int InputArea_NearestY(const TControl* c, int y) { return std::clamp(y - c->Top, 0, std::max(0, c->Height - 1)); }

long InputArea_DistanceSquared(const TControl* c, int x, int y) {
    const long dx = x - (c->Left + InputArea_NearestX(c, x)), dy = y - (c->Top + InputArea_NearestY(c, y));
    return dx * dx + dy * dy;
}

bool InputArea_TakesPress(const TControl* c) {
    return c->EffectivelyEnabled() && (c->Focusable() || HasMouseHandlers(c));
}

std::vector<TInputArea> InputArea_Of(const std::vector<TControl*>& controls) {
    std::vector<TInputArea> areas;
    for (TControl* c : controls) {
        if (!c || !c->Parent() || !HasSize(c)) continue;
        auto area = std::find_if(areas.begin(), areas.end(), [c](const TInputArea& a) { return a.Parent == c->Parent(); });
        if (area == areas.end()) {
            areas.push_back({c->Parent(), c->Left, c->Top, c->Width, c->Height, {}});
            area = areas.end() - 1;
        } else {
            const int right = std::max(area->Left + area->Width, c->Left + c->Width);
            const int bottom = std::max(area->Top + area->Height, c->Top + c->Height);
            area->Left = std::min(area->Left, c->Left);
            area->Top = std::min(area->Top, c->Top);
            area->Width = right - area->Left;
            area->Height = bottom - area->Top;
        }
        if (c->Kind() == TControlKind::Edit && HasSize(c)) area->Edits.push_back(static_cast<TEdit*>(c));
    }
    return areas;
}

TEdit* InputArea_EditFor(const std::vector<TInputArea>& areas, const TControl* control, int x, int y) {
    if (InputArea_TakesPress(control)) return nullptr;
    // A control shown disabled does nothing with a press, as ever; only an
    // edit that cannot be typed into is ground the press passes over.
    if (!control->EffectivelyEnabled() && control->Kind() != TControlKind::Edit) return nullptr;
    if (control->Parent()) {
        const TBoxAnswer box = FrameBox(control, control->Left + x, control->Top + y);
        if (box.Decided) return box.Edit;
    }
    // The innermost control with an area under the point, from the one
    // pressed up: the nearest edit of all its areas (a screen's tables lie
    // beside and inside each other: a pair of margins among its fields).
    int px = x, py = y;  // in the coordinates of c
    for (const TControl* c = control; c; c = c->Parent()) {
        const auto on = [c](const TInputArea& a) { return a.Parent == c; };
        if (std::any_of(areas.begin(), areas.end(), [&](const TInputArea& a) { return on(a) && a.Holds(px, py); })) {
            std::vector<TEdit*> edits;
            for (const TInputArea& a : areas)
                if (on(a)) edits.insert(edits.end(), a.Edits.begin(), a.Edits.end());
            return Nearest(edits, px, py);
        }
        px += c->Left;
        py += c->Top;
    }
    return nullptr;
}
