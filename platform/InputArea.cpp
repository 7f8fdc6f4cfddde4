#include "platform/InputArea.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

// Captions stand a few pixels off what they name (the screens lay them 4
// apart, a note 8): text further off is no caption, and the ground there
// belongs to nothing.
constexpr int Caption_Reach = 8;
// A caption may stand this much higher or lower than the input it names.
constexpr int Level_Slack = 3;
// Neighbours on a line may overlap by this much (a counter's figures do).
constexpr int Overlap_Slack = 4;

// A rectangle in the window's coordinates; right and bottom exclusive.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Holds(int x, int y) const { return x >= Left && y >= Top && x < Right && y < Bottom; }
    bool Holds(const TRect& r) const {
        return r.Left >= Left && r.Top >= Top && r.Right <= Right && r.Bottom <= Bottom;
    }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool OnLine(int y) const { return y >= Top && y < Bottom; }
    long Area() const { return long(Right - Left) * long(Bottom - Top); }
};

TRect OnScreen(const TControl* c) {
    const int x = c->ScreenLeft(), y = c->ScreenTop();
    return {x, y, x + c->Width, y + c->Height};
}

TRect Union(TRect a, TRect b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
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

// Distance from a coordinate to a span [from, to), 0 inside it.
long Gap(int v, int from, int to) { return std::max({long(from) - v, 0L, long(v) - (to - 1)}); }

long DistanceSquared(const TRect& r, int x, int y) {
    const long dx = Gap(x, r.Left, r.Right), dy = Gap(y, r.Top, r.Bottom);
    return dx * dx + dy * dy;
}

// Bounds in the parent's coordinates.
bool HoldsControl(const TControl* outer, const TControl* inner) {
    return inner->Left >= outer->Left && inner->Top >= outer->Top &&
           inner->Left + inner->Width <= outer->Left + outer->Width &&
           inner->Top + inner->Height <= outer->Top + outer->Height;
}

bool HasSize(const TControl* c) { return c->Width > 0 && c->Height > 0; }

bool HasMouseHandlers(const TControl* c) { return c->OnMouseDown || c->OnMouseUp || c->OnClick; }

// Whether a control takes a press itself: it can take the focus (an edit, a
// check box, a radio button, a button, the folder boxes) or acts on a click,
// and is enabled. A label that only shows something while held (a total's
// purchase cost) keeps no press: the press belongs to nothing.
bool TakesPress(const TControl* c) { return c->EffectivelyEnabled() && (c->Focusable() || c->OnClick); }

// An input a press may belong to: an edit with a size, a check box or a
// radio button, of the keyboard's order. (The key catchers stand 0 wide; a
// button that toggles the moment it takes the focus, or a radio button that
// would become the checked one, keeps out of the order and so out of this.)
bool IsInput(const TControl* c) {
    if (!c->TabStop) return false;
    switch (c->Kind()) {
        case TControlKind::Edit: return HasSize(c);
        case TControlKind::CheckBox:
        case TControlKind::RadioButton: return true;
        default: return false;
    }
}

// An input the user types into or ticks: no edit that takes no typed text.
bool Typed(const TControl* c) {
    return c->Kind() != TControlKind::Edit || !static_cast<const TEdit*>(c)->ReadOnly;
}

// A shape that draws a frame and does nothing with a press.
bool FrameShape(const TControl* c) { return c->Kind() == TControlKind::Shape && !HasMouseHandlers(c); }

// Whether the control or a panel it lies on keeps its presses.
bool KeptPresses(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (c->Kind() == TControlKind::Panel && static_cast<const TPanel*>(c)->KeepsPresses) return true;
    return false;
}

enum class TKind {
    Input,  // an input, with its extent
    Box,    // a box as a whole, seen from the region around it
    Text,   // a label that may be a caption or a note
    Other,  // anything else that stands on a line: framed text, labels and frames that act, inputs out of the order
};

struct TItem {
    TKind Kind;
    TRect Rect;
    TControl* Control = nullptr;  // the input, the label, what stands there; a box's own control
    int Box = -1;                 // Kind == Box: which
    int Region = -1;              // the innermost box it lies in; -1: none
};

struct TRow {
    TRect Band;               // the row's own rectangle; its height is its line
    std::vector<int> Inputs;  // its inputs' items
};

struct TBox {
    TRect Rect;
    int Region = -1;         // the box it lies in
    std::vector<TRow> Rows;  // a family's rows, top to bottom; none for other boxes
};

// A screen's layout as the rule reads it.
struct TLayout {
    std::size_t Hash = 0;
    std::vector<TItem> Items;
    std::vector<TBox> Boxes;
    std::unordered_map<const TControl*, int> ItemOf;   // a control standing for an item
    std::unordered_map<const TControl*, int> FrameOf;  // an input's own frame: the input's item
};

// The visible controls under a screen's top control.
void Visible(const TControl* c, std::vector<TControl*>& out) {
    for (TControl* child : c->Children()) {
        if (!child->Visible()) continue;
        out.push_back(child);
        Visible(child, out);
    }
}

bool Overlap(int a0, int a1, int b0, int b1) { return a0 < b1 && b0 < a1; }

// The smallest frame shape among a control's siblings that holds it.
const TControl* SmallestFrame(const TControl* c) {
    const TControl* frame = nullptr;
    for (const TControl* f : c->Parent()->Children())
        if (f != c && f->Visible() && FrameShape(f) && HoldsControl(f, c) &&
            (!frame || f->Width * f->Height < frame->Width * frame->Height))
            frame = f;
    return frame;
}

// The inputs that lie inside a shape: its parent's, and those of the panels
// on its parent (the note-and-date group's buttons stand on a panel in its
// frame).
void InputsUnder(const TControl* parent, const TControl* shape, const TRect& inside,
                 std::vector<const TControl*>& inputs) {
    for (const TControl* c : parent->Children()) {
        if (c == shape || !c->Visible()) continue;
        if (IsInput(c) && inside.Holds(OnScreen(c))) inputs.push_back(c);
        if (c->Kind() == TControlKind::Panel) InputsUnder(c, shape, inside, inputs);
    }
}

std::vector<const TControl*> InputsInside(const TControl* shape) {
    std::vector<const TControl*> inputs;
    InputsUnder(shape->Parent(), shape, OnScreen(shape), inputs);
    return inputs;
}

// A family's box: the rectangle its rows span (the categories' two halves
// one box, the ground between them on a line going to the nearest cell of
// that line); each row's band is its own height, the gaps between rows
// belonging to no row.
void AddFamilyBox(const TControl* top, const TFamily& family, TLayout& L,
                  std::vector<std::vector<const TControl*>>& rowInputs) {
    TBox box{.Rect = {}, .Region = -1, .Rows = {}};
    for (const auto& controls : family.Rows) {
        TRect rect{};
        std::vector<const TControl*> inputs;
        bool any = false;
        for (const TControl* c : controls) {
            if (!c || !c->Showing() || !top->Contains(const_cast<TControl*>(c))) continue;
            const TRect r = Shown(c);
            if (r.Empty()) continue;
            rect = any ? Union(rect, r) : r;
            any = true;
            if (IsInput(c)) inputs.push_back(c);
        }
        if (!any) continue;
        box.Rect = box.Rows.empty() ? rect : Union(box.Rect, rect);
        box.Rows.push_back({rect, {}});
        rowInputs.push_back(std::move(inputs));
    }
    if (!box.Rows.empty()) L.Boxes.push_back(std::move(box));
}

// The innermost box holding a rectangle, other than the box itself.
int InnermostBox(const TLayout& L, const TRect& r, int self = -1) {
    int best = -1;
    for (int b = 0; b < static_cast<int>(L.Boxes.size()); ++b) {
        if (b == self || !L.Boxes[b].Rect.Holds(r)) continue;
        if (self >= 0 && L.Boxes[b].Rect.Area() <= L.Boxes[self].Rect.Area()) continue;
        if (best < 0 || L.Boxes[b].Rect.Area() < L.Boxes[best].Rect.Area()) best = b;
    }
    return best;
}

int BoxAt(const TLayout& L, int x, int y) { return InnermostBox(L, {x, y, x + 1, y + 1}); }

TLayout Build(const TControl* top, const TForm& form) {
    TLayout L;
    std::vector<TControl*> all;
    Visible(top, all);

    // The boxes: panels inside the screen's own, frames around two or more
    // inputs, and the families' rows.
    for (TControl* c : all)
        if (c->Kind() == TControlKind::Panel) L.Boxes.push_back({.Rect = Shown(c), .Region = -1, .Rows = {}});
    std::unordered_map<const TControl*, const TControl*> framed;  // a shape: the one input it frames
    std::vector<TControl*> framedText;                             // shapes around text alone: counters, states
    for (TControl* c : all) {
        if (c->Kind() != TControlKind::Shape) continue;
        const std::vector<const TControl*> inputs = InputsInside(c);
        if (FrameShape(c) && inputs.size() >= 2) L.Boxes.push_back({.Rect = Shown(c), .Region = -1, .Rows = {}});
        else if (FrameShape(c) && inputs.size() == 1) framed[c] = inputs[0];
        else framedText.push_back(c);
    }
    std::vector<std::vector<const TControl*>> rowInputs;  // in the order of the families' rows
    const size_t firstFamily = L.Boxes.size();
    for (const TFamily& family : form.Families()) AddFamilyBox(top, family, L, rowInputs);
    for (int b = 0; b < static_cast<int>(L.Boxes.size()); ++b) L.Boxes[b].Region = InnermostBox(L, L.Boxes[b].Rect, b);

    const auto add = [&L](TItem item) {
        item.Region = InnermostBox(L, item.Rect);
        L.Items.push_back(item);
        return static_cast<int>(L.Items.size()) - 1;
    };
    // The inputs with their extents.
    for (TControl* c : all) {
        if (!IsInput(c) || Shown(c).Empty()) continue;
        const TControl* frame = SmallestFrame(c);
        TRect extent = OnScreen(c);
        if (frame && InputsInside(frame).size() == 1) extent = Union(OnScreen(frame), extent);
        L.ItemOf[c] = add({.Kind = TKind::Input, .Rect = extent, .Control = c});
    }
    for (const auto& [shape, input] : framed) L.FrameOf[shape] = L.ItemOf[input];
    // What shapes frame without an input: the text in them shows a count or
    // a state, or acts as a button, and is no caption; a frame with nothing
    // in it (a line, a panel's border) is ground.
    for (TControl* shape : framedText) {
        std::vector<TControl*> inside;
        for (TControl* c : shape->Parent()->Children())
            if (c != shape && c->Visible() && c->Kind() != TControlKind::Shape && c->Kind() != TControlKind::Panel &&
                !L.ItemOf.count(c) && HoldsControl(shape, c))
                inside.push_back(c);
        if (inside.empty() && !HasMouseHandlers(shape)) continue;
        const int item = add({.Kind = TKind::Other, .Rect = Shown(shape), .Control = shape});
        L.ItemOf[shape] = item;
        for (TControl* c : inside) L.ItemOf[c] = item;
    }
    // The texts, and what else stands on a line.
    for (TControl* c : all) {
        if (L.ItemOf.count(c) || c->Kind() == TControlKind::Panel || c->Kind() == TControlKind::Shape) continue;
        const TRect r = Shown(c);
        if (r.Empty()) continue;
        const bool text = c->Kind() == TControlKind::Label && !HasMouseHandlers(c);
        L.ItemOf[c] = add({.Kind = text ? TKind::Text : TKind::Other, .Rect = r, .Control = c});
    }
    // The boxes as they stand in the region around them.
    for (int b = 0; b < static_cast<int>(L.Boxes.size()); ++b) {
        TItem item{.Kind = TKind::Box, .Rect = L.Boxes[b].Rect, .Box = b};
        item.Region = L.Boxes[b].Region;
        L.Items.push_back(item);
    }
    // The families' rows with their inputs' items.
    size_t k = 0;
    for (size_t b = firstFamily; b < L.Boxes.size(); ++b)
        for (TRow& row : L.Boxes[b].Rows) {
            for (const TControl* input : rowInputs[k++])
                if (auto it = L.ItemOf.find(input); it != L.ItemOf.end() && it->second >= 0)
                    row.Inputs.push_back(it->second);
        }
    return L;
}

// What the layout rests on: every control's place, whether it shows, its
// kind and order and whether it acts, under a screen's top control.
std::size_t LayoutHash(const TControl* c, std::size_t hash = 1469598103934665603ull) {
    const auto mix = [&hash](std::size_t v) { hash = (hash ^ v) * 1099511628211ull; };
    mix(reinterpret_cast<std::uintptr_t>(c));
    for (const int v : {c->Left, c->Top, c->Width, c->Height, c->Visible() ? 1 : 0, c->TabStop ? 1 : 0,
                        HasMouseHandlers(c) ? 1 : 0})
        mix(static_cast<std::size_t>(v));
    for (const TControl* child : c->Children()) hash = LayoutHash(child, hash);
    return hash;
}

}  // namespace

