#include "tests/qt/child/PressSweep.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "editor/EditorScreen.h"
#include "masters/customers/KokyakuScreen.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/InputArea.h"
#include "store/Kokyaku.h"
#include "tools/Headless.h"
#include "ui/Build.h"
#include "ui/Job.h"
#include "ui/Screen.h"

namespace {

// Named records of a fixed length: the name in the field after the first
// byte, the number of an entry (categories) where given.
std::string Records(int length, const char* prefix, int count, int numberAt = 0) {
    std::string file;
    for (int i = 1; i <= count; ++i) {
        std::string record(static_cast<size_t>(length - 1), ' ');
        record += '\n';
        const std::string name = prefix + std::to_string(i);
        record.replace(1, name.size(), name);
        if (numberAt) {
            char no[12];
            std::snprintf(no, sizeof no, "%3d", i);
            record.replace(static_cast<size_t>(numberAt), 3, no);
        }
        file += record;
    }
    return file;
}

bool WriteData(THeadlessSession& session) {
    return session.WriteFile("Data\\Kokyaku.620", Records(2000, "Customer", 3)) &&
           session.WriteFile("Data\\Syouhin.620", Records(300, "Product", 30)) &&
           session.WriteFile("Data\\Hinsyu.620", Records(100, "Category", 100, 51));
}

const TControl* TopOf(const TControl* c) {
    while (c->Parent()) c = c->Parent();
    return c;
}

// Distance in form pixels from a point of the window's form to the nearest
// pixel a control covers.
double Distance(const TControl* c, double x, double y) {
    const double left = c->ScreenLeft(), top = c->ScreenTop();
    const double dx = std::max({left - x, 0.0, x - (left + c->Width - 1)});
    const double dy = std::max({top - y, 0.0, y - (top + c->Height - 1)});
    return std::hypot(dx, dy);
}

bool HoldsPoint(const TControl* c, int x, int y) {
    return x >= c->ScreenLeft() && y >= c->ScreenTop() && x < c->ScreenLeft() + c->Width &&
           y < c->ScreenTop() + c->Height;
}

bool HoldsControl(const TControl* outer, const TControl* inner) {
    return inner->Left >= outer->Left && inner->Top >= outer->Top &&
           inner->Left + inner->Width <= outer->Left + outer->Width &&
           inner->Top + inner->Height <= outer->Top + outer->Height;
}

// A shape around a control that takes presses itself and around no edit:
// that control's own frame (a check box's, a button's).
bool FrameOfAnInput(const TControl* shape) {
    bool input = false;
    for (const TControl* c : shape->Parent()->Children()) {
        if (c == shape || !HoldsControl(shape, c)) continue;
        if (c->Kind() == TControlKind::Edit && c->Width > 0 && c->Height > 0) return false;
        input = input || InputArea_TakesPress(c);
    }
    return input;
}

struct TExpected {
    bool Skip = false;
    std::vector<const TEdit*> Edits{};  // any of them
    bool Holds(const TControl* c) const { return std::find(Edits.begin(), Edits.end(), c) != Edits.end(); }
};

class TSweep {
public:
    TSweep(THeadlessSession& session, QWidget& widget, int step)
        : session_(session),
          step_(std::max(1, step)),
          form_(*session.Form()),
          widget_(widget),
          ratio_(widget.devicePixelRatioF()),
          scale_(widget.width() * widget.devicePixelRatioF() / session.Form()->ClientWidth),
          swept_(session.Form()->InputAreas().size(), false) {}

    // The areas showing now that no earlier state swept; with press false
    // only marked, not swept.
    void SweepShowing(int menu, bool press = true) {
        ++shownScreens_;
        long points = 0, presses = presses_;
        const int failures = failures_;
        shown_ = 0;
        const auto& areas = form_.InputAreas();
        for (size_t i = 0; i < areas.size(); ++i)
            if (!swept_[i] && !areas[i].Edits.empty() && areas[i].Parent->Showing()) {
                swept_[i] = true;
                if (press) points += SweepArea(areas[i]);
            }
        std::printf("screen %d points %ld presses %ld failures %d\n", menu, points, presses_ - presses,
                    failures_ - failures);
        std::fflush(stdout);
    }

