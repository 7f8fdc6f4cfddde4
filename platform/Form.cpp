#include "platform/Form.h"

#include <algorithm>

TForm::TForm() {
    Font.Name = "\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ Ｐゴシック
    Font.Height = -12;
}

TForm::~TForm() = default;

void TForm::Adopt(std::unique_ptr<TControl> control) {
    TControl* raw = control.get();
    raw->TabOrder = static_cast<int>(all_.size());
    byName_[raw->Name()] = raw;
    all_.push_back(raw);
    if (!raw->Parent()) topLevel_.push_back(raw);
    owned_.push_back(std::move(control));
}

TControl* TForm::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// ------------------------------------------------------------------ focus

// The edit left keeps its text and selection as the user left them, and
// whether typing was dropped, for the focus given back to it
// (TFocusWay::Back).
void TForm::NoteLeaving(TControl* control, bool typingDropped) {
    if (control->Kind() != TControlKind::Edit) return;
    auto* edit = static_cast<TEdit*>(control);
    edit->leftText_ = edit->Text();
    edit->leftStart_ = edit->SelStart();
    edit->leftLength_ = edit->SelLength();
    edit->leftDropped_ = typingDropped;
}

void TForm::SetTypingDropped(bool dropped) {
    if (typingDropped_ == dropped) return;
    typingDropped_ = dropped;
    if (host_) host_->FocusChanged();
    Invalidate();
}

void TForm::FocusControl(TControl* control, TFocusWay way) {
    if (!control || !control->CanFocus() || (Held && Held(control))) return;
    if (control == focused_) {
        // The program sets the focus where it is, outside a press: the
        // control is readied for typing (a key's move that stays).
        if (!Pressing() && way != TFocusWay::Back) SetTypingDropped(false);
        return;
    }
    TControl* left = focused_;
    const bool leftDropped = typingDropped_;
    focused_ = control;
    typingDropped_ = false;
    if (host_) host_->FocusChanged();
    Invalidate();
    if (left) NoteLeaving(left, leftDropped);
    if (left && left->OnExit) left->OnExit(left);
    if (focused_ != control) return;  // the focus-out sent the focus elsewhere
    if (control->OnEnter) control->OnEnter(control);
    if (focused_ != control) return;  // the focus-in refused the focus
    // A radio button takes the focus as it stands: it is chosen by a press
    // on it (its click) or Space, never by the focus arriving.
    if (control->Kind() != TControlKind::Edit) return;
    auto* edit = static_cast<TEdit*>(control);
    const int end = static_cast<int>(edit->Text().size());
    switch (way) {
        case TFocusWay::Press:
        case TFocusWay::PassedOn: break;  // the press places the caret
        case TFocusWay::Code:
            // Code run by a press (a list row opening a document, a bar
            // label, a chooser's pick) selects nothing: only the user's own
            // keys select.
            if (edit->AutoSelect && !Pressing()) edit->SelectAll();
            else edit->SetSel(end, 0);
            break;
        case TFocusWay::Back:
            if (edit->Text() == edit->leftText_) {
                edit->SetSel(edit->leftStart_, edit->leftLength_);
                SetTypingDropped(edit->leftDropped_);
            } else {
                edit->SetSel(end, 0);
            }
            break;
        case TFocusWay::HandedOn: edit->SetSel(end, 0); break;
    }
}

void TForm::ControlLostVisibility(TControl* control) {
    if (!focused_ || !control->Contains(focused_) || focused_->CanFocus()) return;
    TControl* left = focused_;
    const bool leftDropped = typingDropped_;
    focused_ = nullptr;
    typingDropped_ = false;
    if (host_) host_->FocusChanged();
    NoteLeaving(left, leftDropped);
    if (left->OnExit) left->OnExit(left);
}

namespace {

// The stop of the Tab order that stands for a radio button's group (the
// buttons of its parent) among the controls Tab reaches: the checked one,
// else the first; nullptr when Tab reaches none of them.
TControl* GroupStop(const TControl* radio, const std::vector<TControl*>& reached) {
    TControl* first = nullptr;
    for (TControl* c : reached)
        if (c->Kind() == TControlKind::RadioButton && c->Parent() == radio->Parent()) {
            if (static_cast<TRadioButton*>(c)->Checked()) return c;
            if (!first) first = c;
        }
    return first;
}

}  // namespace

