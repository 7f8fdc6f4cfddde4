// The window: owns every control, knows them by name, keeps the focus and
// routes keys, typed text, mouse and wheel events to the controls' handlers.
// It is headless; a backend (platform/qt) paints it and feeds it events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Controls.h"
#include "platform/InputArea.h"

struct TPressLayouts;  // the press rule's screens as it read them (platform/InputArea.cpp)

// What the form asks of whatever shows it.
class TFormHost {
public:
    virtual ~TFormHost() = default;
    virtual void Invalidate() = 0;                    // repaint soon
    virtual void RepaintNow(TControl* control) = 0;   // repaint before returning
    virtual void FocusChanged() = 0;                  // the input method follows the focus
    // Byte offset of the character boundary nearest to x (relative to the
    // edit) as the host paints the edit; -1 when the host does not measure
    // text, and the form places the caret by its own estimate.
    virtual int EditPosAt(TEdit* edit, int x) { return -1; }
};

class TForm {
public:
    TForm();
    ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    std::string Caption;  // the window title (CP932)
    int ClientWidth = 1024;
    int ClientHeight = 768;
    TColor Color = clBtnFace;
    TFont Font;

    // Creation: parent nullptr means the window itself. Names are unique.
    template <class T>
    T* Create(const std::string& name, TControl* parent = nullptr) {
        auto owned = std::make_unique<T>(this, name, parent);
        T* raw = owned.get();
        Adopt(std::move(owned));
        return raw;
    }
    TControl* Find(const std::string& name) const;
    template <class T>
    T* FindAs(const std::string& name) const { return dynamic_cast<T*>(Find(name)); }
    const std::vector<TControl*>& TopLevel() const { return topLevel_; }
    const std::vector<TControl*>& AllControls() const { return all_; }

    // Focus.
    TControl* ActiveControl() const { return focused_; }
    void FocusControl(TControl* control, TFocusWay way = TFocusWay::Code);
    // Whether a press of the mouse (or its release) is being delivered: the
    // focus moves and handlers run now are the press's.
    bool Pressing() const { return pressing_ > 0; }
    // After a press that belongs to nothing (platform/InputArea.h) typed
    // text goes nowhere: the control that had the focus keeps it and its
    // keys (its handlers run as before the press), but no typed or composed
    // text, nor its own editing keys, reach it, and the window shows it
    // without a caret and with its input method off. Until an input is
    // pressed or the focus moves (or is set again outside a press); given
    // back, an edit holds typing back again as it did when it was left.
    bool TypingDropped() const { return typingDropped_; }
    // Called when a control or one of its parents becomes hidden or disabled.
    void ControlLostVisibility(TControl* control);

    // Input from the user (or a test driving the window).
    void KeyDown(Word key, TShiftState shift = {});
    void InputText(const std::string& cp932);  // committed input-method text
    // Mouse on a window position; returns the control hit. A press where no
    // control shows, or off the form, is one on the window's own ground,
    // which belongs to nothing (typing dropped, as on a screen's ground).
    TControl* MouseDown(int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = {});
    void MouseUp(int x, int y, TMouseButton button = TMouseButton::mbLeft, TShiftState shift = {});
    // Mouse on a named control (scenarios): press at a point inside it.
    // Only the left button acts. A press that the control pressed does not
    // take itself goes to the input it belongs to (platform/InputArea.h):
    // an edit gets the caret after its text, and the release on what was
    // pressed clicks that edit at its point nearest the release; a check box
    // or radio button only takes the focus. A press that belongs to nothing
    // drops typing (TypingDropped); a label there that shows something while
    // held gets its press and release all the same. An edit that takes the
    // focus while a press or release is delivered ends it with nothing
    // selected, whatever code ran.
    void PressControl(TControl* control, int x, int y);
    void ReleaseControl(TControl* control, int x, int y);
    void ClickControl(TControl* control);
    // Wheel: angle in eighths of a degree as the mouse reports it; every
    // 120 units make one notch, partial deltas accumulate.
    void MouseWheel(int angleDelta, TShiftState shift = {});
    // A close request from the window manager: the window has no close box,
    // so it is ignored.
    bool CloseQuery() { return false; }

    // Topmost visible control at a window position (nullptr: the form).
    TControl* ControlAt(int x, int y) const;

    // A family a table lays out (platform/InputArea.h): a box of its rows
    // for the press rule, each row from its number to its last cell.
    void AddFamily(TFamily family) { families_.push_back(std::move(family)); }
    const std::vector<TFamily>& Families() const { return families_; }

    // While set, a control it holds takes neither a press nor the focus, by
    // Tab or from code: a press on it does nothing, Tab passes it over and
    // the focus stays where it is (a chooser or a question that holds the
    // keys over the screens holds them so: ui/Focus.h). Asked for nullptr:
    // whether it holds the window's own ground, where no control shows.
    std::function<bool(const TControl* control)> Held;

    std::function<void(TShiftState shift, int x, int y)> OnMouseWheelDown;
    std::function<void(TShiftState shift, int x, int y)> OnMouseWheelUp;
    std::function<void()> OnActivate;

    // Backend.
    void SetHost(TFormHost* host) { host_ = host; }
    TFormHost* Host() const { return host_; }
    void Invalidate() {
        if (host_) host_->Invalidate();
    }
    void RepaintNow(TControl* control) {
        if (host_) host_->RepaintNow(control);
    }
    int WheelX = 0, WheelY = 0;  // last known mouse position

private:
    friend TPressAnswer InputArea_Where(const TControl* control, int x, int y);
    friend class TPressDelivery;
    void Adopt(std::unique_ptr<TControl> control);
    void MoveTab(bool backwards);
    TControl* HitTest(TControl* control, int x, int y) const;
    void PlaceCaretAt(TEdit* edit, int x);
    void PressGround();
    void NoteLeaving(TControl* control, bool typingDropped);
    void SetTypingDropped(bool dropped);

    std::vector<std::unique_ptr<TControl>> owned_;
    std::vector<TControl*> all_;
    std::vector<TControl*> topLevel_;
    std::unordered_map<std::string, TControl*> byName_;
    std::vector<TFamily> families_;
    std::shared_ptr<TPressLayouts> pressLayouts_;
    TControl* focused_ = nullptr;
    bool typingDropped_ = false;
    TControl* pressed_ = nullptr;
    TControl* pressedVia_ = nullptr;  // the box (or label) that passed the press to pressed_
    int pressing_ = 0;
    TFormHost* host_ = nullptr;
    int wheelAccum_ = 0;
};
