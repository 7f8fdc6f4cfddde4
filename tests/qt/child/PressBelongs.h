// Where a press belongs, as the press sweep reads it from the controls the
// window draws (tests/qt/child/PressSweep.h): the drawn controls, the
// screens' own rows, and TModel, the rule itself. Written anew from what a
// user sees, never from the platform's own press rule nor from the screens'
// tables, so that the sweep checks the program against a rule of its own.
// Included by PressSweep.cpp alone.
#pragma once

#include <algorithm>
#include <cctype>
#include <climits>
#include <compare>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "editor/Grid.h"
#include "editor/GridColumns.h"
#include "masters/categories/HinsyuScreen.h"
#include "masters/customers/KokyakuScreen.h"
#include "masters/products/SyouhinScreen.h"
#include "platform/Form.h"
#include "store/Denpyou.h"
#include "store/Hinsyu.h"
#include "ui/Build.h"

namespace sweep {

// ----------------------------------------------------- the drawn controls

struct TBox {
    int L = 0, T = 0, W = 0, H = 0;
    bool Holds(int x, int y) const { return x >= L && y >= T && x < L + W && y < T + H; }
    bool Holds(const TBox& o) const { return o.L >= L && o.T >= T && o.L + o.W <= L + W && o.T + o.H <= T + H; }
    long Area() const { return static_cast<long>(W) * H; }
    // Distances from a point to the nearest pixel of the box.
    int AcrossTo(int x) const { return std::max({L - x, 0, x - (L + W - 1)}); }
    long SquaredTo(int x, int y) const {
        const long dx = AcrossTo(x), dy = std::max({T - y, 0, y - (T + H - 1)});
        return dx * dx + dy * dy;
    }
};

inline TBox BoxOf(const TControl* c) { return {c->ScreenLeft(), c->ScreenTop(), c->Width, c->Height}; }

inline bool HasHandlers(const TControl* c) { return c->OnClick || c->OnMouseDown || c->OnMouseUp; }

// A control that takes a press itself: enabled, and of a kind that takes
// the focus or with a mouse handler.
inline bool TakesPress(const TControl* c) { return c->EffectivelyEnabled() && (c->Focusable() || HasHandlers(c)); }

// What a user types into or ticks: an edit with a size, a check box, a
// radio button.
inline bool IsInput(const TControl* c) {
    switch (c->Kind()) {
        case TControlKind::Edit:
            return c->Width > 0 && c->Height > 0;
        case TControlKind::CheckBox:
        case TControlKind::RadioButton:
            return true;
        default:
            return false;
    }
}

inline bool IsToggle(const TControl* c) {
    return c->Kind() == TControlKind::CheckBox || c->Kind() == TControlKind::RadioButton;
}

inline bool Checked(const TControl* c) {
    if (c->Kind() == TControlKind::CheckBox) return static_cast<const TCheckBox*>(c)->Checked();
    return static_cast<const TRadioButton*>(c)->Checked();
}

// The panels where a press that reaches no input does nothing at all: the
// preview and the document list's pages, whose rows act on a click.
inline bool KeepsPresses(const TControl* c) {
    for (; c; c = c->Parent())
        for (const char* name : {"Panel_PrintView", "Panel_DenpyouList_Page", "Panel_DenpyouList_SubPage"})
            if (c->Name() == name) return true;
    return false;
}

inline std::string NameOf(const TControl* c) { return c ? c->Name() : "none"; }

// A control's name as a row of a grid names it: its prefix and its row
// number ("Edit_X_07": "Edit_X_", 7); 0 for a name without one.
inline std::pair<std::string, int> SplitRow(const std::string& name) {
    const size_t n = name.size();
    if (n < 4 || name[n - 3] != '_' || !std::isdigit(static_cast<unsigned char>(name[n - 2])) ||
        !std::isdigit(static_cast<unsigned char>(name[n - 1])))
        return {name, 0};
    return {name.substr(0, n - 2), std::stoi(name.substr(n - 2))};
}

// A text of figures alone (a count, a total, "1 / 3", "0 %"): a value
// shown, never the caption of an input.
inline bool Figures(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c && std::strchr("0123456789 /,.%-", c); });
}

// Where a press must leave the focus: on any of Targets, or on no other
// input (Nothing: the press belongs to no input, and what is typed after it
// goes nowhere), or nowhere the sweep can tell (Skip: a control that acts
// itself; the point is passed over). A target the press was passed on to
// (from a caption, a frame, a row, the ground) keeps what it showed, with
// the caret after its text (PassedOn); one pressed on itself has the caret
// where it was pressed. Under a chooser or question that holds the press
// (Held) nothing at all happens: the focus stays, the holder stays open.
struct TTarget {
    const TControl* Control;
    bool PassedOn;
    auto operator<=>(const TTarget&) const = default;
};

struct TExpect {
    enum TKind : unsigned char { Skip, Nothing, Input, Held };
    TKind Kind = Skip;
    std::vector<TTarget> Targets{};
    bool Holds(const TControl* c) const {
        return std::any_of(Targets.begin(), Targets.end(), [c](const TTarget& t) { return t.Control == c; });
    }
    auto operator<=>(const TExpect&) const = default;
    std::string Names() const {
        std::string names;
        for (const TTarget& t : Targets) names += (names.empty() ? "" : "|") + t.Control->Name();
        return names;
    }
};

// ------------------------------------------------------ the screens' rules