    void TellUnswept() {
        const auto& areas = form_.InputAreas();
        // Every edit a user can type into lies in an area: one built outside
        // the tables and never declared would be swept by nothing. (The
        // document number's edit is never enabled.)
        for (const TControl* c : form_.AllControls()) {
            if (c->Kind() != TControlKind::Edit || c->Width <= 0 || c->Height <= 0 || !c->Enabled()) continue;
            const bool inArea = std::any_of(areas.begin(), areas.end(), [c](const TInputArea& a) {
                return std::find(a.Edits.begin(), a.Edits.end(), c) != a.Edits.end();
            });
            if (!inArea) {
                std::printf("outside %s\n", c->Name().c_str());
                ++failures_;
            }
        }
        for (size_t i = 0; i < areas.size(); ++i)
            if (!swept_[i] && !areas[i].Edits.empty()) {
                std::printf("unswept %s %d %d %d %d\n", areas[i].Parent->Name().c_str(), areas[i].Left, areas[i].Top,
                            areas[i].Width, areas[i].Height);
                ++failures_;
            }
    }

    int Failures() const { return failures_; }
    bool ShownAny() const { return shownScreens_ > 0; }

private:
    struct TPoint {
        int X, Y;  // device pixels
        TExpected Expected;
    };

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

    // A cell of a customer row below the empty row hands the focus to the
    // empty row's cell of its column.
    const TEdit* CustomerTarget(const TEdit* edit) const {
        const int empty = Kokyaku_Count - Kokyaku_Top;  // the empty row's index on the page
        for (const TEditRow& row : Kokyaku_Table.Rows) {
            const std::string prefix = row.Edit;
            const std::string& name = edit->Name();
            if (name.size() != prefix.size() + 2 || name.compare(0, prefix.size(), prefix) != 0) continue;
            const int index = std::stoi(name.substr(prefix.size())) - 1;
            if (index <= empty || empty < 0 || empty >= Kokyaku_Table.Family) return edit;
            return form_.FindAs<TEdit>(Ui_RowName(row.Edit, empty + 1));
        }
        return edit;
    }

    // Where a press at a pixel of the form must leave the focus: the nearest
    // edit that can take it of a white frame box under the pixel (the
    // topmost), else, inside an area, of every area on the parent (a table's
    // area may lie inside another's: a pair of margins among a screen's
    // fields); every one as near as the nearest. None outside them.
    std::vector<const TEdit*> ExpectAt(const TInputArea& area, int x, int y) const {
        std::vector<const TEdit*> edits;
        const auto& children = area.Parent->Children();
        for (auto c = children.rbegin(); c != children.rend() && edits.empty(); ++c)
            if ((*c)->Kind() == TControlKind::Shape && (*c)->Visible() && !InputArea_TakesPress(*c) &&
                HoldsPoint(*c, x, y))
                for (const TControl* f : children)
                    if (f->Kind() == TControlKind::Edit && f->Width > 0 && f->Height > 0 && HoldsControl(*c, f) &&
                        f->CanFocus())
                        edits.push_back(static_cast<const TEdit*>(f));
        const auto& areas = form_.InputAreas();
        const int ax = x - area.Parent->ScreenLeft(), ay = y - area.Parent->ScreenTop();
        const bool inside = std::any_of(areas.begin(), areas.end(), [&](const TInputArea& a) {
            return a.Parent == area.Parent && a.Holds(ax, ay);
        });
        if (edits.empty() && inside)
            for (const TInputArea& a : areas)
                if (a.Parent == area.Parent)
                    for (const TEdit* edit : a.Edits)
                        if (edit->CanFocus()) edits.push_back(edit);
        double nearest = 1e9;
        for (const TEdit* edit : edits) nearest = std::min(nearest, Distance(edit, x, y));
        std::vector<const TEdit*> at;
        for (const TEdit* edit : edits)
            if (Distance(edit, x, y) == nearest) at.push_back(CustomerTarget(edit));
        return at;
    }

