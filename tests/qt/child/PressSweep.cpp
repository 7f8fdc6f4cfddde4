#include "tests/qt/child/PressSweep.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "editor/EditorScreen.h"
#include "editor/Grid.h"
#include "editor/GridColumns.h"
#include "editor/Header.h"
#include "masters/categories/HinsyuScreen.h"
#include "masters/customers/KokyakuScreen.h"
#include "masters/products/SyouhinScreen.h"
#include "masters/units/TanniList.h"
#include "platform/Application.h"
#include "platform/Cp932.h"
#include "platform/Form.h"
#include "print/PrintMargins.h"
#include "print/list/DenpyouListInput.h"
#include "print/preview/PrintView.h"
#include "settings/company/JisyaScreen.h"
#include "settings/wording/GyousyuScreen.h"
#include "store/DataFiles.h"
#include "store/Denpyou.h"
#include "store/Hinsyu.h"
#include "store/Jisya.h"
#include "store/Kokyaku.h"
#include "store/Syouhin.h"
#include "store/Tanni.h"
#include "tools/Headless.h"
#include "ui/Build.h"
#include "ui/Job.h"
#include "ui/Screen.h"

namespace {

// ------------------------------------------------------------------ data

// Records of a fixed length, blank but a line feed at the end.
std::string Blank(int length) {
    std::string record(static_cast<size_t>(length - 1), ' ');
    return record + '\n';
}

void Put(std::string& record, int at, const std::string& text) {
    record.replace(static_cast<size_t>(at), text.size(), text);
}

std::string Right(const std::string& text, int width) {
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// Named records: the name in the field after the first byte.
std::string Named(int length, const char* prefix, int count) {
    std::string file;
    for (int i = 1; i <= count; ++i) {
        std::string record = Blank(length);
        Put(record, 1, prefix + std::to_string(i));
        file += record;
    }
    return file;
}

// The category list: three named entries, then blank ones, each numbered.
std::string Categories() {
    std::string file;
    for (int i = 1; i <= Hinsyu_Max; ++i) {
        std::string record = Blank(Hinsyu_RecLen);
        if (i <= 3) Put(record, 1, "Category" + std::to_string(i));
        Put(record, 51, Right(std::to_string(i), 3));
        file += record;
    }
    return file;
}

// One stored estimate: a customer, three item lines and a subtotal line
// after the second of them.
std::string Document() {
    std::vector<int> offset(Denpyou_FieldCount + 1, 0);
    for (int k = 0; k < Denpyou_FieldCount; ++k) offset[k + 1] = offset[k] + Denpyou_FieldWidth[k];
    std::string record = Blank(Denpyou_RecLen);
    const auto field = [&](int k, const std::string& text) { Put(record, offset[k], text); };
    field(DenpyouField_Kind, "1");
    field(DenpyouField_No, Right("1", 10));
    field(DenpyouField_KokyakuName_1, "Customer1");
    field(DenpyouField_KoujiName_1, "Works");
    field(DenpyouField_MakeYear, "2025");
    field(DenpyouField_MakeMonth, " 4");
    field(DenpyouField_MakeDay, " 1");
    struct TLine {
        char Kind;
        std::string Syousai;
        int Suuryou, Tanka;
    };
    const TLine lines[] = {
        {LineKind_Item, "Item A", 2, 1000},
        {LineKind_Item, "Item B", 1, 500},
        {LineKind_Syoukei, Cp932_FromUtf8("小計"), 0, 0},
        {LineKind_Item, "Item C", 3, 100},
    };
    int line = 0, amounts = 0;
    for (const TLine& l : lines) {
        const auto at = [&](DenpyouLineField j, const std::string& text) { field(DenpyouField_Line(line, j), text); };
        at(LineField_Kind, std::string(1, l.Kind));
        at(LineField_Syousai, l.Syousai);
        const int amount = l.Kind == LineKind_Item ? l.Suuryou * l.Tanka : amounts;
        if (l.Kind == LineKind_Item) {
            at(LineField_Tanka, Right(std::to_string(l.Tanka), 9));
            at(LineField_TankaRitu, "100");
            at(LineField_Suuryou, Right(std::to_string(l.Suuryou), 6));
            at(LineField_JitubaiTanka, Right(std::to_string(l.Tanka), 9));
            amounts += amount;
        }
        at(LineField_Kingaku, Right(std::to_string(amount), 10));
        ++line;
    }
    field(DenpyouField_Goukei, Right(std::to_string(amounts), 10));
    return record;
}

bool WriteData(THeadlessSession& session) {
    return session.WriteFile("Data\\Kokyaku.620", Named(Kokyaku_RecLen, "Customer", 3)) &&
           session.WriteFile("Data\\Syouhin.620", Named(Syouhin_RecLen, "Product", 3)) &&
           session.WriteFile("Data\\Hinsyu.620", Categories()) && session.WriteFile("Data\\Denpyou.620", Document());
}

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

TBox BoxOf(const TControl* c) { return {c->ScreenLeft(), c->ScreenTop(), c->Width, c->Height}; }

bool HasHandlers(const TControl* c) { return c->OnClick || c->OnMouseDown || c->OnMouseUp; }

// A control that takes a press itself: enabled, and of a kind that takes
// the focus or with a mouse handler.
bool TakesPress(const TControl* c) { return c->EffectivelyEnabled() && (c->Focusable() || HasHandlers(c)); }

// What a user types into or ticks: an edit with a size, a check box, a
// radio button.
bool IsInput(const TControl* c) {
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

bool IsToggle(const TControl* c) {
    return c->Kind() == TControlKind::CheckBox || c->Kind() == TControlKind::RadioButton;
}

bool Checked(const TControl* c) {
    if (c->Kind() == TControlKind::CheckBox) return static_cast<const TCheckBox*>(c)->Checked();
    return static_cast<const TRadioButton*>(c)->Checked();
}

// The panels where a press that reaches no input does nothing at all: the
// preview and the document list's pages, whose rows act on a click.
bool KeepsPresses(const TControl* c) {
    for (; c; c = c->Parent())
        for (const char* name : {"Panel_PrintView", "Panel_DenpyouList_Page", "Panel_DenpyouList_SubPage"})
            if (c->Name() == name) return true;
    return false;
}

std::string NameOf(const TControl* c) { return c ? c->Name() : "none"; }

// Where a press must leave the focus: any of Targets, or where it was
// (Ground), or nowhere the sweep can tell (Skip: the point is passed over).
// A target the press was passed on to keeps what it showed (PassedOn); a
// row's cell it was passed on to from a row below takes it with the caret
// after its text (CaretAtEnd).
struct TTarget {
    const TControl* Control;
    bool CaretAtEnd;
    bool PassedOn;
    auto operator<=>(const TTarget&) const = default;
};

struct TExpect {
    enum TKind : unsigned char { Skip, Ground, Input };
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

int FirstUnnamedCategory() {
    int last = -1;
    for (int e = 0; e < Hinsyu_Max; ++e)
        if (Hinsyu_Name[e][0] != ' ' && Hinsyu_Name[e][0] != '\0') last = e;
    return last + 1 - Hinsyu_Top;
}

// The customers' and products' empty row follows the last record of the
// file, the categories' the last named entry.
std::vector<TFamily> Families() {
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
            return {Cell(Family_Grid, GridColumn_Syousai, cell->Row), false, true};
        }
        const TFamily& family = families_[static_cast<size_t>(cell->Family)];
        const int empty = family.EmptyRow();
        if (empty < 0 || empty >= family.Rows || cell->Row <= empty) return to;
        return {Cell(cell->Family, cell->Column, empty), true, true};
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
// shows at each form pixel, and the inputs, frames and lines of the panel
// swept. Built again for each state; what can change with the data (who can
// take the focus, the empty rows, the special lines) is read as it is asked.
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
        boxes_[panel] = BoxOf(panel);
        Collect(panel);
        onLine_.resize(static_cast<size_t>(height_));
        for (size_t i = 0; i < inputs_.size(); ++i)
            for (int y = std::max(0, inputs_[i].Extent.T);
                 y < std::min(height_, inputs_[i].Extent.T + inputs_[i].Extent.H); ++y)
                onLine_[static_cast<size_t>(y)].push_back(static_cast<int>(i));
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

    // What a press at a form pixel must do (PressSweep.h).
    TExpect At(int x, int y) const {
        if (NearActing(x, y)) return {};
        const TControl* hit = Hit(x, y);
        if (TakesPress(hit)) {
            if (hit->Kind() == TControlKind::Edit) return Reach({{hit, false, false}});
            return {};
        }
        if (!hit->EffectivelyEnabled() && hit->Kind() != TControlKind::Edit) return {TExpect::Ground};
        if (const TShape* box = BoxUnder(hit, x, y)) {
            if (box->Handlers) return {TExpect::Ground};
            if (!box->Held.empty()) {
                std::vector<TTarget> nearest;
                long best = LONG_MAX;
                for (const TControl* c : box->Held) {
                    if (!c->CanFocus()) continue;
                    const long d = boxes_.at(c).SquaredTo(x, y);
                    if (d < best) nearest.clear();
                    if (d <= best) nearest.push_back({c, false, true});
                    best = std::min(best, d);
                }
                if (!nearest.empty()) return Reach(nearest);
            } else if (box->HoldsActing) {
                return {TExpect::Ground};
            }
        }
        if (KeepsPresses(hit)) return {TExpect::Ground};
        std::vector<TTarget> nearest;
        long best = LONG_MAX;
        for (const int i : onLine_[static_cast<size_t>(y)]) {
            const TInput& in = inputs_[static_cast<size_t>(i)];
            if (!Candidate(in)) continue;
            const long d = in.Extent.AcrossTo(x);
            if (d < best) nearest.clear();
            if (d <= best) nearest.push_back({in.Control, false, true});
            best = std::min(best, d);
        }
        if (nearest.empty())
            for (const TInput& in : inputs_) {
                if (!Candidate(in)) continue;
                const long d = in.Extent.SquaredTo(x, y);
                if (d < best) nearest.clear();
                if (d <= best) nearest.push_back({in.Control, false, true});
                best = std::min(best, d);
            }
        if (nearest.empty()) return {TExpect::Ground};
        return Reach(nearest);
    }

    const TBox& BoxOfControl(const TControl* c) const { return boxes_.at(c); }

    // The check boxes and radio buttons of the panel, to see that none
    // changes its state.
    const std::vector<const TControl*>& Toggles() const { return toggles_; }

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
    struct TShape {
        const TControl* Control;
        int Z;  // its place among its siblings
        TBox Box;
        bool Handlers;
        std::vector<const TControl*> Held;  // its inputs
        bool HoldsActing;                   // a control that acts, where it holds no input
    };
    struct TInput {
        const TControl* Control;
        TBox Extent;    // with its own frame
        bool InParent;  // shows at least partly within its parent
    };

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

    // The panel's controls: places, frame boxes, inputs and their extents.
    void Collect(const TControl* parent) {
        const auto& kids = parent->Children();
        for (const TControl* c : kids) boxes_[c] = BoxOf(c);
        TShapes& of = shapes_[parent];
        std::vector<TShape>& shapes = of.All;
        for (size_t i = 0; i < kids.size(); ++i) {
            const TControl* c = kids[i];
            z_[c] = static_cast<int>(i);
            if (IsToggle(c)) toggles_.push_back(c);
            if (c->Kind() == TControlKind::Shape) {
                TShape s{c, static_cast<int>(i), boxes_[c], HasHandlers(c), {}, false};
                for (const TControl* o : kids) {
                    if (o == c || !s.Box.Holds(boxes_[o])) continue;
                    if (IsInput(o))
                        s.Held.push_back(o);
                    else if (TakesPress(o))
                        s.HoldsActing = true;
                }
                shapes.push_back(std::move(s));
            }
        }
        of.AtRow.resize(static_cast<size_t>(height_));
        for (size_t i = 0; i < shapes.size(); ++i)
            for (int y = std::max(0, shapes[i].Box.T); y < std::min(height_, shapes[i].Box.T + shapes[i].Box.H); ++y)
                of.AtRow[static_cast<size_t>(y)].push_back(static_cast<int>(i));
        for (const TControl* c : kids) {
            if (!IsInput(c)) continue;
            const TBox own = boxes_[c];
            const TShape* frame = nullptr;
            for (const TShape& s : shapes)
                if (s.Control->Visible() && !s.Handlers && s.Box.Holds(own) && (!frame || s.Box.Area() < frame->Box.Area()))
                    frame = &s;
            const TBox extent = frame ? ExtentIn(own, *frame, c) : own;
            const bool inParent =
                c->Left < parent->Width && c->Top < parent->Height && c->Left + c->Width > 0 && c->Top + c->Height > 0;
            inputs_.push_back({c, extent, inParent});
        }
        for (const TControl* c : kids) Collect(c);
    }

    // An input's extent in the frame that holds it: the frame whole where
    // the input is its one input; in a frame it shares, grown from the
    // input's own box on each side to the frame's edge, or halfway to the
    // nearest other input of the frame on that side (the pixel rows or
    // columns between two inputs split, the odd one to the first).
    TBox ExtentIn(const TBox& own, const TShape& frame, const TControl* input) {
        int l = frame.Box.L, t = frame.Box.T, r = frame.Box.L + frame.Box.W, b = frame.Box.T + frame.Box.H;
        const int ownR = own.L + own.W, ownB = own.T + own.H;
        for (const TControl* o : frame.Held) {
            if (o == input) continue;
            const TBox ob = boxes_[o];
            const int obR = ob.L + ob.W, obB = ob.T + ob.H;
            if (ob.T < ownB && own.T < obB) {  // beside it
                if (ob.L >= ownR) r = std::min(r, (ownR + ob.L) / 2);
                if (obR <= own.L) l = std::max(l, (obR + own.L + 1) / 2);
            }
            if (ob.L < ownR && own.L < obR) {  // above or below it
                if (ob.T >= ownB) b = std::min(b, (ownB + ob.T) / 2);
                if (obB <= own.T) t = std::max(t, (obB + own.T + 1) / 2);
            }
        }
        l = std::min(l, own.L), t = std::min(t, own.T), r = std::max(r, ownR), b = std::max(b, ownB);
        return {l, t, r - l, b - t};
    }

    // The topmost visible shape under the point among the control's
    // siblings, from the control down.
    const TShape* BoxUnder(const TControl* c, int x, int y) const {
        if (c == panel_ || !c->Parent()) return nullptr;
        const auto it = shapes_.find(c->Parent());
        if (it == shapes_.end()) return nullptr;
        const int z = z_.at(c);
        const std::vector<int>& row = it->second.AtRow[static_cast<size_t>(y)];
        for (auto i = row.rbegin(); i != row.rend(); ++i) {
            const TShape& s = it->second.All[static_cast<size_t>(*i)];
            if (s.Z <= z && s.Control->Visible() && s.Box.Holds(x, y)) return &s;
        }
        return nullptr;
    }

    bool Candidate(const TInput& in) const { return in.InParent && in.Control->TabStop && in.Control->CanFocus(); }

    TExpect Reach(const std::vector<TTarget>& inputs) const {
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
    std::unordered_map<const TControl*, TBox> boxes_;
    std::unordered_map<const TControl*, int> z_;  // place among its siblings
    struct TShapes {
        std::vector<TShape> All;              // in z order
        std::vector<std::vector<int>> AtRow;  // per form row: those that span it
    };
    std::unordered_map<const TControl*, TShapes> shapes_;  // of each parent
    std::vector<TInput> inputs_;
    std::vector<const TControl*> toggles_;
    std::vector<std::vector<int>> onLine_;  // per form row: the inputs whose extent spans it
};

// ------------------------------------------------ where typed text is kept

// The stores compared around a typed press, each as records of the layout
// of its record file: the data files as read from Data, and what lives in
// memory (the document in the editor, the category and unit lists, the own
// company's record).
const char* const Memory_Denpyou = "memory: the document";
const char* const Memory_Hinsyu = "memory: the categories";
const char* const Memory_Tanni = "memory: the units";
const char* const Memory_Jisya = "memory: the own company";

using TImages = std::map<std::string, std::string>;

// A record of the file's layout appended, its fields the texts given (a
// field without one blank).
template <class Text>
void Join(std::string& into, const TRecordFile& file, const Text& text) {
    const size_t at = into.size();
    into.append(static_cast<size_t>(file.RecLen - 1), ' ');
    into += '\n';
    for (int k = 0; k < file.FieldCount; ++k)
        if (const char* t = text(k))
            std::memcpy(&into[at + static_cast<size_t>(file.FieldOffset[static_cast<size_t>(k)])], t,
                        strnlen(t, static_cast<size_t>(file.FieldWidth[k])));
}

TImages Snapshot(const THeadlessSession& session) {
    TImages images;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(session.HostPath("Data"), error)) {
        const std::string name = "Data\\" + entry.path().filename().string();
        const std::optional<std::int64_t> size = session.FileSize(name);
        images[name] = size ? session.ReadFileAt(name, 0, *size).value_or("(unreadable)") : "(no file)";
    }
    Join(images[Memory_Denpyou], Denpyou_File, [](int k) { return Denpyou_Field[static_cast<size_t>(k)]; });
    Join(images[Memory_Jisya], Jisya_File, [](int k) { return Jisya_Field[static_cast<size_t>(k)]; });
    for (int e = 0; e < Hinsyu_Max; ++e)
        Join(images[Memory_Hinsyu], Hinsyu_File, [e](int k) -> const char* {
            return k == HinsyuField_Name   ? Hinsyu_Name[e]
                   : k == HinsyuField_Kana ? Hinsyu_Kana[e]
                   : k == HinsyuField_No   ? Hinsyu_No[e]
                                           : nullptr;
        });
    for (int e = 0; e < Tanni_Max; ++e)
        Join(images[Memory_Tanni], Tanni_File, [e](int k) { return k == TanniField_Tanni ? Tanni_List[e] : nullptr; });
    return images;
}

// The layout of a store: its record file's.
const TRecordFile* LayoutOf(const std::string& image) {
    if (image == Memory_Denpyou) return &Denpyou_File;
    if (image == Memory_Jisya) return &Jisya_File;
    if (image == Memory_Hinsyu) return &Hinsyu_File;
    if (image == Memory_Tanni) return &Tanni_File;
    for (const TDataFile* file : DataFiles())
        if (image == file->Data->FileName) return file->Data;
    return nullptr;
}

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start);
}

// A field of a store that changed (record from 1; field -1: bytes outside
// the fields, or a file without a layout).
struct TChange {
    std::string Image;
    int Record, Field;
    std::string Old, Now;   // the field's bytes before and now
    bool Appended = false;  // a record the file did not hold before
};

std::vector<TChange> Changes(const TImages& before, const TImages& after) {
    std::vector<TChange> changes;
    std::set<std::string> names;
    for (const auto& [name, bytes] : before) names.insert(name);
    for (const auto& [name, bytes] : after) names.insert(name);
    for (const std::string& name : names) {
        const auto b = before.find(name), a = after.find(name);
        const std::string old = b == before.end() ? "" : b->second, now = a == after.end() ? "" : a->second;
        if (old == now) continue;
        const TRecordFile* layout = LayoutOf(name);
        if (!layout || b == before.end() || a == after.end()) {
            changes.push_back({name, 0, -1, "",
                               a == after.end()    ? "(gone)"
                               : b == before.end() ? "(new)"
                                                   : "(changed)"});
            continue;
        }
        const size_t length = static_cast<size_t>(layout->RecLen);
        for (size_t at = 0; at < std::max(old.size(), now.size()); at += length) {
            // What a file grew by reads as blank records before.
            const std::string o = at < old.size() ? old.substr(at, length) : Blank(layout->RecLen);
            const std::string n = at < now.size() ? now.substr(at, length) : "";
            if (o == n) continue;
            const int record = static_cast<int>(at / length) + 1;
            size_t end = 0;  // of the fields: the line feed after them
            for (int k = 0; k < layout->FieldCount; ++k) {
                const size_t off = static_cast<size_t>(layout->FieldOffset[static_cast<size_t>(k)]);
                const size_t w = static_cast<size_t>(layout->FieldWidth[k]);
                const std::string of = off < o.size() ? o.substr(off, w) : "",
                                  nf = off < n.size() ? n.substr(off, w) : "";
                if (of != nf) changes.push_back({name, record, k, of, nf, at >= old.size()});
                end = std::max(end, off + w);
            }
            if (o.substr(std::min(end, o.size())) != n.substr(std::min(end, n.size())))
                changes.push_back({name, record, -1, "", n.substr(std::min(end, n.size()))});
        }
    }
    return changes;
}

// What typing into an input may change: its field of its row's record in
// each store that keeps it; for the editor's grid every field of the line
// and the calculation's amounts and total; for a row appended, what its
// other cells showed.
struct TAllowed {
    std::vector<std::string> Images;
    int Record = 0;
    std::vector<int> Fields;
    bool Calc = false;                    // the document's calculation
    int Line = -1;                        // the grid's line: all its fields
    std::map<int, std::string> RowShows;  // the other fields of a record appended: what their cells showed
    // A field of another store the input's commit sets from it (the last
    // document number: the new document's number in the editor).
    std::vector<std::pair<std::string, int>> Also{};