// The rows of a screen's grid: a cell is a column's prefix and its row
// number (01 ...).
enum TFamilyNo { Family_Kokyaku, Family_Syouhin, Family_Hinsyu, Family_Grid, Family_Count };

struct TGridCell {
    int Family;  // TFamilyNo
    int Column;  // the screen's own number of the column
    int Row;     // 0 ...
};

struct TFamily {
    std::vector<std::string> Prefixes;
    int Rows;
    // The first empty row's index on the page (the master lists), or -1
    // for the editor's grid.
    int (*EmptyRow)();
};

inline int FirstUnnamedCategory() {
    int last = -1;
    for (int e = 0; e < Hinsyu_Max; ++e)
        if (Hinsyu_Name[e][0] != ' ' && Hinsyu_Name[e][0] != '\0') last = e;
    return last + 1 - Hinsyu_Top;
}

// The customers' and products' empty row follows the last record of the
// file, the categories' the last named entry.
inline std::vector<TFamily> Families() {
    std::vector<TFamily> families(Family_Count);
    TFamily& kokyaku = families[Family_Kokyaku];
    for (const TEditRow& r : Kokyaku_Cells) kokyaku.Prefixes.push_back(r.Edit);
    kokyaku.Rows = Kokyaku_Rows;
    kokyaku.EmptyRow = [] { return Kokyaku_Count - Kokyaku_Top; };
    TFamily& syouhin = families[Family_Syouhin];
    for (const TEditRow& r : Syouhin_Cells) syouhin.Prefixes.push_back(r.Edit);
    syouhin.Rows = Syouhin_Rows;
    syouhin.EmptyRow = [] { return Syouhin_Count - Syouhin_Top; };
    TFamily& hinsyu = families[Family_Hinsyu];
    for (const TEditRow& r : Hinsyu_Cells) hinsyu.Prefixes.push_back(r.Edit);
    hinsyu.Rows = Hinsyu_Rows;
    hinsyu.EmptyRow = FirstUnnamedCategory;
    TFamily& grid = families[Family_Grid];
    // The cells' names from the grid itself: the column table is inline in
    // its header with CP932 captions, which this file (UTF-8 literals) must
    // not make a copy of for the program to show.
    for (int no = 0; no < GridColumn_Count; ++no) {
        const std::string first = Grid_Edit(no, 0)->Name();
        grid.Prefixes.push_back(first.substr(0, first.size() - 2));
    }
    grid.Rows = Denpyou_GridRows;
    grid.EmptyRow = [] { return -1; };
    return families;
}

inline bool Within(const TControl* c, const TControl* panel) {
    for (; c; c = c->Parent())
        if (c == panel) return true;
    return false;
}

class TScreenRules {
public:
    explicit TScreenRules(const TForm& form) : form_(form), families_(Families()) {
        for (int f = 0; f < static_cast<int>(families_.size()); ++f)
            for (int c = 0; c < static_cast<int>(families_[f].Prefixes.size()); ++c)
                for (int r = 0; r < families_[f].Rows; ++r)
                    if (const TControl* edit = Cell(f, c, r)) cells_[edit] = {f, c, r};
    }

    const TGridCell* CellOf(const TControl* c) const {
        const auto it = cells_.find(c);
        return it == cells_.end() ? nullptr : &it->second;
    }

    // Where the focus goes from an input a press reached: the first empty
    // row's cell of its column for a cell below that row; the line's
    // description for a value cell of the editor's special line.
    TTarget Redirect(const TTarget& to) const {
        const TGridCell* cell = CellOf(to.Control);
        if (!cell) return to;
        if (cell->Family == Family_Grid) {
            if (cell->Column == GridColumn_Syousai) return to;
            const char kind = Denpyou_LineFieldAt(Denpyou_TopLine + cell->Row, LineField_Kind)[0];
            if (kind == LineKind_Item) return to;
            return {Cell(Family_Grid, GridColumn_Syousai, cell->Row), true};
        }
        const TFamily& family = families_[static_cast<size_t>(cell->Family)];
        const int empty = family.EmptyRow();
        if (empty < 0 || empty >= family.Rows || cell->Row <= empty) return to;
        return {Cell(cell->Family, cell->Column, empty), true};
    }

    // A cell of the editor's grid.
    bool InGrid(const TControl* c) const {
        const TGridCell* cell = CellOf(c);
        return cell && cell->Family == Family_Grid;
    }

    // A unit cell (the editor's, the products'): what is typed there joins
    // the unit list, whose chooser then opens over the grid.
    bool JoinsUnits(const TControl* c) const {
        const TGridCell* cell = CellOf(c);
        return cell && ((cell->Family == Family_Grid && cell->Column == GridColumn_Tanni) ||
                        (cell->Family == Family_Syouhin && cell->Column == SyouhinColumn_Tanni));
    }

    // What the sweep's data must show on a panel for its presses to reach
    // the screens' own rules: on the customers, the products and the
    // categories the empty row with rows below it, in the editor a special
    // line. Empty when it shows them; else what is missing.
    std::string DataMissing(const TControl* panel) const {
        for (int f = 0; f < Family_Count; ++f) {
            const TControl* first = Cell(f, 0, 0);
            if (!first || !first->Showing() || !Within(first, panel)) continue;
            const TFamily& family = families_[static_cast<size_t>(f)];
            if (f == Family_Grid) {
                for (int r = 0; r < family.Rows; ++r)
                    if (Denpyou_IsSpecialLine(Denpyou_TopLine + r)) return "";
                return "no special line on the editor's page";
            }
            const int empty = family.EmptyRow();
            if (empty < 0 || empty >= family.Rows - 1)
                return "no empty row with rows below it on the page of " + first->Name();
        }
        return "";
    }