// A radio group is one stop: Tab enters it at its checked button (a group
// with none at its first, which stays unchecked) and leaves it from there,
// whichever of its buttons has the focus, so that moving chooses nothing.
void TForm::MoveTab(bool backwards) {
    std::vector<TControl*> reached;
    for (TControl* c : all_)
        if (c->TabStop && c->CanFocus() && !(Held && Held(c))) reached.push_back(c);
    std::stable_sort(reached.begin(), reached.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    std::vector<TControl*> order;
    for (TControl* c : reached)
        if (c->Kind() != TControlKind::RadioButton || GroupStop(c, reached) == c) order.push_back(c);
    if (order.empty()) return;
    const TControl* from =
        focused_ && focused_->Kind() == TControlKind::RadioButton ? GroupStop(focused_, reached) : focused_;
    auto it = std::find(order.begin(), order.end(), from);
    const int n = static_cast<int>(order.size());
    int i = it == order.end() ? (backwards ? 0 : -1) : static_cast<int>(it - order.begin());
    i = backwards ? (i - 1 + n) % n : (i + 1) % n;
    FocusControl(order[i]);
}

// ------------------------------------------------------------------- keys

void TForm::KeyDown(Word key, TShiftState shift) {
    TControl* target = focused_;
    if (!target) return;
    if (target->OnKeyDown) target->OnKeyDown(target, key, shift);
    if (focused_ != target) return;  // own processing only while it keeps the focus
    if (key == vk::Tab) {
        MoveTab(shift.Shift);
        return;
    }
    if (typingDropped_) return;  // no caret to move, no text to delete
    switch (target->Kind()) {
        case TControlKind::Edit:
            static_cast<TEdit*>(target)->ProcessKey(key, shift);
            break;
        case TControlKind::CheckBox:
            if (key == vk::Space) {
                auto* box = static_cast<TCheckBox*>(target);
                box->SetChecked(!box->Checked());
            }
            break;
        case TControlKind::RadioButton:
            if (key == vk::Space) static_cast<TRadioButton*>(target)->SetChecked(true);
            break;
        case TControlKind::Button:
            if ((key == vk::Space || key == vk::Return) && target->OnClick) target->OnClick(target);
            break;
        case TControlKind::DriveComboBox:
            static_cast<TDriveComboBox*>(target)->ProcessKey(key);
            break;
        case TControlKind::DirectoryListBox:
            static_cast<TDirectoryListBox*>(target)->ProcessKey(key);
            break;
        default:
            break;
    }
}

void TForm::InputText(const std::string& cp932) {
    if (!focused_ || focused_->Kind() != TControlKind::Edit || typingDropped_) return;
    static_cast<TEdit*>(focused_)->InsertText(cp932);
}

// ------------------------------------------------------------------ mouse

TControl* TForm::HitTest(TControl* control, int x, int y) const {
    if (!control->Visible()) return nullptr;
    if (x < control->Left || y < control->Top || x >= control->Left + control->Width ||
        y >= control->Top + control->Height)
        return nullptr;
    const auto& kids = control->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (TControl* hit = HitTest(*it, x - control->Left, y - control->Top)) return hit;
    return control;
}

TControl* TForm::ControlAt(int x, int y) const {
    for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it)
        if (TControl* hit = HitTest(*it, x, y)) return hit;
    return nullptr;
}

// Caret placement by a press: the backend's measure, or headless half the
// font's pixel size per byte, which is what a fixed-pitch Japanese font gives.
void TForm::PlaceCaretAt(TEdit* edit, int x) {
    if (host_) {  // the backend measures with the real font
        const int pos = host_->EditPosAt(edit, x);
        if (pos >= 0) {
            edit->SetSel(pos, 0);
            return;
        }
    }
    const int perByte = std::max(1, edit->Font.PixelSize() / 2);
    edit->SetSel(std::max(0, x - 2 + perByte / 2) / perByte, 0);
}

// A press or its release being delivered: Pressing() meanwhile, and an edit
// that took the focus on the way, or had text selected by the code that
// ran, shows nothing selected at the end, its caret at the selection's end.
class TPressDelivery {
public:
    explicit TPressDelivery(TForm& form) : form_(form), before_(form.focused_) {
        ++form_.pressing_;
        if (const TEdit* edit = Edit(before_)) {
            text_ = edit->Text();
            start_ = edit->SelStart();
            length_ = edit->SelLength();
        }
    }
    ~TPressDelivery() {
        --form_.pressing_;
        TEdit* edit = Edit(form_.focused_);
        if (!edit || edit->SelLength() == 0) return;
        if (edit == before_ && edit->Text() == text_ && edit->SelStart() == start_ && edit->SelLength() == length_)
            return;
        edit->SetSel(edit->SelStart() + edit->SelLength(), 0);
    }
    TPressDelivery(const TPressDelivery&) = delete;
    TPressDelivery& operator=(const TPressDelivery&) = delete;

private:
    static TEdit* Edit(TControl* c) { return c && c->Kind() == TControlKind::Edit ? static_cast<TEdit*>(c) : nullptr; }
    TForm& form_;
    TControl* before_;
    std::string text_;
    int start_ = 0, length_ = 0;
};

