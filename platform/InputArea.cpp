#include "platform/InputArea.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>

#include "platform/Controls.h"

namespace {

// A rectangle in the window's coordinates; right and bottom exclusive.
struct TRect {
    int Left, Top, Right, Bottom;
    bool Holds(int x, int y) const { return x >= Left && y >= Top && x < Right && y < Bottom; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
};

TRect OnScreen(const TControl* c) {
    const int x = c->ScreenLeft(), y = c->ScreenTop();
    return {x, y, x + c->Width, y + c->Height};
}

TRect Union(TRect a, TRect b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Distance from a coordinate to a span [from, to), 0 inside it.
long Gap(int v, int from, int to) { return std::max({long(from) - v, 0L, long(v) - (to - 1)}); }

long DistanceSquared(TRect r, int x, int y) {
    const long dx = Gap(x, r.Left, r.Right), dy = Gap(y, r.Top, r.Bottom);
    return dx * dx + dy * dy;
}

// Bounds and points in the parent's coordinates.
bool HoldsPoint(const TControl* c, int x, int y) {
    return x >= c->Left && y >= c->Top && x < c->Left + c->Width && y < c->Top + c->Height;
}

bool HoldsControl(const TControl* outer, const TControl* inner) {
    return inner->Left >= outer->Left && inner->Top >= outer->Top &&
           inner->Left + inner->Width <= outer->Left + outer->Width &&
           inner->Top + inner->Height <= outer->Top + outer->Height;
}

bool HasSize(const TControl* c) { return c->Width > 0 && c->Height > 0; }

bool HasMouseHandlers(const TControl* c) { return c->OnMouseDown || c->OnMouseUp || c->OnClick; }

// Whether a control takes a press itself: it can take the focus (an edit, a
// check box, a radio button, a button, the folder boxes) or has mouse
// handlers, and is enabled.
bool TakesPress(const TControl* c) { return c->EffectivelyEnabled() && (c->Focusable() || HasMouseHandlers(c)); }

// An input a press may be passed to: an edit with a size, a check box or a
// radio button.
bool IsInput(const TControl* c) {
    switch (c->Kind()) {
        case TControlKind::Edit: return HasSize(c);
        case TControlKind::CheckBox:
        case TControlKind::RadioButton: return true;
        default: return false;
    }
}

// An input of the keyboard's order: the controls a press may be passed to.
// (The key catchers stand 0 wide; a button that toggles the moment it takes
// the focus, or a radio button that would become the checked one, keeps out
// of the order and so out of this.)
bool InOrder(const TControl* c) { return IsInput(c) && c->TabStop; }

// A shape that draws a frame and does nothing with a press.
bool FrameShape(const TControl* c) {
    return c->Kind() == TControlKind::Shape && c->Visible() && !HasMouseHandlers(c);
}

// The nearest of the controls to a point of the window, or nullptr.
TControl* Nearest(const std::vector<TControl*>& inputs, int x, int y) {
    TControl* nearest = nullptr;
    long best = LONG_MAX;
    for (TControl* c : inputs) {
        const long distance = DistanceSquared(OnScreen(c), x, y);
        if (distance < best) {
            nearest = c;
            best = distance;
        }
    }
    return nearest;
}

// What the frame box under a press decides: the input it passes the press
// to, or that the press stops there (a button's own frame), or nothing, and
// the line decides.
struct TBoxAnswer {
    bool Decided = false;
    TControl* Input = nullptr;
};

// The box is the topmost visible shape under the point at or below the
// control pressed; it frames the inputs of its parent that lie wholly inside
// it, shown or not (a line hidden for a while leaves the box what it is).
TBoxAnswer FrameBox(const TControl* control, int px, int py) {
    const auto& siblings = control->Parent()->Children();
    auto below = std::find(siblings.rbegin(), siblings.rend(), control);
    auto shape = std::find_if(below, siblings.rend(), [&](TControl* c) {
        return c->Kind() == TControlKind::Shape && c->Visible() && HoldsPoint(c, px, py);
    });
    if (shape == siblings.rend()) return {};
    if (HasMouseHandlers(*shape)) return {.Decided = true};
    std::vector<TControl*> framed;
    bool holdsAnInput = false, holdsAButton = false;
    for (TControl* c : siblings) {
        if (c == *shape || !HoldsControl(*shape, c)) continue;
        if (InOrder(c)) {
            holdsAnInput = true;
            if (c->CanFocus()) framed.push_back(c);
        } else if (TakesPress(c)) {
            holdsAButton = true;
        }
    }
    if (!holdsAnInput) return {.Decided = holdsAButton};
    const int sx = control->Parent()->ScreenLeft(), sy = control->Parent()->ScreenTop();
    if (TControl* input = Nearest(framed, sx + px, sy + py)) return {.Decided = true, .Input = input};
    return {};  // none of its inputs can take the focus now: the line decides
}

// Whether the control or a panel it lies on keeps its presses.
bool KeptPresses(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Kind() == TControlKind::Panel && static_cast<const TPanel*>(c)->KeepsPresses) return true;
    return false;
}

// The part of a control that shows within the panels it lies on.
TRect Shown(const TControl* c) {
    TRect r = OnScreen(c);
    for (const TControl* p = c->Parent(); p; p = p->Parent()) {
        const TRect pr = OnScreen(p);
        r = {std::max(r.Left, pr.Left), std::max(r.Top, pr.Top), std::min(r.Right, pr.Right),
             std::min(r.Bottom, pr.Bottom)};
    }
    return r;
}

// An input with its extent: its bounds grown to the frame shape that holds
// it (the smallest beside it without mouse handlers), on the window. A frame
// of its own is its extent whole; in a frame it shares (a customer's two name
// lines, the address box), it grows on each side to the frame's edge, or
// halfway to the nearest other input of the frame on that side, so that the
// frame's margins and the gaps between its inputs each go to the input they
// border.
struct TCandidate {
    TControl* Input;
    TRect Extent;
};

bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

TRect ExtentIn(const TControl* input, const TControl* frame, const std::vector<const TControl*>& others) {
    const TRect own = OnScreen(input), f = OnScreen(frame);
    TRect e{f.Left, f.Top, f.Right, f.Bottom};
    for (const TControl* o : others) {
        const TRect r = OnScreen(o);
        if (Overlap(own.Top, own.Bottom, r.Top, r.Bottom)) {
            if (r.Left >= own.Right) e.Right = std::min(e.Right, (own.Right + r.Left) / 2);
            if (r.Right <= own.Left) e.Left = std::max(e.Left, (r.Right + own.Left + 1) / 2);
        }
        if (Overlap(own.Left, own.Right, r.Left, r.Right)) {
            if (r.Top >= own.Bottom) e.Bottom = std::min(e.Bottom, (own.Bottom + r.Top) / 2);
            if (r.Bottom <= own.Top) e.Top = std::max(e.Top, (r.Bottom + own.Top + 1) / 2);
        }
    }
    return Union(e, own);
}

// The inputs of a panel and the panels inside it that a press may be passed
// to, each with its extent.
void Candidates(const TControl* panel, std::vector<TCandidate>& out) {
    const auto& children = panel->Children();
    std::vector<const TControl*> frames;
    for (const TControl* c : children)
        if (FrameShape(c)) frames.push_back(c);
    for (TControl* c : children) {
        if (c->Kind() == TControlKind::Panel) {
            if (c->Visible()) Candidates(c, out);
            continue;
        }
        if (!InOrder(c) || Shown(c).Empty()) continue;
        const TControl* frame = nullptr;
        for (const TControl* f : frames)
            if (HoldsControl(f, c) && (!frame || f->Width * f->Height < frame->Width * frame->Height)) frame = f;
        std::vector<const TControl*> others;
        if (frame)
            for (const TControl* o : children)
                if (o != c && IsInput(o) && HoldsControl(frame, o)) others.push_back(o);
        out.push_back({c, frame ? ExtentIn(c, frame, others) : OnScreen(c)});
    }
}

// What the inputs' extents rest on: every control's place and whether it
// shows, under a screen's top panel.
std::size_t Layout(const TControl* c, std::size_t hash = 1469598103934665603ull) {
    const auto mix = [&hash](std::size_t v) { hash = (hash ^ v) * 1099511628211ull; };
    mix(reinterpret_cast<std::uintptr_t>(c));
    for (const int v : {c->Left, c->Top, c->Width, c->Height, c->Visible() ? 1 : 0}) mix(static_cast<std::size_t>(v));
    for (const TControl* child : c->Children()) hash = Layout(child, hash);
    return hash;
}

// A screen's inputs with their extents, worked out again only when its
// layout changed: a press reads them many times over (the extents compare
// every input with every frame of its panel).
const std::vector<TCandidate>& CandidatesOf(const TControl* top) {
    struct TKept {
        std::size_t Layout;
        std::vector<TCandidate> Inputs;
    };
    static std::unordered_map<const TControl*, TKept> kept;
    const std::size_t layout = Layout(top);
    TKept& k = kept[top];
    if (k.Layout != layout || k.Inputs.empty()) {
        k.Layout = layout;
        k.Inputs.clear();
        Candidates(top, k.Inputs);
    }
    return k.Inputs;
}

// The input on the line of a point of the window among a screen's inputs:
// of those whose extent covers its height the nearest across, else the
// nearest of all.
TControl* OnTheLine(const TControl* top, int x, int y) {
    const std::vector<TCandidate>& inputs = CandidatesOf(top);
    TControl* across = nullptr;
    TControl* nearest = nullptr;
    long bestAcross = LONG_MAX, bestNearest = LONG_MAX;
    for (const TCandidate& c : inputs) {
        if (!c.Input->CanFocus()) continue;
        if (y >= c.Extent.Top && y < c.Extent.Bottom) {
            const long dx = Gap(x, c.Extent.Left, c.Extent.Right);
            if (dx < bestAcross) {
                across = c.Input;
                bestAcross = dx;
            }
        }
        const long d = DistanceSquared(c.Extent, x, y);
        if (d < bestNearest) {
            nearest = c.Input;
            bestNearest = d;
        }
    }
    return across ? across : nearest;
}

}  // namespace

int InputArea_NearestX(const TControl* c, int x) { return std::clamp(x - c->Left, 0, std::max(0, c->Width - 1)); }
int InputArea_NearestY(const TControl* c, int y) { return std::clamp(y - c->Top, 0, std::max(0, c->Height - 1)); }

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
        if (c->Kind() == TControlKind::Edit) area->Edits.push_back(static_cast<TEdit*>(c));
    }
    return areas;
}

TControl* InputArea_PressTarget(const TControl* control, int x, int y) {
    if (TakesPress(control)) return nullptr;
    // A control shown disabled does nothing with a press, as ever; only an
    // edit that cannot be typed into is ground the press passes over.
    if (!control->EffectivelyEnabled() && control->Kind() != TControlKind::Edit) return nullptr;
    if (control->Parent()) {
        const TBoxAnswer box = FrameBox(control, control->Left + x, control->Top + y);
        if (box.Decided) return box.Input;
    }
    if (KeptPresses(control)) return nullptr;
    const TControl* top = control;
    while (top->Parent()) top = top->Parent();
    return OnTheLine(top, control->ScreenLeft() + x, control->ScreenTop() + y);
}