    const TControl* Cell(int family, int column, int row) const {
        return form_.Find(
            Ui_RowName(families_[static_cast<size_t>(family)].Prefixes[static_cast<size_t>(column)].c_str(), row + 1));
    }

private:
    const TForm& form_;
    std::vector<TFamily> families_;
    std::unordered_map<const TControl*, TGridCell> cells_;
};

// --------------------------------------------------------- the press rule

// A state of the window as the sweep reads it: which control the window
// shows at each form pixel, and what is drawn on the panel swept: its inputs,
// their own frames, its boxes and the rows of its grids. Built again for each
// state; what can change with the data (who can take the focus, the empty
// rows, the special lines) is read as it is asked.
//
// Where a press belongs, in the words a user would use:
// - an input (an edit with a size, a check box, a radio button) and its own
//   frame (a shape around it and no other input) are its own;
// - a box is a shape without handlers around two or more inputs (at any
//   depth: the frame around the panel of the note-and-date buttons), a panel
//   inside the screen's own, or the rectangle of a grid's rows with their
//   row numbers (the categories' two halves one grid); a press on the
//   ground inside a box belongs to the box's input on the line pressed,
//   nearest across (in a grid, of those that take the focus), and to
//   nothing between its lines or in its margins;
// - a row of a grid, from its row number to its last cell, belongs to its
//   input (with its own frame) nearest the press, whatever part of it is
//   pressed (an amount, a frame, a mark, a disabled cell); inside a frame of
//   the row around several of its inputs (a customer's name, the address) to
//   that frame's input on the line pressed, nearest across, and to nothing
//   between its lines;
// - a caption (the text within 8 pixels left of an input or a box on its
//   line, even one standing over another input) and a note (the text so near
//   right of one, with no input just after it) belong to that input, or to
//   the box's input on the line pressed, or for a press beside every line
//   of the box to its nearest line's; a caption over several lines reaches
//   through the captions beside it to the input on the line pressed; the
//   ground between a caption or note and its input belongs to that input;
// - anything else belongs to nothing: a heading over a column or a box, a
//   framed value (a counter, the document's state), a title, the ground
//   outside every box however near an input, a disabled input and its
//   caption, the preview's and the document list's pages.
enum class TThingKind : unsigned char { Input, Box, Label, Other };

// How far a caption or note stands off what it names at most (the screens
// lay captions 4 pixels off their inputs, notes 8): text further off names
// nothing, as the value "0 ％" before the products' check box on the data
// maintenance screen names no check box.
constexpr int Caption_Reach = 8;

class TModel {
public:
    TModel(const TForm& form, const TControl* panel, const TScreenRules& rules)
        : form_(form),
          panel_(panel),
          rules_(rules),
          width_(form.ClientWidth),
          height_(form.ClientHeight),
          hit_(static_cast<size_t>(width_ * height_), nullptr),
          top_(hit_.size(), nullptr) {
        const TBox window{0, 0, width_, height_};
        for (const TControl* c : form.TopLevel()) Paint(c, c, 0, 0, window);
        Collect(panel);
        FindFrames();
        FindFamilies();
        FindBoxes();
        for (TThing& t : things_) t.Scope = ScopeOf(t.Box);
        Index();
    }

    const TControl* Hit(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
        return hit_[static_cast<size_t>(y * width_ + x)];
    }

    // The control the window's own hit test names at a pixel is the one
    // painted here: a fault of the sweep's reading, never the program's.
    std::string CheckHitTest() const {
        for (int y = 0; y < height_; y += 7)
            for (int x = 0; x < width_; x += 7)
                if (form_.ControlAt(x, y) != Hit(x, y))
                    return "the sweep reads " + NameOf(Hit(x, y)) + " at " + std::to_string(x) + " " +
                           std::to_string(y) + " where the window has " + NameOf(form_.ControlAt(x, y));
        return "";
    }