void TForm::PressControl(TControl* control, int x, int y) {
    pressed_ = pressedVia_ = nullptr;
    if (!control || !control->Showing() || (Held && Held(control))) return;
    TPressDelivery delivery(*this);
    const TPressAnswer where = InputArea_Where(control, x, y);
    switch (where.Place) {
        case TPressPlace::Nothing:
            SetTypingDropped(true);
            // A label that shows something while held still shows it.
            if (control->EffectivelyEnabled() && (control->OnMouseDown || control->OnMouseUp)) {
                pressed_ = control;
                if (control->OnMouseDown) control->OnMouseDown(control, TMouseButton::mbLeft, {}, x, y);
            }
            return;
        case TPressPlace::Input: {
            TControl* input = where.Input;
            FocusControl(input, TFocusWay::PassedOn);  // neither toggled nor checked
            if (focused_ != input) return;             // refused: the press goes no further
            SetTypingDropped(false);
            if (input->Kind() != TControlKind::Edit) return;
            // Not pressed on its text: the caret after it, so that typing
            // goes on from the end rather than before what the field holds.
            auto* edit = static_cast<TEdit*>(input);
            edit->SetSel(static_cast<int>(edit->Text().size()), 0);
            const int px = x + control->ScreenLeft() - edit->Parent()->ScreenLeft();
            const int py = y + control->ScreenTop() - edit->Parent()->ScreenTop();
            pressed_ = edit;
            pressedVia_ = control;
            const int ex = InputArea_NearestX(edit, px), ey = InputArea_NearestY(edit, py);
            if (edit->OnMouseDown) edit->OnMouseDown(edit, TMouseButton::mbLeft, {}, ex, ey);
            return;
        }
        case TPressPlace::Itself:
            break;
    }
    if (control->Focusable()) {
        FocusControl(control, TFocusWay::Press);
        if (focused_ != control) return;  // refused: the press goes no further
        SetTypingDropped(false);
        if (control->Kind() == TControlKind::Edit) PlaceCaretAt(static_cast<TEdit*>(control), x);
    }
    pressed_ = control;
    if (control->OnMouseDown) control->OnMouseDown(control, TMouseButton::mbLeft, {}, x, y);
}

void TForm::ReleaseControl(TControl* control, int x, int y) {
    if (!control || !pressed_ || (control != pressed_ && control != pressedVia_)) return;
    TPressDelivery delivery(*this);
    if (control != pressed_) {
        // Released on what passed the press on: on the edit, at its point
        // nearest the release.
        const int px = x + control->ScreenLeft() - pressed_->Parent()->ScreenLeft();
        const int py = y + control->ScreenTop() - pressed_->Parent()->ScreenTop();
        const bool inside = x >= 0 && y >= 0 && x < control->Width && y < control->Height;
        control = pressed_;
        x = inside ? InputArea_NearestX(control, px) : px - control->Left;
        y = inside ? InputArea_NearestY(control, py) : py - control->Top;
    }
    pressed_ = pressedVia_ = nullptr;
    if (control->OnMouseUp) control->OnMouseUp(control, TMouseButton::mbLeft, {}, x, y);
    if (x < 0 || y < 0 || x >= control->Width || y >= control->Height) return;  // released outside
    switch (control->Kind()) {
        case TControlKind::CheckBox: {
            auto* box = static_cast<TCheckBox*>(control);
            box->SetChecked(!box->Checked());  // fires the click
            break;
        }
        case TControlKind::RadioButton:
            static_cast<TRadioButton*>(control)->SetChecked(true);
            break;
        default:
            if (control->OnClick) control->OnClick(control);
            break;
    }
}

void TForm::ClickControl(TControl* control) {
    if (!control) return;
    const int x = control->Width / 2, y = control->Height / 2;
    PressControl(control, x, y);
    if (control->Kind() == TControlKind::Edit && focused_ == control) {
        auto* edit = static_cast<TEdit*>(control);
        edit->SetSel(static_cast<int>(edit->Text().size()), 0);
    }
    ReleaseControl(control, x, y);
}

// The window's own ground, where no control shows (its margins around the
// panels, the band under the bar, a point off the form at a fitted scale),
// is ground as a screen's is: a press there belongs to nothing, or, held
// under a lock, does nothing at all.
void TForm::PressGround() {
    pressed_ = pressedVia_ = nullptr;
    if (Held && Held(nullptr)) return;
    TPressDelivery delivery(*this);
    SetTypingDropped(true);
}

TControl* TForm::MouseDown(int x, int y, TMouseButton button, TShiftState shift) {
    TControl* hit = ControlAt(x, y);
    // Only the left button acts: a right or middle press, whose release no
    // handler would see, changes nothing (no frame left red, no total held).
    if (button != TMouseButton::mbLeft) return hit;
    if (hit) PressControl(hit, x - hit->ScreenLeft(), y - hit->ScreenTop());
    else PressGround();
    return hit;
}

void TForm::MouseUp(int x, int y, TMouseButton button, TShiftState shift) {
    if (button != TMouseButton::mbLeft || !pressed_) return;
    TControl* c = pressedVia_ ? pressedVia_ : pressed_;
    ReleaseControl(c, x - c->ScreenLeft(), y - c->ScreenTop());
}

void TForm::MouseWheel(int angleDelta, TShiftState shift) {
    wheelAccum_ += angleDelta;
    while (wheelAccum_ >= 120) {
        wheelAccum_ -= 120;
        if (OnMouseWheelUp) OnMouseWheelUp(shift, WheelX, WheelY);
    }
    while (wheelAccum_ <= -120) {
        wheelAccum_ += 120;
        if (OnMouseWheelDown) OnMouseWheelDown(shift, WheelX, WheelY);
    }
}