    // The form's pixels a point of the form (not rounded) may reach the
    // window's press as: Qt hands a widget the point in its logical pixels,
    // as they are or rounded to whole ones, and the window takes the form's
    // pixel under it.
    std::array<int, 2> Rounded(double v) const {
        const double fit = scale_ / ratio_;  // logical pixels per form pixel
        const double logical = v * fit;
        return {static_cast<int>(std::floor(logical / fit)), static_cast<int>(std::floor(std::round(logical) / fit))};
    }

    // Where a press at a point of the form (its own pixels, not rounded)
    // must leave the focus: as at any of the pixels the window may take the
    // point for (Rounded). Passed over where a control that takes presses itself lies
    // within a pixel, another panel covers it, or one of those pixels lies
    // outside the area (its edge).
    TExpected Expect(const TInputArea& area, double x, double y) const {
        const TControl* top = TopOf(area.Parent);
        const int fx = static_cast<int>(std::floor(x)), fy = static_cast<int>(std::floor(y));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int px = fx + dx, py = fy + dy;
                const TControl* hit = form_.ControlAt(px, py);
                if (!hit || TopOf(hit) != top) return {.Skip = true};
                if (hit->Kind() == TControlKind::Edit && hit->CanFocus()) continue;
                if (InputArea_TakesPress(hit) || (!hit->EffectivelyEnabled() && hit->Kind() != TControlKind::Edit))
                    return {.Skip = true};
                if (hit->Parent())
                    for (const TControl* c : hit->Parent()->Children())
                        if (c->Kind() == TControlKind::Shape && c->Visible() && HoldsPoint(c, px, py) &&
                            FrameOfAnInput(c))
                            return {.Skip = true};
            }
        TExpected e;
        for (const int px : Rounded(x))
            for (const int py : Rounded(y)) {
                const std::vector<const TEdit*> at = ExpectAt(area, px, py);
                if (at.empty()) return {.Skip = true};  // on the area's edge: a pixel outside takes nothing
                for (const TEdit* edit : at)
                    if (!e.Holds(edit)) e.Edits.push_back(edit);
            }
        return e;
    }

    void Check(const TPoint& p, const char* what) {
        const TControl* focused = form_.ActiveControl();
        if (p.Expected.Holds(focused)) return;
        ++failures_;
        if (++shown_ > 10) return;  // the first few of each screen
        std::string expected;
        for (const TEdit* e : p.Expected.Edits) expected += (expected.empty() ? "" : "|") + e->Name();
        std::printf("fail %s at device %d %d form %.2f %.2f: focus %s, expected %s\n", what, p.X, p.Y, p.X / scale_,
                    p.Y / scale_, focused ? focused->Name().c_str() : "none", expected.c_str());
        std::fflush(stdout);
    }

    // A press on the middle of an edit showing that none of the expected
    // edits is: the focus then moves with the next press.
    void PressElsewhere(const TExpected& expected) {
        for (const TInputArea& area : form_.InputAreas()) {
            if (!area.Parent->Showing()) continue;
            for (const TEdit* edit : area.Edits) {
                if (!edit->CanFocus()) continue;
                const int x = static_cast<int>((edit->ScreenLeft() + edit->Width / 2.0) * scale_);
                const int y = static_cast<int>((edit->ScreenTop() + edit->Height / 2.0) * scale_);
                TPoint decoy{x, y, Expect(area, x / scale_, y / scale_)};
                if (decoy.Expected.Skip || decoy.Expected.Edits.empty()) continue;
                bool apart = true;
                for (const TEdit* e : decoy.Expected.Edits) apart = apart && !expected.Holds(e);
                if (!apart) continue;
                Press(x, y);
                Check(decoy, "decoy");
                return;
            }
        }
    }