    // The top-level panel shown at a form pixel.
    const TControl* TopAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
        return top_[static_cast<size_t>(y * width_ + x)];
    }

    // Another top-level panel, or a control that matches, within a pixel.
    template <class Matches>
    bool Near(int x, int y, const Matches& matches) const {
        const TControl* top = TopAt(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (!TopAt(px, py) || TopAt(px, py) != top || !Hit(px, py) || matches(Hit(px, py))) return true;
            }
        return false;
    }

    // A control that acts, or another panel, within a pixel of the point.
    bool NearActing(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= width_ || py >= height_) return true;
                const TControl* hit = hit_[static_cast<size_t>(py * width_ + px)];
                if (!hit || top_[static_cast<size_t>(py * width_ + px)] != panel_) return true;
                if (TakesPress(hit) && hit->Kind() != TControlKind::Edit) return true;
            }
        return false;
    }

    // What a press at a form pixel must do.
    TExpect At(int x, int y) const {
        if (NearActing(x, y)) return {};
        const TControl* hit = Hit(x, y);
        if (TakesPress(hit)) {
            if (hit->Kind() == TControlKind::Edit) return Reach({{hit, false}});
            return {};  // a control that acts itself
        }
        if (KeepsPresses(hit)) return Nothing();
        if (const TRow* row = RowAt(x, y)) return Reach(InRow(*row, x, y));
        if (!hit->EffectivelyEnabled()) return Nothing();
        const auto thing = thingOf_.find(hit);
        if (thing == thingOf_.end()) return Ground(x, y);
        const TThing& t = things_[thing->second];
        switch (t.Kind) {
            case TThingKind::Input:
                return Reach(Live({t.Input}, true));
            case TThingKind::Box:
                return Ground(x, y);
            case TThingKind::Label:
                return Reach(Live(LabelOwners(thing->second, x, y), true));
            case TThingKind::Other:
                return Nothing();
        }
        return Nothing();
    }

    const TBox& BoxOfControl(const TControl* c) const { return boxOf_.at(c); }

    // The check boxes and radio buttons of the panel, to see that none
    // changes its state.
    const std::vector<const TControl*>& Toggles() const { return toggles_; }

    // Every input of the panel that a press can reach.
    std::vector<const TControl*> Inputs() const {
        std::vector<const TControl*> inputs;
        for (const TInput& in : inputs_) inputs.push_back(in.Control);
        return inputs;
    }

    // What the state's geometry is: every control's place and whether it
    // shows. A change means the model no longer reads the window.
    static std::string Geometry(const TForm& form) {
        std::string g;
        for (const TControl* c : form.AllControls()) {
            const int v[] = {c->Left, c->Top, c->Width, c->Height, c->Visible() ? 1 : 0, c->Enabled() ? 1 : 0};
            g.append(reinterpret_cast<const char*>(v), sizeof v);
        }
        return g;
    }