// A form's layouts, one for each top control pressed on, kept while its
// controls stay where they are: a press reads them (the sweep of the tests
// presses every other pixel of a screen).
struct TPressLayouts {
    std::unordered_map<const TControl*, TLayout> Layouts;
};

namespace {

const TLayout& LayoutOf(const TControl* top, TForm& form, std::shared_ptr<TPressLayouts>& kept) {
    if (!kept) kept = std::make_shared<TPressLayouts>();
    std::size_t hash = LayoutHash(top);
    for (const TFamily& f : form.Families()) hash = (hash ^ f.Rows.size()) * 1099511628211ull;
    TLayout& L = kept->Layouts[top];
    if (L.Hash != hash || L.Items.empty()) {
        L = Build(top, form);
        L.Hash = hash;
    }
    return L;
}

// The rule's steps over one layout, for a press at a point of the window.
class TRule {
public:
    explicit TRule(const TLayout& L) : L_(L) {}

    // The inputs of a family's rows on a line (the categories' two halves
    // stand side by side).
    static std::vector<int> RowsOnLine(const TBox& box, int y) {
        std::vector<int> inputs;
        for (const TRow& row : box.Rows)
            if (row.Band.OnLine(y)) inputs.insert(inputs.end(), row.Inputs.begin(), row.Inputs.end());
        return inputs;
    }