    bool Permits(const TChange& c, const TImages& before) const {
        if (c.Record == 1 && std::find(Also.begin(), Also.end(), std::pair{c.Image, c.Field}) != Also.end())
            return true;
        // The own company's file taking what its record in memory held: a
        // commit may write the whole record.
        if (c.Image == Jisya_File.FileName && c.Field >= 0) {
            const std::string& memory = before.at(Memory_Jisya);
            const auto off = static_cast<size_t>(Jisya_File.FieldOffset[static_cast<size_t>(c.Field)]);
            if (c.Record == 1 && memory.compare(off, c.Now.size(), c.Now) == 0) return true;
        }
        if (std::find(Images.begin(), Images.end(), c.Image) == Images.end()) return false;
        if (c.Record != Record) return false;
        if (std::find(Fields.begin(), Fields.end(), c.Field) != Fields.end()) return true;
        if (Line >= 0 && c.Field >= DenpyouField_Line(Line, LineField_Kind) &&
            c.Field <= DenpyouField_Line(Line, LineField_Zei))
            return true;
        const int lineField = (c.Field - DenpyouField_FirstLine) % Denpyou_LineFieldCount;
        const bool inLines = c.Field >= DenpyouField_FirstLine && c.Field < DenpyouField_Trailer;
        if (Calc && (c.Field == DenpyouField_Goukei || (inLines && lineField == LineField_Kingaku))) return true;
        // The tax pass gives a line without a tax class the outside tax.
        if (Calc && inLines && lineField == LineField_Zei && Trimmed(c.Old).empty() &&
            Trimmed(c.Now) == Cp932_FromUtf8("外税"))
            return true;
        const auto shown = RowShows.find(c.Field);
        return c.Appended && shown != RowShows.end() && Trimmed(shown->second) == Trimmed(c.Now);
    }
};

// The program's edit tables say which field of which store each input
// commits to; the sweep only asks them that.
struct TTableStore {
    const TEditTable* Table;
    std::vector<std::string> Images;
    int (*Record)(int row);  // of a family's row, from 1
};

int One(int) { return 1; }

std::vector<TTableStore> TableStores() {
    const std::vector<std::string> jisya{Jisya_File.FileName, Memory_Jisya};
    return {
        {&Kokyaku_Table, {Kokyaku_File.FileName}, [](int r) { return Kokyaku_Top + r + 1; }},
        {&Syouhin_Table, {Syouhin_File.FileName}, [](int r) { return Syouhin_Top + r + 1; }},
        {&Hinsyu_Table, {Memory_Hinsyu}, [](int r) { return Hinsyu_Top + r + 1; }},
        {&TanniList_Table, {Memory_Tanni}, [](int r) { return TanniList_Top + r + 1; }},
        {&Header_Table, {Memory_Denpyou}, One},
        {&Jisya_Table, jisya, One},
        {&Gyousyu_Table, jisya, One},
        {&PrintMargin_Table, jisya, One},
        {&PrintView_Dates, jisya, One},
        {&DenpyouList_Inputs, {}, One},
    };
}

class TStores {
public:
    TStores(const TForm& form, const TScreenRules& rules) : rules_(rules), stores_(TableStores()) {
        for (size_t s = 0; s < stores_.size(); ++s) {
            const TEditTable& table = *stores_[s].Table;
            for (int i = 0; i < static_cast<int>(table.Rows.size()); ++i)
                for (int r = 0; r < table.Family; ++r) {
                    const char* edit = table.Rows[static_cast<size_t>(i)].Edit;
                    const TControl* c = form.Find(table.Family > 1 ? Ui_RowName(edit, r + 1) : edit);
                    if (c) cells_[c] = {s, i, r};
                }
        }
    }