private:
    struct TInput {
        const TControl* Control;
        TBox Own;  // with its own frame
    };
    // A row of a grid: from its row number to its last cell.
    struct TRow {
        TBox Box;
        std::vector<int> Inputs;
        std::vector<TBox> Parts;   // every control of the row
        std::vector<TBox> Frames;  // shapes of the row around two of its inputs or more
    };
    // A box: a drawn shape or panel, or the rectangle of a grid's rows.
    struct TGroup {
        TBox Box;
        std::vector<int> Inputs;  // every input inside it
        bool Grid = false;        // the rectangle of a grid's rows
    };
    // What is drawn on the panel as a press reads it: an input (with its
    // own frame), a box, a caption or note, or anything else (a framed
    // value, a control that acts with its frame).
    struct TThing {
        const TControl* Control;
        TBox Box;
        TThingKind Kind;
        int Input = -1;  // Input: the input; Box: the box
        int Scope = -1;  // the innermost box it lies in, -1: none
        bool Heading = false, Tall = false;  // a label over a column or box; beside several lines
    };

    static TExpect Nothing() { return {TExpect::Nothing}; }

    void Paint(const TControl* c, const TControl* top, int ox, int oy, const TBox& clip) {
        if (!c->Visible()) return;
        const TBox b{ox + c->Left, oy + c->Top, c->Width, c->Height};
        const int l = std::max(b.L, clip.L), t = std::max(b.T, clip.T);
        const int r = std::min(b.L + b.W, clip.L + clip.W), u = std::min(b.T + b.H, clip.T + clip.H);
        if (l >= r || t >= u) return;
        for (int y = t; y < u; ++y)
            for (int x = l; x < r; ++x) {
                hit_[static_cast<size_t>(y * width_ + x)] = c;
                top_[static_cast<size_t>(y * width_ + x)] = top;
            }
        for (const TControl* child : c->Children()) Paint(child, top, b.L, b.T, {l, t, r - l, u - t});
    }

    // The panel's controls that show, with their places: the inputs (those
    // that lie at least partly within their parent), the shapes, the labels
    // and the panels inside it.
    void Collect(const TControl* parent) {
        boxOf_[parent] = BoxOf(parent);
        for (const TControl* c : parent->Children()) {
            if (!c->Visible()) continue;
            boxOf_[c] = BoxOf(c);
            if (IsToggle(c)) toggles_.push_back(c);
            const bool inParent =
                c->Left < parent->Width && c->Top < parent->Height && c->Left + c->Width > 0 && c->Top + c->Height > 0;
            if (IsInput(c) && inParent) {
                inputOf_[c] = static_cast<int>(inputs_.size());
                inputs_.push_back({c, BoxOf(c)});
            }
            if (c->Kind() == TControlKind::Shape) shapes_.push_back(c);
            if (c->Kind() == TControlKind::Panel) panels_.push_back(c);
            if (c->Kind() == TControlKind::Label) labels_.push_back(c);
            Collect(c);
        }
    }

    // The inputs that lie wholly inside a rectangle.
    std::vector<int> InputsIn(const TBox& box) const {
        std::vector<int> held;
        for (size_t i = 0; i < inputs_.size(); ++i)
            if (box.Holds(BoxOf(inputs_[i].Control))) held.push_back(static_cast<int>(i));
        return held;
    }

    // An input's own frame: the smallest shape without handlers around it
    // and no other input. A shape around no input frames a value or a
    // control that acts.
    void FindFrames() {
        for (const TControl* s : shapes_) {
            const TBox box = BoxOf(s);
            const std::vector<int> held = InputsIn(box);
            if (held.size() != 1 || HasHandlers(s)) continue;
            TInput& in = inputs_[static_cast<size_t>(held[0])];
            const auto known = frameOf_.find(in.Control);
            if (known != frameOf_.end() && BoxOf(known->second).Area() <= box.Area()) continue;
            frameOf_[in.Control] = s;
        }
        for (TInput& in : inputs_) {
            const auto frame = frameOf_.find(in.Control);
            if (frame != frameOf_.end()) in.Own = Union(in.Own, BoxOf(frame->second));
            const int i = inputOf_.at(in.Control);
            AddThing(in.Control, in.Own, TThingKind::Input, i);
            if (frame != frameOf_.end()) AddThing(frame->second, in.Own, TThingKind::Input, i);
        }
    }

    // The grids: edits named by a prefix and a row number (_01 ...), in two
    // rows or more and not each with a caption of its own, the prefixes
    // whose rows stand at the same heights making one grid (the categories'
    // two halves one). A row holds the controls of the parent with its
    // number whose height lies within the row's cells and that stand beside
    // the row (row numbers, frames, amounts, marks), and the grid's
    // rectangle is a box.
    void FindFamilies() {
        std::map<std::pair<const TControl*, std::string>, std::map<int, const TControl*>> columns;
        for (const TInput& in : inputs_) {
            const auto [prefix, row] = SplitRow(in.Control->Name());
            if (row > 0 && in.Control->Kind() == TControlKind::Edit)
                columns[{in.Control->Parent(), prefix}][row] = in.Control;
        }
        // A column whose every cell has a caption of its own (the wording's
        // names, each after its "を") is a column of captioned inputs, no
        // grid's: a grid's cells have none, their headings standing over them.
        const auto captioned = [&](const std::map<int, const TControl*>& rows) {
            return std::all_of(rows.begin(), rows.end(), [&](const auto& cell) {
                const TBox own = inputs_[static_cast<size_t>(inputOf_.at(cell.second))].Own;
                return std::any_of(labels_.begin(), labels_.end(), [&](const TControl* l) {
                    const TBox b = BoxOf(l);
                    const int gap = own.L - (b.L + b.W);
                    return l->Parent() == cell.second->Parent() && SplitRow(l->Name()).second != cell.first &&
                           gap >= -1 && gap <= Caption_Reach && Overlap(b, own) * 2 >= std::min(b.H, own.H);
                });
            });
        };
        std::vector<std::pair<const TControl*, const std::map<int, const TControl*>*>> cols;
        for (const auto& [key, rows] : columns)
            if (rows.size() >= 2 && !captioned(rows)) cols.push_back({key.first, &rows});
        // Columns one grid: on one parent, with the same step between their
        // rows, and a row of one beside the same row of the other (sharing
        // some height), directly or through a third column.
        const auto step = [](const std::map<int, const TControl*>& rows) {
            const auto second = std::next(rows.begin());
            return (BoxOf(second->second).T - BoxOf(rows.begin()->second).T) / (second->first - rows.begin()->first);
        };
        const auto beside = [&](const std::map<int, const TControl*>& a, const std::map<int, const TControl*>& b) {
            for (const auto& [row, c] : a)
                if (const auto other = b.find(row); other != b.end())
                    return Overlap(BoxOf(c), BoxOf(other->second)) > 0 ||
                           std::abs(BoxOf(c).T - BoxOf(other->second).T) < step(a) / 2;
            return false;
        };
        std::vector<size_t> grid(cols.size());
        for (size_t i = 0; i < cols.size(); ++i) grid[i] = i;
        const std::function<size_t(size_t)> root = [&](size_t i) { return grid[i] == i ? i : grid[i] = root(grid[i]); };
        for (size_t i = 0; i < cols.size(); ++i)
            for (size_t j = i + 1; j < cols.size(); ++j)
                if (cols[i].first == cols[j].first && step(*cols[i].second) == step(*cols[j].second) &&
                    beside(*cols[i].second, *cols[j].second))
                    grid[root(j)] = root(i);
        std::map<std::pair<size_t, const TControl*>, std::vector<const std::map<int, const TControl*>*>> grids;
        for (size_t i = 0; i < cols.size(); ++i) grids[{root(i), cols[i].first}].push_back(cols[i].second);
        for (const auto& [key, members] : grids) {
            std::map<int, TRow> rows;
            for (const auto* col : members)
                for (const auto& [row, c] : *col) {
                    TRow& r = rows[row];
                    r.Box = r.Inputs.empty() ? BoxOf(c) : Union(r.Box, BoxOf(c));
                    r.Inputs.push_back(inputOf_.at(c));
                }
            TBox grid{};
            const TBox parent = BoxOf(key.second);
            for (auto& [no, r] : rows) {
                const TBox cells = r.Box;
                // The row's controls as drawn (clipped to the panel: the
                // products' tax edit stands beyond it, unseen), each beside
                // the row as it grows from its cells: its number, its
                // frames, amounts and marks, and nothing standing apart on
                // its line (the wording's tax caption before the orders).
                std::vector<std::pair<const TControl*, TBox>> candidates;
                for (const TControl* c : key.second->Children()) {
                    const TBox b = Clip(BoxOf(c), parent);
                    if (!c->Visible() || b.W <= 0 || b.H <= 0 || SplitRow(c->Name()).second != no ||
                        b.T < cells.T - 3 || b.T + b.H > cells.T + cells.H + 3)
                        continue;
                    candidates.push_back({c, b});
                }
                for (bool grew = true; grew;) {
                    grew = false;
                    for (auto it = candidates.begin(); it != candidates.end(); ++it) {
                        const TBox& b = it->second;
                        if (b.L - (r.Box.L + r.Box.W) > Caption_Reach || r.Box.L - (b.L + b.W) > Caption_Reach)
                            continue;
                        r.Box = Union(r.Box, b);
                        r.Parts.push_back(b);
                        if (it->first->Kind() == TControlKind::Shape &&
                            std::count_if(r.Inputs.begin(), r.Inputs.end(), [&](int i) {
                                return b.Holds(BoxOf(inputs_[static_cast<size_t>(i)].Control));
                            }) >= 2)
                            r.Frames.push_back(b);
                        candidates.erase(it);
                        grew = true;
                        break;
                    }
                }
                grid = rows_.empty() || grid.W == 0 ? r.Box : Union(grid, r.Box);
                rows_.push_back(r);
            }
            groups_.push_back({grid, InputsIn(grid), true});
        }
    }

    // The boxes drawn: shapes without handlers around two inputs or more,
    // and the panels inside the screen's own. Every other shape around no
    // input frames a value or a control that acts; the labels are captions
    // and notes as they stand.
    void FindBoxes() {
        for (const TControl* s : shapes_) {
            if (thingOf_.count(s)) continue;  // an input's own frame
            const std::vector<int> held = InputsIn(BoxOf(s));
            if (held.size() >= 2 && !HasHandlers(s)) {
                AddThing(s, BoxOf(s), TThingKind::Box, static_cast<int>(groups_.size()));
                groups_.push_back({BoxOf(s), held});
            } else if (held.empty()) {
                AddThing(s, BoxOf(s), TThingKind::Other);
            }
        }
        for (const TControl* p : panels_) {
            AddThing(p, BoxOf(p), TThingKind::Box, static_cast<int>(groups_.size()));
            groups_.push_back({BoxOf(p), InputsIn(BoxOf(p))});
        }
        for (const TControl* l : labels_) {
            if (thingOf_.count(l)) continue;
            // A label inside a shape around no input: a framed value; one of
    // figures alone: a count or a total.
            const bool framed = std::any_of(shapes_.begin(), shapes_.end(), [&](const TControl* s) {
                const auto t = thingOf_.find(s);
                return t != thingOf_.end() && things_[t->second].Kind == TThingKind::Other &&
                       BoxOf(s).Holds(BoxOf(l)) && s->Parent() == l->Parent();
            });
            AddThing(l, BoxOf(l), framed || Figures(l->Caption) ? TThingKind::Other : TThingKind::Label);
        }
    }

    // What the presses ask of every point, worked out once: each label
    // heading or not and over how many lines, and the things of no box and
    // the boxes on each form row.
    void Index() {
        lineThings_.resize(static_cast<size_t>(height_));
        lineGroups_.resize(static_cast<size_t>(height_));
        for (size_t i = 0; i < things_.size(); ++i) {
            TThing& t = things_[i];
            if (t.Kind == TThingKind::Label) {
                t.Heading = Heading(t);
                t.Tall = LinesBeside(t) > 1;
            }
            if (t.Scope < 0)
                for (int y = std::max(0, t.Box.T); y < std::min(height_, t.Box.T + t.Box.H); ++y)
                    lineThings_[static_cast<size_t>(y)].push_back(static_cast<int>(i));
        }
        for (size_t g = 0; g < groups_.size(); ++g)
            for (int y = std::max(0, groups_[g].Box.T); y < std::min(height_, groups_[g].Box.T + groups_[g].Box.H); ++y)
                lineGroups_[static_cast<size_t>(y)].push_back(static_cast<int>(g));
    }

    void AddThing(const TControl* c, const TBox& box, TThingKind kind, int input = -1) {
        thingOf_[c] = things_.size();
        things_.push_back({c, box, kind, input});
    }

    // The innermost box a rectangle lies in (the box itself left out).
    int ScopeOf(const TBox& box) const {
        int scope = -1;
        for (size_t g = 0; g < groups_.size(); ++g) {
            const TBox& b = groups_[g].Box;
            const bool itself = b.L == box.L && b.T == box.T && b.W == box.W && b.H == box.H;
            if (!itself && b.Holds(box) && (scope < 0 || groups_[static_cast<size_t>(scope)].Box.Area() > b.Area()))
                scope = static_cast<int>(g);
        }
        return scope;
    }

    const TRow* RowAt(int x, int y) const {
        for (const TRow& r : rows_)
            if (r.Box.Holds(x, y)) return &r;
        return nullptr;
    }

    // The ground: inside a box, its input on the line pressed, nearest
    // across (none between its lines); outside every box, the input whose
    // caption or note stands beside the press with the input on its other
    // side.
    TExpect Ground(int x, int y) const {
        int inside = -1;
        for (const int g : lineGroups_[static_cast<size_t>(y)])
            if (groups_[static_cast<size_t>(g)].Box.Holds(x, y) &&
                (inside < 0 || groups_[static_cast<size_t>(inside)].Box.Area() > groups_[static_cast<size_t>(g)].Box.Area()))
                inside = g;
        if (inside >= 0) {
            const TGroup& box = groups_[static_cast<size_t>(inside)];
            if (!box.Grid) return Reach(Live(OnLine(box.Inputs, y, x), true));
            // A grid's ground on a line beside its rows (between the
            // categories' halves) as a row: the nearest that can take the
            // focus of the rows on that line.
            std::vector<int> live;
            for (const int i : box.Inputs)
                if (inputs_[static_cast<size_t>(i)].Control->CanFocus()) live.push_back(i);
            return Reach(Live(OnLine(live, y, x), true));
        }
        const int left = Beside(x, y, -1), right = Beside(x, y, +1);
        if (left < 0 || right < 0) return Nothing();
        const std::vector<int> a = OwnersAt(left, x, y), b = OwnersAt(right, x, y);
        std::vector<int> both;
        for (const int i : a)
            if (std::find(b.begin(), b.end(), i) != b.end()) both.push_back(i);
        return Reach(Live(both, true));
    }

    // The nearest thing of no box beside a point on its line, to the left
    // (-1) or the right (+1); -1: none.
    int Beside(int x, int y, int side) const {
        int best = -1, distance = INT_MAX;
        for (const int i : lineThings_[static_cast<size_t>(y)]) {
            const TBox& b = things_[static_cast<size_t>(i)].Box;
            const int d = side < 0 ? x - (b.L + b.W - 1) : b.L - x;
            if (d > 0 && d < distance) best = i, distance = d;
        }
        return best;
    }

    // The inputs a thing gives a press at a point to: an input itself, a
    // box's input on the line, a caption's or note's input.
    std::vector<int> OwnersAt(int thing, int x, int y) const {
        const TThing& t = things_[static_cast<size_t>(thing)];
        switch (t.Kind) {
            case TThingKind::Input: return {t.Input};
            case TThingKind::Box: return BoxLine(t.Input, x, y);
            case TThingKind::Label: return LabelOwners(static_cast<size_t>(thing), x, y);
            case TThingKind::Other: return {};
        }
        return {};
    }

    // A box's input on the line pressed, nearest across; from a caption
    // pressed between its lines, the nearest line's.
    std::vector<int> BoxLine(int group, int x, int y) const {
        const std::vector<int>& held = groups_[static_cast<size_t>(group)].Inputs;
        std::vector<int> on = OnLine(held, y, x);
        if (!on.empty() || held.empty()) return on;
        int best = INT_MAX;
        for (const int i : held) best = std::min(best, VerticalTo(inputs_[static_cast<size_t>(i)].Own, y));
        std::vector<int> nearest;
        for (const int i : held)
            if (VerticalTo(inputs_[static_cast<size_t>(i)].Own, y) == best) nearest.push_back(i);
        return Across(nearest, x);
    }

    // A label: the input or box just after it on its line (a caption, even
    // one standing over another input: the period's over the kind buttons),
    // directly or through the texts just after it ("工事名 を [ ]"); else
    // nothing when it heads a column or a box; else the input or box just
    // before it with no input just after it (a note; a framed value after it
    // is no input). A label over several lines of inputs reads the line
    // pressed.
    std::vector<int> LabelOwners(size_t label, int x, int y, bool captionOnly = false) const {
        const TThing& l = things_[label];
        const int after = Next(l, y, +1, l.Tall);
        if (after >= 0) {
            const TThing& t = things_[static_cast<size_t>(after)];
            if (t.Kind != TThingKind::Label) {
                if (std::vector<int> owners = OwnersAt(after, x, y); !owners.empty()) return owners;
            } else if (!l.Heading) {
                if (std::vector<int> owners = LabelOwners(static_cast<size_t>(after), x, y, true); !owners.empty())
                    return owners;
            }
        }
        if (captionOnly || l.Heading) return {};
        const int before = Next(l, y, -1, l.Tall);
        if (before >= 0 && things_[static_cast<size_t>(before)].Kind != TThingKind::Label) return OwnersAt(before, x, y);
        return {};
    }

    // A label over a column or a box: an input, a box or a grid's cell just
    // under it (within 8 pixels) that it spans, at least half as wide as it.
    bool Heading(const TThing& l) const {
        const auto under = [&](const TBox& b) {
            const int gap = b.T - (l.Box.T + l.Box.H);
            const int overlap = std::min(l.Box.L + l.Box.W, b.L + b.W) - std::max(l.Box.L, b.L);
            return gap >= -1 && gap <= 8 && overlap * 5 >= l.Box.W * 4 && l.Box.W * 2 >= b.W;
        };
        for (const TThing& t : things_)
            if ((t.Kind == TThingKind::Input || t.Kind == TThingKind::Box) && t.Scope == l.Scope && under(t.Box)) return true;
        for (const TRow& r : rows_)
            if (std::any_of(r.Parts.begin(), r.Parts.end(), under)) return true;
        return false;
    }

    // How many lines of inputs or boxes stand beside a label.
    int LinesBeside(const TThing& l) const {
        std::set<int> lines;
        for (const TThing& t : things_)
            if ((t.Kind == TThingKind::Input || t.Kind == TThingKind::Box) && t.Scope == l.Scope &&
                Overlap(l.Box, t.Box) * 2 >= std::min(l.Box.H, t.Box.H))
                lines.insert(t.Box.T);
        return static_cast<int>(lines.size());
    }

    // The thing just beside a label on its side (within Caption_Reach), in
    // its box, on its line: one that shares at least half of the smaller
    // height with it, and for a label over several lines one on the line
    // pressed.
    int Next(const TThing& l, int y, int side, bool tall) const {
        int best = -1, distance = INT_MAX;
        for (size_t i = 0; i < things_.size(); ++i) {
            const TThing& t = things_[i];
            if (&t == &l || t.Scope != l.Scope) continue;
            if (tall ? (y < t.Box.T || y >= t.Box.T + t.Box.H) : Overlap(l.Box, t.Box) * 2 < std::min(l.Box.H, t.Box.H))
                continue;
            const int d = side > 0 ? t.Box.L - (l.Box.L + l.Box.W) : l.Box.L - (t.Box.L + t.Box.W);
            if (d >= -1 && d <= Caption_Reach && d < distance) best = static_cast<int>(i), distance = d;
        }
        return best;
    }

    static int Overlap(const TBox& a, const TBox& b) {
        return std::min(a.T + a.H, b.T + b.H) - std::max(a.T, b.T);
    }
    static int VerticalTo(const TBox& b, int y) { return std::max({b.T - y, 0, y - (b.T + b.H - 1)}); }
    static TBox Clip(const TBox& a, const TBox& b) {
        const int l = std::max(a.L, b.L), t = std::max(a.T, b.T);
        return {l, t, std::min(a.L + a.W, b.L + b.W) - l, std::min(a.T + a.H, b.T + b.H) - t};
    }
    static TBox Union(const TBox& a, const TBox& b) {
        const int l = std::min(a.L, b.L), t = std::min(a.T, b.T);
        return {l, t, std::max(a.L + a.W, b.L + b.W) - l, std::max(a.T + a.H, b.T + b.H) - t};
    }

    // Of the inputs, those whose line (with their own frame) holds the
    // height pressed, nearest across.
    std::vector<int> OnLine(const std::vector<int>& inputs, int y, int x) const {
        std::vector<int> on;
        for (const int i : inputs) {
            const TBox& b = inputs_[static_cast<size_t>(i)].Own;
            if (y >= b.T && y < b.T + b.H) on.push_back(i);
        }
        return Across(on, x);
    }

    std::vector<int> Across(const std::vector<int>& inputs, int x) const {
        int best = INT_MAX;
        for (const int i : inputs) best = std::min(best, inputs_[static_cast<size_t>(i)].Own.AcrossTo(x));
        std::vector<int> nearest;
        for (const int i : inputs)
            if (inputs_[static_cast<size_t>(i)].Own.AcrossTo(x) == best) nearest.push_back(i);
        return nearest;
    }

    // A row's input nearest the press, of those that can take the focus:
    // inside a frame around several of its inputs (the customer's name, the
    // address: a box) the frame's input on the line pressed, nearest across,
    // none between its lines or in its margins; elsewhere the input (with
    // its own frame) nearest the press.
    std::vector<TTarget> InRow(const TRow& row, int x, int y) const {
        std::vector<int> live;
        for (const int i : row.Inputs)
            if (inputs_[static_cast<size_t>(i)].Control->CanFocus()) live.push_back(i);
        for (const TBox& frame : row.Frames)
            if (frame.Holds(x, y)) {
                std::vector<int> held;
                for (const int i : live)
                    if (frame.Holds(BoxOf(inputs_[static_cast<size_t>(i)].Control))) held.push_back(i);
                return Live(OnLine(held, y, x), true);
            }
        return Live(Nearest(live, x, y, [&](int i) { return inputs_[static_cast<size_t>(i)].Own; }), true);
    }

    template <class Extent>
    std::vector<int> Nearest(const std::vector<int>& inputs, int x, int y, const Extent& extent) const {
        long best = LONG_MAX;
        for (const int i : inputs) best = std::min(best, extent(i).SquaredTo(x, y));
        std::vector<int> nearest;
        for (const int i : inputs)
            if (extent(i).SquaredTo(x, y) == best) nearest.push_back(i);
        return nearest;
    }

    // The targets of inputs a press was passed on to: none when one of
    // them is disabled (a disabled input and its caption take nothing).
    std::vector<TTarget> Live(const std::vector<int>& inputs, bool passedOn) const {
        std::vector<TTarget> targets;
        for (const int i : inputs) {
            const TControl* c = inputs_[static_cast<size_t>(i)].Control;
            if (!c->CanFocus()) return {};
            targets.push_back({c, passedOn});
        }
        return targets;
    }

    TExpect Reach(const std::vector<TTarget>& inputs) const {
        if (inputs.empty()) return Nothing();
        TExpect e{TExpect::Input};
        for (const TTarget& t : inputs) {
            const TTarget to = rules_.Redirect(t);
            if (!e.Holds(to.Control)) e.Targets.push_back(to);
        }
        std::sort(e.Targets.begin(), e.Targets.end());
        return e;
    }

    const TForm& form_;
    const TControl* panel_;
    const TScreenRules& rules_;
    int width_, height_;
    std::vector<const TControl*> hit_;  // per pixel: the control shown
    std::vector<const TControl*> top_;  // per pixel: the top-level control it lies in
    std::unordered_map<const TControl*, TBox> boxOf_;
    std::vector<TInput> inputs_;
    std::unordered_map<const TControl*, int> inputOf_;
    std::vector<const TControl*> shapes_, panels_, labels_, toggles_;
    std::unordered_map<const TControl*, const TControl*> frameOf_;  // of an input
    std::vector<TRow> rows_;
    std::vector<TGroup> groups_;
    std::vector<TThing> things_;
    std::unordered_map<const TControl*, size_t> thingOf_;
    std::vector<std::vector<int>> lineThings_;  // per form row: the things of no box on it
    std::vector<std::vector<int>> lineGroups_;  // per form row: the boxes that span it
};

}  // namespace sweep