    long SweepArea(const TInputArea& area) {
        const double left = area.Parent->ScreenLeft() + area.Left, top = area.Parent->ScreenTop() + area.Top;
        const int x0 = static_cast<int>(std::floor(left * scale_));
        const int y0 = static_cast<int>(std::floor(top * scale_));
        const int x1 = static_cast<int>(std::ceil((left + area.Width) * scale_));
        const int y1 = static_cast<int>(std::ceil((top + area.Height) * scale_));
        // The points by the edit they must reach, then taken in turn from
        // each edit's list, so that nearly every press moves the focus.
        std::map<const TEdit*, std::vector<TPoint>> byEdit;
        long points = 0;
        for (int y = y0; y < y1; y += step_)
            for (int x = x0; x < x1; x += step_) {
                TExpected e = Expect(area, x / scale_, y / scale_);
                if (e.Skip || e.Edits.empty()) continue;
                const TEdit* first = e.Edits.front();
                byEdit[first].push_back({x, y, std::move(e)});
                ++points;
            }
        std::vector<size_t> next(byEdit.size(), 0);
        for (bool more = true; more;) {
            more = false;
            size_t i = 0;
            for (auto& [edit, list] : byEdit) {
                if (next[i] < list.size()) {
                    const TPoint& p = list[next[i]++];
                    if (p.Expected.Holds(form_.ActiveControl())) PressElsewhere(p.Expected);
                    Press(p.X, p.Y);
                    Check(p, "press");
                    more = true;
                }
                ++i;
            }
        }
        return points;
    }

    THeadlessSession& session_;
    int step_;  // device pixels between the points
    TForm& form_;
    QWidget& widget_;
    qreal ratio_;  // device pixels per logical pixel
    qreal scale_;  // device pixels per form pixel
    std::vector<bool> swept_;
    long presses_ = 0;
    int failures_ = 0;
    int shown_ = 0;  // failures told for the screen
    int shownScreens_ = 0;  // states swept
};

QWidget* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int PressSweep(const std::string& menu, int step) {
    THeadlessSession session;
    if (!WriteData(session) || !session.Start()) return 2;
    const bool press = menu != "areas";
    const int only = press ? std::stoi(menu) : 0;
    int status = 3;
    QTimer::singleShot(0, [&] {
        QWidget* window = ShownWindow();
        if (!window) return QCoreApplication::exit(3);
        TSweep sweep(session, *window, step);
        int count = 0;
        const TScreen* const* screens = Screen_ByJob(count);
        for (int i = 0; i < count; ++i) {
            const TScreen& s = *screens[i];
            if (!s.Menu.No || (only && s.Menu.No != only)) continue;
            if (!session.Click(Ui_RowName("Label_Job_", s.Menu.No)) || Job_Current != s.Job) {
                std::printf("fail: menu entry %d does not show its screen\n", s.Menu.No);
                return QCoreApplication::exit(1);
            }
            sweep.SweepShowing(s.Menu.No, press);
            if (s.Job == Job_Denpyou) {
                // The print preview over the editor, opened from a header field.
                session.Click("Edit_DenpKokyakuName_1");
                session.Key(vk::F3);
                sweep.SweepShowing(s.Menu.No, press);
                session.Click("Label_PanelPrintView_F9");  // "F9 閉じる"
            }
        }
        if (only && !sweep.ShownAny()) std::printf("screen %d none\n", only);
        if (!press) sweep.TellUnswept();
        std::printf("sweep done\n");
        std::fflush(stdout);
        status = sweep.Failures() ? 1 : 0;
        QCoreApplication::exit(status);
    });
    Application_Run(*session.Form());
    return status;
}