    // Worked out as the press leaves the input focused, before typing.
    TAllowed For(const TControl* input) const {
        TAllowed allowed;
        if (const TGridCell* cell = rules_.CellOf(input); cell && cell->Family == Family_Grid) {
            allowed.Images = {Memory_Denpyou};
            allowed.Record = 1;
            allowed.Line = Denpyou_TopLine + cell->Row;
            allowed.Calc = true;
            return allowed;
        }
        const auto it = cells_.find(input);
        if (it == cells_.end()) return allowed;
        const TTableStore& store = stores_[it->second.Store];
        const TEditRow& row = store.Table->Rows[static_cast<size_t>(it->second.Index)];
        allowed.Images = store.Images;
        allowed.Record = store.Record(it->second.Row);
        if (row.Field != Edit_NoField) allowed.Fields.push_back(row.Field);
        if (store.Table == &Jisya_Table && row.Field == JisyaField_Denban)
            allowed.Also.push_back({Memory_Denpyou, DenpyouField_No});
        if (store.Table == &Header_Table && row.Input == TEditInput::DatePart) {
            // A date: its era year is stored as the Western year beside its
            // month and day.
            const bool make = it->second.Index < static_cast<int>(Header_Rows.size()) - 3;
            const int first = make ? DenpyouField_MakeYear : DenpyouField_YoukouYear;
            allowed.Fields = {first, first + 1, first + 2};
        }
        if (store.Table->Family > 1)
            for (int i = 0; i < static_cast<int>(store.Table->Rows.size()); ++i) {
                const TEditRow& other = store.Table->Rows[static_cast<size_t>(i)];
                const TEditCell cell{store.Table, i, it->second.Row};
                if (const TControl* c = cell.Control(); c && c->Kind() == TControlKind::Edit && i != it->second.Index)
                    allowed.RowShows[other.Field] = static_cast<const TEdit*>(c)->Text();
            }
        return allowed;
    }

private:
    struct TCell {
        size_t Store;
        int Index, Row;
    };
    const TScreenRules& rules_;
    std::vector<TTableStore> stores_;
    std::unordered_map<const TControl*, TCell> cells_;
};

std::string Describe(const TChange& c) {
    std::string what = c.Image;
    if (c.Record) what += " record " + std::to_string(c.Record);
    if (c.Field >= 0) what += " field " + std::to_string(c.Field);
    return what + " \"" + Cp932_ToUtf8(Trimmed(c.Now)) + "\"";
}

// ------------------------------------------------------------- the sweep

constexpr const char* Typed = "7";
constexpr int Told = 2;  // failures of each kind told in full for each state

class TSweep {
public:
    TSweep(THeadlessSession& session, QWidget& widget, int step, int typeStep, int band, int bands)
        : session_(session),
          form_(*session.Form()),
          widget_(widget),
          step_(std::max(1, step)),
          typeStep_(std::max(1, typeStep)),
          band_(band),
          bands_(std::max(1, bands)),
          ratio_(widget.devicePixelRatioF()),
          scale_(widget.width() * widget.devicePixelRatioF() / session.Form()->ClientWidth),
          rules_(form_),
          stores_(form_, rules_) {}