    // The input of a family's rows on the point's line nearest it, of those
    // that take the focus and typing; -1: none (between the rows).
    int RowInput(const TBox& box, int x, int y) const {
        int best = -1;
        long bestDistance = LONG_MAX;
        for (int i : RowsOnLine(box, y)) {
            const TControl* c = L_.Items[i].Control;
            if (!c->CanFocus() || !Typed(c)) continue;
            const long d = DistanceSquared(L_.Items[i].Rect, x, y);
            if (d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    }

    // The family box around a point, however deep in it; -1: none.
    int FamilyAt(int x, int y) const {
        for (int b = BoxAt(L_, x, y); b >= 0; b = L_.Boxes[b].Region)
            if (!L_.Boxes[b].Rows.empty()) return b;
        return -1;
    }

    // The input of a box on a line: its first from the left (a caption
    // before the box names it) or its last (a note after it), on the line
    // nearest where the box has none there (a caption is its box's all
    // along); on the ground of the box, the nearest across on the line
    // alone. -1: none.
    enum class TSide { First, Last, Nearest };
    int BoxInput(int box, int x, int y, TSide side) const {
        const std::vector<int> onLine = BoxLine(box, y);
        if (onLine.empty() && side != TSide::Nearest)
            if (const int near = NearestLine(box, y); near != y) return BoxInput(box, x, near, side);
        const int picked = Pick(onLine, x, side);
        if (picked >= 0 && L_.Items[picked].Kind == TKind::Box) return BoxInput(L_.Items[picked].Box, x, y, side);
        return picked;
    }

    // What a label names, if it is a caption or a note: a caption reaches
    // right, through the captions beside it, to an input or a box; failing
    // that, a note reaches left. -1: it names nothing.
    int TextOwner(int text, int y) const {
        const int line = LineOf(text, y);
        for (const bool right : {true, false}) {
            for (int cur = text;;) {
                const int next = Neighbour(cur, line, right);
                if (next < 0) break;
                const TItem& n = L_.Items[next];
                if (n.Kind == TKind::Input) return next;
                if (n.Kind == TKind::Box) return BoxInput(n.Box, 0, line, right ? TSide::First : TSide::Last);
                if (n.Kind != TKind::Text) break;
                cur = next;
            }
        }
        return -1;
    }

    // The ground of a box: the input on the press's line nearest across;
    // between its lines, none.
    int BoxGround(int box, int x, int y) const { return BoxInput(box, x, y, TSide::Nearest); }

    // The ground outside every box: only between a caption or note and
    // what it names. -1: none.
    int OpenGround(int x, int y) const {
        int before = -1, after = -1;
        for (int i = 0; i < static_cast<int>(L_.Items.size()); ++i) {
            const TItem& it = L_.Items[i];
            if (it.Region != -1 || !it.Rect.OnLine(y)) continue;
            if (it.Rect.Right <= x && (before < 0 || it.Rect.Right > L_.Items[before].Rect.Right)) before = i;
            if (it.Rect.Left > x && (after < 0 || it.Rect.Left < L_.Items[after].Rect.Left)) after = i;
        }
        if (before < 0 || after < 0 || L_.Items[after].Rect.Left - L_.Items[before].Rect.Right > Caption_Reach)
            return -1;
        const int left = Owner(before, y, TSide::Last), right = Owner(after, y, TSide::First);
        return left == right ? left : -1;
    }

private:
    // A box's inputs and inner boxes on a line: a family's, its rows' inputs.
    std::vector<int> BoxLine(int box, int y) const {
        const TBox& b = L_.Boxes[box];
        if (!b.Rows.empty()) return RowsOnLine(b, y);
        std::vector<int> onLine;
        for (int i = 0; i < static_cast<int>(L_.Items.size()); ++i) {
            const TItem& it = L_.Items[i];
            if (it.Region == box && (it.Kind == TKind::Input || it.Kind == TKind::Box) && it.Rect.OnLine(y))
                onLine.push_back(i);
        }
        return onLine;
    }

    // The height of a box's line nearest a height (the upper of two as
    // near); the height itself when no line is nearer.
    int NearestLine(int box, int y) const {
        int best = y;
        long bestGap = LONG_MAX;
        const auto consider = [&](const TRect& r) {
            const long gap = Gap(y, r.Top, r.Bottom);
            const int at = gap == 0 ? y : y < r.Top ? r.Top : r.Bottom - 1;
            if (gap < bestGap || (gap == bestGap && at < best)) {
                best = at;
                bestGap = gap;
            }
        };
        const TBox& b = L_.Boxes[box];
        for (const TRow& row : b.Rows) consider(row.Band);
        if (b.Rows.empty())
            for (const TItem& it : L_.Items)
                if (it.Region == box && (it.Kind == TKind::Input || it.Kind == TKind::Box)) consider(it.Rect);
        return best;
    }

    // What an item on a line stands for: an input itself, a box its input
    // on the line, a text what it names.
    int Owner(int item, int y, TSide side) const {
        const TItem& it = L_.Items[item];
        switch (it.Kind) {
            case TKind::Input: return item;
            case TKind::Box: return BoxInput(it.Box, 0, y, side);
            case TKind::Text: return TextOwner(item, y);
            default: return -1;
        }
    }

    int Pick(const std::vector<int>& items, int x, TSide side) const {
        int best = -1;
        for (int i : items) {
            if (best < 0) {
                best = i;
                continue;
            }
            const TRect &r = L_.Items[i].Rect, &b = L_.Items[best].Rect;
            const bool better = side == TSide::First  ? r.Left < b.Left
                                : side == TSide::Last ? r.Right > b.Right
                                                      : Gap(x, r.Left, r.Right) < Gap(x, b.Left, b.Right);
            if (better) best = i;
        }
        return best;
    }

    // The line a label is read on: the press's, or for a press beside every
    // line it spans (between the lines of a caption over several), the
    // nearest of them.
    int LineOf(int text, int y) const {
        const TItem& t = L_.Items[text];
        int nearest = -1;
        long nearestGap = LONG_MAX;
        for (int i = 0; i < static_cast<int>(L_.Items.size()); ++i) {
            const TItem& it = L_.Items[i];
            if (i == text || it.Region != t.Region || it.Kind == TKind::Other) continue;
            if (!Overlap(it.Rect.Top, it.Rect.Bottom, t.Rect.Top, t.Rect.Bottom)) continue;
            if (it.Rect.OnLine(y)) return y;
            const long gap = Gap(y, it.Rect.Top, it.Rect.Bottom);
            if (gap < nearestGap) {
                nearest = i;
                nearestGap = gap;
            }
        }
        if (nearest < 0) return y;
        return (L_.Items[nearest].Rect.Top + L_.Items[nearest].Rect.Bottom) / 2;
    }

    // The item next to another on a line of its region, within a caption's
    // reach; -1: none.
    int Neighbour(int from, int y, bool right) const {
        const TItem& f = L_.Items[from];
        int best = -1;
        for (int i = 0; i < static_cast<int>(L_.Items.size()); ++i) {
            const TItem& it = L_.Items[i];
            if (i == from || it.Region != f.Region || !it.Rect.OnLine(y)) continue;
            if (right) {
                if (it.Rect.Left <= f.Rect.Left || it.Rect.Left < f.Rect.Right - Overlap_Slack) continue;
                if (best < 0 || it.Rect.Left < L_.Items[best].Rect.Left) best = i;
            } else {
                if (it.Rect.Right >= f.Rect.Right || it.Rect.Right > f.Rect.Left + Overlap_Slack) continue;
                if (best < 0 || it.Rect.Right > L_.Items[best].Rect.Right) best = i;
            }
        }
        if (best < 0) return -1;
        const TItem& n = L_.Items[best];
        const int gap = right ? n.Rect.Left - f.Rect.Right : f.Rect.Left - n.Rect.Right;
        if (gap > Caption_Reach) return -1;
        // Text names an input or a box level with it, or with lines of it:
        // a heading over a column that ends level with it names none.
        if (n.Kind == TKind::Input || n.Kind == TKind::Box)
            if (!Within(f.Rect, n.Rect) && !Within(n.Rect, f.Rect)) return -1;
        return best;
    }

    // Whether a rectangle's lines lie within another's, give or take a few
    // pixels.
    static bool Within(const TRect& inner, const TRect& outer) {
        return inner.Top >= outer.Top - Level_Slack && inner.Bottom <= outer.Bottom + Level_Slack;
    }

    const TLayout& L_;
};

}  // namespace

int InputArea_NearestX(const TControl* c, int x) { return std::clamp(x - c->Left, 0, std::max(0, c->Width - 1)); }
int InputArea_NearestY(const TControl* c, int y) { return std::clamp(y - c->Top, 0, std::max(0, c->Height - 1)); }

TPressAnswer InputArea_Where(const TControl* control, int x, int y) {
    if (TakesPress(control)) return {TPressPlace::Itself};
    if (KeptPresses(control)) return {};
    const TControl* top = control;
    while (top->Parent()) top = top->Parent();
    TForm& form = *control->Form();
    const TLayout& L = LayoutOf(top, form, form.pressLayouts_);
    const TRule rule(L);
    const int px = control->ScreenLeft() + x, py = control->ScreenTop() + y;
    const auto answer = [&L](int item) -> TPressAnswer {
        if (item < 0) return {};
        TControl* input = L.Items[item].Control;
        if (!input->CanFocus()) return {};  // a disabled input with its caption
        return {TPressPlace::Input, input};
    };
    // A row of a family: its input nearest the press, whatever was pressed
    // on it (a cell that takes no typing too); inside a box of the row (a
    // name or an address over two lines) the box's input on the line
    // pressed, none between its lines.
    if (const int family = rule.FamilyAt(px, py); family >= 0) {
        if (const int box = BoxAt(L, px, py); box != family && L.Boxes[box].Rows.empty())
            return answer(rule.BoxGround(box, px, py));
        return answer(rule.RowInput(L.Boxes[family], px, py));
    }
    if (!control->EffectivelyEnabled()) return {};
    if (auto it = L.FrameOf.find(control); it != L.FrameOf.end()) return answer(it->second);
    if (auto it = L.ItemOf.find(control); it != L.ItemOf.end() && it->second >= 0) {
        const TItem& item = L.Items[it->second];
        if (item.Kind == TKind::Text) return answer(rule.TextOwner(it->second, py));
        if (item.Kind != TKind::Input) return {};  // framed text, what acts while held
    }
    // The ground: of a box on its line, else only between a caption or
    // note and its input.
    if (const int box = BoxAt(L, px, py); box >= 0) return answer(rule.BoxGround(box, px, py));
    return answer(rule.OpenGround(px, py));
}