    void Sweep(int menu, const char* state, const TControl* panel) {
        failures_ = 0;
        kinds_.clear();
        elsewhere_.clear();
        elsewhereOf_.clear();
        presses_ = typed_ = 0;
        const auto start = std::chrono::steady_clock::now();
        TModel model(form_, panel, rules_);
        if (const std::string wrong = model.CheckHitTest(); !wrong.empty()) Fail("sweep", wrong);
        const std::string geometry = TModel::Geometry(form_);
        const long points = PressAll(model, panel);
        if (TModel::Geometry(form_) != geometry) Fail("sweep", "the window's controls moved while it was pressed");
        TypeAll(model, panel);
        if (TModel::Geometry(form_) != geometry) Fail("sweep", "the window's controls moved while typing");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const TBox rows = Band(model.BoxOfControl(panel));
        std::printf("screen %d %s rows %d-%d points %ld presses %ld typed %ld scale %g seconds %.1f failures %d\n", menu,
                    state, rows.T, rows.T + rows.H - 1, points, presses_, typed_, scale_, seconds, failures_);
        std::vector<std::pair<int, std::string>> kinds;
        for (const auto& [kind, count] : kinds_) kinds.push_back({-count, kind});
        std::sort(kinds.begin(), kinds.end());
        for (size_t i = 0; i < kinds.size(); ++i)
            std::printf("failures %d: %s\n", -kinds[i].first, kinds[i].second.c_str());
        std::fflush(stdout);
        total_ += failures_;
    }

    int Failures() const { return total_; }

private:
    struct TPoint {
        int X, Y;  // device pixels
        TExpect Expected;
    };

    // The rows of the panel this run sweeps: its band of them.
    TBox Band(const TBox& panel) const {
        const int top = panel.T + panel.H * band_ / bands_, bottom = panel.T + panel.H * (band_ + 1) / bands_;
        return {panel.L, top, panel.W, bottom - top};
    }

    // ---- the window

    // A press and release of the left button at a device pixel of the
    // window, as the platform delivers it: to the window, in its logical
    // pixels.
    void Press(int x, int y) {
        QWindow* window = widget_.windowHandle();
        const QPointF at(x / ratio_, y / ratio_);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget_.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
        ++presses_;
    }

    // The device pixel that lies in a form pixel, first along the axis.
    int Device(int form) const { return static_cast<int>(std::ceil(form * scale_ - 1e-9)); }

    // The form pixels a press at a device pixel may reach the window's
    // press as: Qt hands a widget the point in its logical pixels, as they
    // are or rounded to whole ones, and the window takes the form's pixel
    // under it.
    std::array<int, 2> Rounded(int device) const {
        const double fit = scale_ / ratio_;  // logical pixels per form pixel
        const double logical = device / ratio_;
        return {static_cast<int>(std::floor(logical / fit)), static_cast<int>(std::floor(std::round(logical) / fit))};
    }

    // What a press at a device pixel must do: as at each form pixel it may
    // reach the window as; passed over where those disagree.
    template <class At>
    TExpect ExpectAt(int x, int y, const At& at) const {
        const std::array<int, 2> xs = Rounded(x), ys = Rounded(y);
        TExpect e = at(xs[0], ys[0]);
        if (e.Kind == TExpect::Skip) return {};
        for (size_t i = 0; i < 2; ++i)
            for (size_t j = 0; j < 2; ++j) {
                if ((i == 0 && j == 0) || (i && xs[1] == xs[0]) || (j && ys[1] == ys[0])) continue;
                const TExpect& here = at(xs[i], ys[j]);
                if (here.Kind != e.Kind) return {};
                for (const TTarget& t : here.Targets)
                    if (!e.Holds(t.Control)) e.Targets.push_back(t);
            }
        return e;
    }

    // ---- checks

    // A failure: counted by its kind (its controls' row numbers left out,
    // so that a kind counts every row), and told in full for the first few.
    void Fail(const std::string& kind, const std::string& detail) {
        ++failures_;
        if (++kinds_[Rowless(kind)] > Told) return;
        std::printf("fail %s: %s\n", kind.c_str(), detail.c_str());
        std::fflush(stdout);
    }

    // A control's row number "_07" as "_NN".
    static std::string Rowless(const std::string& text) {
        const auto digit = [&](size_t i) {
            return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
        };
        std::string rowless;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '_' && digit(i + 1) && digit(i + 2) && !digit(i + 3) &&
                (i + 3 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 3])))) {
                rowless += "_NN";
                i += 2;
            } else {
                rowless += text[i];
            }
        }
        return rowless;
    }

    std::string Where(int x, int y) const {
        char where[96];
        std::snprintf(where, sizeof where, "device %d %d form %.2f %.2f", x, y, x / scale_, y / scale_);
        return where;
    }

    std::vector<bool> States(const TModel& model) const {
        std::vector<bool> states;
        for (const TControl* c : model.Toggles()) states.push_back(Checked(c));
        return states;
    }

    // After a press: the focus where it must be, an edit with nothing
    // selected (its caret after its text when a row passed it on) showing
    // what it showed when the press was passed on to it, no check box or
    // radio button changed. Returns whether the focus is right.
    // An era year the commit of its own date's month or day wrote again as
    // the press left that field (a year above 31 counts on into Reiwa): the
    // date's rule, not the press's doing.
    static bool EraYearOfTheDateLeft(const TEdit* year, const TControl* left) {
        static const std::map<std::string, std::vector<std::string>> dates = {
            {"Edit_DenpMakeYear", {"Edit_DenpMakeMonth", "Edit_DenpMakeDay"}},
            {"Edit_DenpYoukouYear", {"Edit_DenpYoukouMonth", "Edit_DenpYoukouDay"}},
        };
        const auto date = dates.find(year->Name());
        return date != dates.end() && left &&
               std::find(date->second.begin(), date->second.end(), left->Name()) != date->second.end();
    }

    bool Check(const TModel& model, const TPoint& p, const TControl* before, const std::vector<bool>& states,
               const std::vector<std::string>& texts, const char* what) {
        const TControl* focused = form_.ActiveControl();
        bool right = true;
        if (p.Expected.Kind == TExpect::Ground && focused != before) {
            Fail(std::string(what) + ": focus moved from " + NameOf(before) + " to " + NameOf(focused),
                 Where(p.X, p.Y));
            right = false;
        } else if (p.Expected.Kind == TExpect::Input && !p.Expected.Holds(focused)) {
            Fail(std::string(what) + ": focus on " + NameOf(focused) + ", expected " + p.Expected.Names(),
                 Where(p.X, p.Y));
            right = false;
        } else if (p.Expected.Kind == TExpect::Input && focused->Kind() == TControlKind::Edit) {
            const auto* edit = static_cast<const TEdit*>(focused);
            const auto t = std::find_if(p.Expected.Targets.begin(), p.Expected.Targets.end(),
                                        [focused](const TTarget& t) { return t.Control == focused; });
            if (edit->SelLength() != 0)
                Fail(std::string(what) + ": text selected in " + edit->Name(),
                     Where(p.X, p.Y) + ": " + std::to_string(edit->SelLength()) + " bytes selected in " + edit->Name());
            else if (t->CaretAtEnd && edit->SelStart() != static_cast<int>(edit->Text().size()))
                Fail(std::string(what) + ": caret inside " + edit->Name(),
                     Where(p.X, p.Y) + ": caret at " + std::to_string(edit->SelStart()) + " of \"" +
                         Cp932_ToUtf8(edit->Text()) + "\" in " + edit->Name());
            const std::string& was = texts[static_cast<size_t>(t - p.Expected.Targets.begin())];
            if (t->PassedOn && Trimmed(edit->Text()) != was && !EraYearOfTheDateLeft(edit, before))
                Fail(std::string(what) + ": text changed in " + edit->Name(),
                     Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(was) + "\" became \"" + Cp932_ToUtf8(edit->Text()) + "\"");
        }
        const std::vector<bool> now = States(model);
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != states[i]) {
                const std::string name = model.Toggles()[i]->Name();
                Fail(std::string(what) + ": " + name + " turned " + (now[i] ? "on" : "off"), Where(p.X, p.Y));
            }
        return right;
    }

    // A press, checked.
    bool PressChecked(const TModel& model, const TPoint& p, const char* what) {
        const TControl* before = form_.ActiveControl();
        const std::vector<bool> states = States(model);
        std::vector<std::string> texts;  // the targets' bare texts
        for (const TTarget& t : p.Expected.Targets)
            texts.push_back(t.Control->Kind() == TControlKind::Edit
                                ? Trimmed(static_cast<const TEdit*>(t.Control)->Text())
                                : "");
        Press(p.X, p.Y);
        return Check(model, p, before, states, texts, what);
    }

    // A point to take the focus to an input with: one on the input itself
    // where there is one.
    void Elsewhere(const TModel& model, const TPoint& p) {
        const TControl* input = p.Expected.Targets.front().Control;
        const auto [known, added] = elsewhereOf_.try_emplace(input, elsewhere_.size());
        if (added) return elsewhere_.push_back(p);
        TPoint& was = elsewhere_[known->second];
        if (model.Hit(Rounded(p.X)[0], Rounded(p.Y)[0]) == input &&
            model.Hit(Rounded(was.X)[0], Rounded(was.Y)[0]) != input)
            was = p;
    }

    // A press that takes the focus to an input none of the expected ones
    // is, so that the next press moves it: at a point of the grid that
    // reaches one input alone, and still does.
    template <class At>
    void MoveAway(const TModel& model, const TExpect& expected, const At& at) {
        for (const TPoint& point : elsewhere_) {
            const TControl* input = point.Expected.Targets.front().Control;
            if (expected.Holds(input)) continue;
            const TPoint decoy{point.X, point.Y, ExpectAt(point.X, point.Y, at)};
            if (decoy.Expected.Kind != TExpect::Input || decoy.Expected.Targets.size() != 1 ||
                decoy.Expected.Targets[0].Control != input)
                continue;
            PressChecked(model, decoy, "move away");
            return;
        }
    }

    // ---- the presses

    // Every point of the grid over the panel: each press and its focus.
    long PressAll(const TModel& model, const TControl* panelControl) {
        // What a press at each form pixel must do, worked out once.
        std::vector<int> known(static_cast<size_t>(form_.ClientWidth * form_.ClientHeight), -1);
        std::deque<TExpect> seen{TExpect{}};
        std::map<TExpect, int> ids;
        const auto at = [&](int x, int y) -> const TExpect& {
            if (x < 0 || y < 0 || x >= form_.ClientWidth || y >= form_.ClientHeight) return seen.front();
            int& id = known[static_cast<size_t>(y * form_.ClientWidth + x)];
            if (id < 0) {
                TExpect e = model.At(x, y);
                const auto [it, added] = ids.try_emplace(e, static_cast<int>(seen.size()));
                if (added) seen.push_back(std::move(e));
                id = it->second;
            }
            return seen[static_cast<size_t>(id)];
        };
        const TBox panel = model.BoxOfControl(panelControl), band = Band(panel);
        // The points of the band by the input they must reach (nowhere:
        // nullptr), then taken in turn from each one's list, so that nearly
        // every press moves the focus; a point for each input of the panel
        // to move the focus away with.
        std::map<const TControl*, std::vector<TPoint>> byInput;
        long points = 0;
        for (int fy = panel.T; fy < panel.T + panel.H; fy += step_) {
            const bool inBand = fy >= band.T && fy < band.T + band.H;
            // Outside the band, points enough to move the focus away with.
            const int across = inBand ? step_ : step_ * 4;
            if (!inBand && (fy - panel.T) % across) continue;
            for (int fx = panel.L; fx < panel.L + panel.W; fx += across) {
                const int x = Device(fx), y = Device(fy);
                TExpect e = ExpectAt(x, y, at);
                if (e.Kind == TExpect::Skip) continue;
                const TControl* first = e.Kind == TExpect::Input ? e.Targets.front().Control : nullptr;
                if (e.Kind == TExpect::Input && e.Targets.size() == 1) Elsewhere(model, {x, y, e});
                if (!inBand) continue;
                byInput[first].push_back({x, y, std::move(e)});
                ++points;
            }
        }
        std::stable_partition(elsewhere_.begin(), elsewhere_.end(), [&](const TPoint& p) {
            return model.Hit(Rounded(p.X)[0], Rounded(p.Y)[0]) == p.Expected.Targets.front().Control;
        });
        elsewhereOf_.clear();
        std::vector<size_t> next(byInput.size(), 0);
        for (bool more = true; more;) {
            more = false;
            size_t i = 0;
            for (auto& [input, list] : byInput) {
                if (next[i] < list.size()) {
                    const TPoint& p = list[next[i]++];
                    if (p.Expected.Kind == TExpect::Input && p.Expected.Holds(form_.ActiveControl()))
                        MoveAway(model, p.Expected, at);
                    PressChecked(model, p, "press");
                    more = true;
                }
                ++i;
            }
        }
        return points;
    }

    // At the coarser grid, a press that must reach an input, then a digit
    // typed and Return: what changed in the stores.
    void TypeAll(const TModel& model, const TControl* panel) {
        const auto at = [&](int x, int y) { return model.At(x, y); };
        const TBox box = model.BoxOfControl(panel), band = Band(box);
        // The grid's rows of the band, a little off the panel's edges.
        const int offset = typeStep_ / 3;
        int first = box.T + offset;
        while (first < band.T) first += typeStep_;
        for (int fy = first; fy < band.T + band.H; fy += typeStep_)
            for (int fx = box.L + offset; fx < box.L + box.W; fx += typeStep_) {
                const int x = Device(fx), y = Device(fy);
                TPoint p{x, y, ExpectAt(x, y, at)};
                if (p.Expected.Kind != TExpect::Input ||
                    std::any_of(p.Expected.Targets.begin(), p.Expected.Targets.end(),
                                [&](const TTarget& t) { return rules_.JoinsUnits(t.Control); }))
                    continue;
                if (p.Expected.Holds(form_.ActiveControl())) MoveAway(model, p.Expected, at);
                if (!PressChecked(model, p, "typing's press")) continue;
                if (!TypeInto(p)) return;
            }
    }

    // The focused edit holds no blank fill that would refuse the next key
    // without a sign: text put into it shows bare, as its focus-in shows it,
    // so that a key typed at the caret goes in (a field filled to its width
    // and selected whole takes the key in its place).
    void CheckBare(const TPoint& p, const char* when) {
        const auto* edit = dynamic_cast<const TEdit*>(form_.ActiveControl());
        if (!edit || edit->Text().empty() || edit->SelLength() > 0) return;
        const std::string& t = edit->Text();
        const bool full = edit->MaxLength > 0 && static_cast<int>(t.size()) >= edit->MaxLength;
        if (full && (t.front() == ' ' || t.back() == ' '))
            Fail(std::string("typing: blank fill ") + when + " in " + edit->Name(),
                 Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(t) + "\" in " + edit->Name());
    }

    // A digit typed and Return, and what changed; false when a panel opened
    // over the state, whose presses then no longer read as the sweep reads them.
    bool TypeInto(const TPoint& p) {
        const TControl* input = form_.ActiveControl();
        const TAllowed allowed = stores_.For(input);
        std::vector<const TControl*> shown;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing()) shown.push_back(c);
        const TImages before = Snapshot(session_);
        std::string text;
        size_t room = SIZE_MAX;
        if (input->Kind() == TControlKind::Edit) {
            const auto* edit = static_cast<const TEdit*>(input);
            text = edit->Text();
            if (edit->MaxLength > 0)
                room = static_cast<size_t>(std::max(0, edit->MaxLength - static_cast<int>(text.size())));
        }
        session_.Type(Typed);
        ++typed_;
        if (input->Kind() == TControlKind::Edit && room >= std::strlen(Typed)) {
            const std::string now = static_cast<const TEdit*>(input)->Text();
            if (now.find(Typed) == std::string::npos || now.size() != text.size() + std::strlen(Typed))
                Fail("typing: the digit missing from " + input->Name(), Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(text) +
                                                                            "\" became \"" + Cp932_ToUtf8(now) +
                                                                            "\" in " + input->Name());
        }
        session_.Key(vk::Return);
        CheckBare(p, "after Return");
        // In the grid a half page moved under the focused cell and back: it
        // shows the lines that come under it bare, room for the next key.
        if (const TControl* cell = form_.ActiveControl(); cell && rules_.InGrid(cell)) {
            session_.Key(vk::PageDown);
            CheckBare(p, "after PageDown");
            session_.Key(vk::PageUp);
            CheckBare(p, "after PageUp");
        }
        for (const TChange& c : Changes(before, Snapshot(session_)))
            if (!allowed.Permits(c, before)) {
                std::string kind = c.Image;
                if (c.Field >= 0) kind += " field " + std::to_string(c.Field);
                Fail("typing into " + input->Name() + " changed " + kind, Where(p.X, p.Y) + ": " + Describe(c));
            }
        std::vector<const TControl*> after;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing()) after.push_back(c);
        if (after == shown) return true;
        Fail("typing into " + input->Name() + " opened a panel", Where(p.X, p.Y));
        return false;
    }

    THeadlessSession& session_;
    TForm& form_;
    QWidget& widget_;
    int step_;          // form pixels between the points pressed
    int typeStep_;      // ... and between those typed into
    int band_, bands_;  // the panel's rows swept: the band-th (from 0) of bands
    qreal ratio_;       // device pixels per logical pixel
    qreal scale_;       // device pixels per form pixel
    TScreenRules rules_;
    TStores stores_;
    long presses_ = 0, typed_ = 0;
    int failures_ = 0, total_ = 0;
    std::map<std::string, int> kinds_;
    std::vector<TPoint> elsewhere_;  // of the state: a point that reaches each input alone
    std::unordered_map<const TControl*, size_t> elsewhereOf_;
};

// ------------------------------------------------------- the input areas

// Every edit a user can type into lies in an input area, and every area
// with edits shows on a screen the sweep visits.
class TAreas {
public:
    explicit TAreas(const TForm& form) : form_(form), shown_(form.InputAreas().size(), false) {}
    void MarkShowing() {
        const auto& areas = form_.InputAreas();
        for (size_t i = 0; i < areas.size(); ++i)
            if (areas[i].Parent->Showing()) shown_[i] = true;
    }
    int Tell() const {
        int failures = 0;
        const auto& areas = form_.InputAreas();
        for (const TControl* c : form_.AllControls()) {
            if (c->Kind() != TControlKind::Edit || c->Width <= 0 || c->Height <= 0 || !c->Enabled()) continue;
            const bool inArea = std::any_of(areas.begin(), areas.end(), [c](const TInputArea& a) {
                return std::find(a.Edits.begin(), a.Edits.end(), c) != a.Edits.end();
            });
            if (!inArea) {
                std::printf("outside %s\n", c->Name().c_str());
                ++failures;
            }
        }
        for (size_t i = 0; i < areas.size(); ++i)
            if (!shown_[i] && !areas[i].Edits.empty()) {
                std::printf("unswept %s %d %d %d %d\n", areas[i].Parent->Name().c_str(), areas[i].Left, areas[i].Top,
                            areas[i].Width, areas[i].Height);
                ++failures;
            }
        return failures;
    }

private:
    const TForm& form_;
    std::vector<bool> shown_;
};

QWidget* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int PressSweep(const std::string& menu, int step, int typeStep, int band, int bands) {
    THeadlessSession session;
    if (!WriteData(session) || !session.Start()) return 2;
    const bool press = menu != "areas";
    const int only = press ? std::stoi(menu) : 0;
    int status = 3;
    QTimer::singleShot(0, [&] {
        QWidget* window = ShownWindow();
        if (!window) return QCoreApplication::exit(3);
        TSweep sweep(session, *window, step, typeStep, band, bands);
        TAreas areas(*session.Form());
        int count = 0, shown = 0;
        const TScreen* const* screens = Screen_ByJob(count);
        for (int i = 0; i < count; ++i) {
            const TScreen& s = *screens[i];
            if (!s.Menu.No || (only && s.Menu.No != only)) continue;
            if (!session.Click(Ui_RowName("Label_Job_", s.Menu.No)) || Job_Current != s.Job) {
                std::printf("fail: menu entry %d does not show its screen\n", s.Menu.No);
                return QCoreApplication::exit(1);
            }
            ++shown;
            const TControl* panel = session.Control(s.Panel);
            if (s.Job == Job_Denpyou) {
                // The stored document, the one before the new one F7 steps
                // back to from a header field.
                if (!session.Click("Edit_DenpKokyakuName_1") || !session.Key(vk::F7) || Denpyou_CurRec != 1) {
                    std::printf("fail: the stored document does not open\n");
                    return QCoreApplication::exit(1);
                }
            }
            areas.MarkShowing();
            if (press) {
                sweep.Sweep(s.Menu.No, s.Job == Job_Denpyou ? "editor" : "screen", panel);
            }
            if (s.Job == Job_Denpyou) {
                // The print preview over the editor, opened from a header field.
                session.Click("Edit_DenpKokyakuName_1");
                session.Key(vk::F3);
                const TControl* preview = session.Control("Panel_PrintView");
                if (!preview || !preview->Showing()) {
                    std::printf("fail: the preview does not open\n");
                    return QCoreApplication::exit(1);
                }
                areas.MarkShowing();
                if (press) {
                    sweep.Sweep(s.Menu.No, "preview", preview);
                }
                session.Click("Label_PanelPrintView_F9");  // "F9 閉じる"
            }
        }
        if (only && !shown) std::printf("screen %d none\n", only);
        const int failures = press ? sweep.Failures() : areas.Tell();
        std::printf("sweep done\n");
        std::fflush(stdout);
        status = failures ? 1 : 0;
        QCoreApplication::exit(status);
    });
    Application_Run(*session.Form());
    return status;
}
