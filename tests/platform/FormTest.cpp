// The toolkit's focus, key, mouse, wheel and edit rules, on a small window
// built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Form.h"

namespace {

struct FormFixture : ::testing::Test {
    TForm form;
    std::vector<std::string> log;
    TPanel* panel = form.Create<TPanel>("Panel");
    TEdit* a = form.Create<TEdit>("EditA", panel);
    TEdit* b = form.Create<TEdit>("EditB", panel);
    TEdit* c = form.Create<TEdit>("EditC", panel);
    TLabel* label = form.Create<TLabel>("Label", panel);

    FormFixture() {
        panel->SetBounds(0, 0, 400, 300);
        a->SetBounds(10, 10, 100, 20);
        b->SetBounds(10, 40, 100, 20);
        c->SetBounds(10, 70, 100, 20);
        label->SetBounds(200, 10, 80, 20);
        for (TControl* e : {(TControl*)a, (TControl*)b, (TControl*)c, (TControl*)label}) Watch(e);
    }
    void Watch(TControl* e) {
        e->OnEnter = [this](TControl* s) { log.push_back("enter " + s->Name()); };
        e->OnExit = [this](TControl* s) { log.push_back("exit " + s->Name()); };
        e->OnKeyDown = [this](TControl* s, Word k, TShiftState) {
            log.push_back("key " + s->Name() + " " + std::to_string(k));
        };
        e->OnMouseDown = [this](TControl* s, TMouseButton, TShiftState, int, int) {
            log.push_back("down " + s->Name());
        };
        e->OnMouseUp = [this](TControl* s, TMouseButton, TShiftState, int, int) {
            log.push_back("up " + s->Name());
        };
        e->OnClick = [this](TControl* s) { log.push_back("click " + s->Name()); };
    }
};

TEST_F(FormFixture, SetFocusRunsExitThenEnterBeforeReturning) {
    a->SetFocus();
    log.clear();
    b->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"exit EditA", "enter EditB"}));
    log.clear();
    b->SetFocus();  // already focused
    EXPECT_TRUE(log.empty());
}

TEST_F(FormFixture, FocusInMayRefuseAndSendTheFocusOn) {
    a->SetFocus();
    b->OnEnter = [this](TControl*) {
        log.push_back("enter EditB");
        c->SetFocus();
    };
    log.clear();
    b->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"exit EditA", "enter EditB", "exit EditB", "enter EditC"}));
    EXPECT_EQ(form.ActiveControl(), c);  // the outer change does not take it back
}

TEST_F(FormFixture, HiddenOrDisabledControlsCannotTakeTheFocus) {
    a->SetFocus();
    b->Hide();
    b->SetFocus();
    c->SetEnabled(false);
    c->SetFocus();
    label->SetFocus();
    EXPECT_EQ(form.ActiveControl(), a);
}

TEST_F(FormFixture, HidingThePanelOfTheFocusedControlLeavesNoFocus) {
    a->SetFocus();
    log.clear();
    panel->Hide();
    EXPECT_EQ(log, (std::vector<std::string>{"exit EditA"}));
    EXPECT_EQ(form.ActiveControl(), nullptr);
    form.KeyDown(vk::Return);  // dropped
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(FormFixture, KeyHandlersSeeEveryKeyAndEditProcessingFollowsOnlyWithTheFocus) {
    a->SetFocus();
    a->SetText("abc");
    a->SetSel(3, 0);
    log.clear();
    form.KeyDown(vk::Back);
    EXPECT_EQ(log, (std::vector<std::string>{"key EditA 8"}));
    EXPECT_EQ(a->Text(), "ab");
    // A handler that moves the focus: the edit's own processing is skipped.
    a->OnKeyDown = [this](TControl*, Word, TShiftState) { b->SetFocus(); };
    form.KeyDown(vk::Back);
    EXPECT_EQ(a->Text(), "ab");
    EXPECT_EQ(form.ActiveControl(), b);
}

TEST_F(FormFixture, TabMovesThroughTheTabOrder) {
    a->SetFocus();
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), b);
    b->SetEnabled(false);
    a->SetFocus();
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), c);  // b is passed over
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), a);  // wraps
    form.KeyDown(vk::Tab, {.Shift = true});
    EXPECT_EQ(form.ActiveControl(), c);
}

TEST_F(FormFixture, PressFocusesFirstThenDownUpClick) {
    form.MouseDown(20, 45);
    form.MouseUp(20, 45);
    EXPECT_EQ(log, (std::vector<std::string>{"enter EditB", "down EditB", "up EditB", "click EditB"}));
    log.clear();
    form.MouseDown(210, 15);  // a label takes no focus
    form.MouseUp(210, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"down Label", "up Label", "click Label"}));
    EXPECT_EQ(form.ActiveControl(), b);
}

TEST_F(FormFixture, PressOnAControlThatRefusesTheFocusGoesNoFurther) {
    a->SetFocus();
    b->OnEnter = [this](TControl*) { a->SetFocus(); };
    log.clear();
    form.MouseDown(20, 45);
    form.MouseUp(20, 45);
    EXPECT_EQ(log, (std::vector<std::string>{"exit EditA", "exit EditB", "enter EditA"}));
}

// A frame box around two lines of edits, with a mark before the first line,
// and a box of the same kind around no edit.
struct FrameBoxFixture : FormFixture {
    TShape* box = form.Create<TShape>("Box", panel);
    TLabel* mark = form.Create<TLabel>("Mark", panel);
    TEdit* upper = form.Create<TEdit>("Upper", panel);
    TEdit* lower = form.Create<TEdit>("Lower", panel);
    TShape* bare = form.Create<TShape>("Bare", panel);

    FrameBoxFixture() {
        box->SetBounds(200, 100, 130, 40);
        mark->SetBounds(202, 102, 14, 14);
        upper->SetBounds(218, 102, 100, 14);  // rows 102 ... 115
        lower->SetBounds(202, 120, 116, 14);  // rows 120 ... 133
        bare->SetBounds(200, 200, 60, 30);
        for (TEdit* e : {upper, lower}) {
            Watch(e);
            e->Font.Height = -14;  // 7 pixels a byte
            e->SetText("0123456789012345");
        }
        Watch(bare);
    }
};

// A press where the box shows between, beside or before its lines is one on
// its nearest edit that can take the focus: the focus, then down, up and
// click, with the caret where a press on the edit's nearest point puts it.
TEST_F(FrameBoxFixture, APressOnABoxGoesToItsNearestEdit) {
    const struct {
        const char* What;
        int X, Y;
        int ReleaseY;
        const char* Hidden;   // an edit hidden, or
        const char* Off;      // disabled, for the case
        bool Refused;         // the edit's focus-in sends the focus back
        std::vector<std::string> Log;
    } cases[] = {
        {"just below the first line", 250, 116, 116, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"two below it", 250, 117, 117, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"two above the second line", 250, 118, 118, "", "", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"just above it", 250, 119, 119, "", "", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"after the first line", 325, 108, 108, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"on the mark", 209, 108, 108, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"released outside the box", 250, 116, 150, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper"}},
        {"the nearest hidden", 250, 116, 116, "Upper", "", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"the nearest disabled", 250, 116, 116, "", "Upper", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"the nearest refusing the focus", 250, 116, 116, "", "", true,
         {"exit EditA", "enter Upper", "exit Upper", "enter EditA"}},
        {"a box around no edit", 220, 210, 210, "", "", false, {"down Bare", "up Bare", "click Bare"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (TEdit* e : {upper, lower}) {
            e->SetVisible(e->Name() != c.Hidden);
            e->SetEnabled(e->Name() != c.Off);
            e->SetSel(0, 0);
        }
        upper->OnEnter = [this, &c](TControl* s) {
            log.push_back("enter " + s->Name());
            if (c.Refused) a->SetFocus();
        };
        a->SetFocus();
        log.clear();
        form.MouseDown(c.X, c.Y);
        form.MouseUp(c.X, c.ReleaseY);
        EXPECT_EQ(log, c.Log);
        TControl* focused = form.ActiveControl();
        if (focused == a) continue;
        auto* edit = static_cast<TEdit*>(focused);
        const int caret = edit->CaretPos();
        form.MouseDown(std::clamp(c.X, edit->Left, edit->Left + edit->Width - 1), edit->Top + 7);
        EXPECT_EQ(caret, edit->CaretPos());
    }
}

// A screen built by hand for where a press goes that lands on no input: a
// wide field on a line of its own, a line of two framed cells with a caption
// before each, a check box in its frame and a radio group on a small panel of
// its own with captions beside them, a label acting as a button in its frame,
// a column heading over a third line, whose first cell is disabled, a line
// with only a check box out of the keyboard's order and an edit beyond the
// panel's edge, an edit on a panel of its own between two captions, and a
// page that keeps its presses.
struct PressRuleFixture : ::testing::Test {
    TForm form;
    std::vector<std::string> log;
    TPanel* screen = Make<TPanel>("Screen", nullptr, 0, 0, 700, 450);
    TEdit* wide = Framed("Wide", 80, 28, 400);
    TEdit* edit1 = Framed("Edit1", 80, 50, 104);
    TEdit* edit2 = Framed("Edit2", 270, 50, 64);
    TLabel* caption1 = Make<TLabel>("Caption1", screen, 10, 50, 60, 19);
    TLabel* caption2 = Make<TLabel>("Caption2", screen, 200, 50, 60, 19);
    TShape* checkFrame = Make<TShape>("CheckFrame", screen, 80, 90, 84, 19);
    TCheckBox* check = Make<TCheckBox>("Check", screen, 84, 92, 76, 15);
    TLabel* checkCaption = Make<TLabel>("CheckCaption", screen, 10, 90, 60, 19);
    TPanel* radios = Make<TPanel>("Radios", screen, 200, 90, 200, 19);
    TRadioButton* radioA = Make<TRadioButton>("RadioA", radios, 2, 2, 90, 15);
    TRadioButton* radioB = Make<TRadioButton>("RadioB", radios, 100, 2, 90, 15);
    TLabel* radioCaption = Make<TLabel>("RadioCaption", screen, 420, 90, 60, 19);
    TShape* buttonFrame = Make<TShape>("ButtonFrame", screen, 80, 130, 100, 25);
    TLabel* button = Make<TLabel>("Button", screen, 84, 134, 92, 17);
    TLabel* heading = Make<TLabel>("Heading", screen, 270, 160, 64, 15);
    TEdit* off = Framed("Off", 80, 180, 104);
    TEdit* edit3 = Framed("Edit3", 270, 180, 64);
    TLabel* caption4 = Make<TLabel>("Caption4", screen, 10, 220, 60, 19);
    TCheckBox* untabbed = Make<TCheckBox>("Untabbed", screen, 84, 222, 76, 15);
    TEdit* beyond = Make<TEdit>("Beyond", screen, 710, 222, 60, 14);
    TLabel* before = Make<TLabel>("Before", screen, 200, 300, 80, 30);
    TPanel* box = Make<TPanel>("Box", screen, 300, 300, 200, 30);
    TEdit* inner = Make<TEdit>("Inner", box, 10, 8, 150, 14);
    TLabel* after = Make<TLabel>("After", screen, 520, 300, 60, 30);
    TPanel* page = Make<TPanel>("Page", screen, 300, 360, 200, 60);
    TLabel* onPage = Make<TLabel>("OnPage", page, 10, 10, 100, 20);

    template <class T>
    T* Make(const char* name, TControl* parent, int left, int top, int width, int height) {
        T* c = form.Create<T>(name, parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // An edit in its frame shape, 2 pixels in, on the screen.
    TEdit* Framed(const char* name, int left, int top, int width) {
        Make<TShape>((std::string("Frame") + name).c_str(), screen, left, top, width, 19);
        TEdit* e = Make<TEdit>(name, screen, left + 2, top + 2, width - 4, 14);
        e->Font.Height = -14;  // 7 pixels a byte
        e->SetText("01234");  // 35 pixels
        return e;
    }

    PressRuleFixture() {
        for (TControl* c : form.AllControls()) {
            c->OnEnter = [this](TControl* s) { log.push_back("enter " + s->Name()); };
            c->OnClick = nullptr;
        }
        button->OnClick = [this](TControl*) { log.push_back("click Button"); };
        radioA->SetChecked(true);
        off->SetEnabled(false);
        untabbed->TabStop = false;
        page->KeepsPresses = true;
        inner->Font.Height = -14;
        inner->SetText("0123456789");
    }
};

// Where a press lands that no control takes itself, and what keeps its
// press: the input on the press's line (the nearest across), else the
// nearest input of the screen; a frame passes it to what it frames; a
// check box or radio button reached so is neither toggled nor checked; an
// edit gets the caret at its point nearest the press.
TEST_F(PressRuleFixture, APressOnNoInputGoesToTheInputOnItsLine) {
    const struct {
        const char* What;
        int X, Y;
        const char* Focused;  // nullptr: the focus stays on Wide
        int Caret = -1;       // an edit's caret, where it matters
    } cases[] = {
        {"a caption before a cell", 20, 58, "Edit1", 0},
        {"a caption on a line under a wide field", 230, 51, "Edit2", 0},
        {"the ground after a line", 420, 58, "Edit2", 5},
        {"the frame's top row, above the cell", 300, 50, "Edit2"},
        {"the ground between two lines, nearer the lower", 100, 49, "Edit1"},
        {"a caption beside a check box", 20, 95, "Check"},
        {"the frame of a check box", 81, 91, "Check"},
        {"a caption beside a radio button", 430, 95, "RadioB"},
        {"a label acting as a button", 100, 140, nullptr},
        {"the frame of a button", 81, 131, nullptr},
        {"a column heading on a line of its own", 300, 165, "Edit3"},
        {"a disabled cell is ground", 100, 185, "Edit3"},
        {"a line of what no press may reach", 20, 225, "Check"},
        {"the ground below everything", 300, 445, "Inner", 0},
        {"before an edit on a panel of its own", 210, 315, "Inner", 0},
        {"after it", 530, 315, "Inner", 10},
        {"a page that keeps its presses", 320, 375, nullptr},
        {"the ground of that page", 480, 410, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        wide->SetFocus();
        log.clear();
        form.MouseDown(c.X, c.Y);
        form.MouseUp(c.X, c.Y);
        TControl* focused = form.ActiveControl();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->Name(), c.Focused ? c.Focused : "Wide");
        if (c.Caret >= 0) {
            auto* edit = static_cast<TEdit*>(focused);
            EXPECT_EQ(edit->CaretPos(), c.Caret);
            EXPECT_EQ(edit->SelLength(), 0);
        }
        EXPECT_EQ(log.empty() || log.back() != "click Button", std::string(c.What) != "a label acting as a button");
        EXPECT_FALSE(check->Checked());
        EXPECT_FALSE(untabbed->Checked());
        EXPECT_TRUE(radioA->Checked());
        EXPECT_FALSE(radioB->Checked());
    }
}

// An input area covers every control its table lays out on a parent, also
// those left of and above the first one.
TEST(InputArea, TheBoundsReachEveryControlWhereverItLies) {
    TForm form;
    auto* panel = form.Create<TPanel>("P");
    auto* first = form.Create<TEdit>("First", panel);
    auto* leftUp = form.Create<TShape>("LeftUp", panel);
    auto* rightDown = form.Create<TEdit>("RightDown", panel);
    first->SetBounds(100, 100, 50, 14);
    leftUp->SetBounds(20, 30, 10, 10);
    rightDown->SetBounds(200, 300, 40, 14);
    const std::vector<TInputArea> areas = InputArea_Of({first, leftUp, rightDown});
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].Left, 20);
    EXPECT_EQ(areas[0].Top, 30);
    EXPECT_EQ(areas[0].Width, 220);
    EXPECT_EQ(areas[0].Height, 284);
    EXPECT_EQ(areas[0].Edits, (std::vector<TEdit*>{first, rightDown}));
}

TEST_F(FormFixture, AutoSelectSelectsAllFromCodeButNotFromTheMouse) {
    b->SetText("1234");
    b->SetFocus();
    EXPECT_EQ(b->SelStart(), 0);
    EXPECT_EQ(b->SelLength(), 4);
    a->SetFocus();
    form.ClickControl(b);  // the scenario click puts the caret at the end
    EXPECT_EQ(b->SelLength(), 0);
    EXPECT_EQ(b->CaretPos(), 4);
    a->SetFocus();
    b->AutoSelect = false;
    b->SetFocus();
    EXPECT_EQ(b->SelLength(), 0);
    EXPECT_EQ(b->CaretPos(), 4);
}

// How an edit shows its text as it takes the focus: from code selected
// whole (AutoSelect); given back with the caret and selection it had while
// its text is what it was, else the caret after it; handed on with the
// caret after it. A radio button becomes the checked one only from code or
// a press on it.
TEST_F(FormFixture, TheWayAControlTakesTheFocus) {
    const struct {
        const char* What;
        TFocusWay Way;
        const char* TextBack;  // the text it shows once back
        int Start, Length;
        bool Checked;
    } cases[] = {
        {"from code", TFocusWay::Code, "abcd", 0, 4, true},
        {"given back", TFocusWay::Back, "abcd", 1, 2, false},
        {"given back, its text changed", TFocusWay::Back, "xyz", 3, 0, false},
        {"handed on", TFocusWay::HandedOn, "abcd", 4, 0, false},
    };
    auto* radio = form.Create<TRadioButton>("Radio", panel);
    radio->SetBounds(10, 100, 80, 20);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        b->SetText("abcd");
        b->SetFocus();
        b->SetSel(1, 2);
        a->SetFocus();
        if (std::string(c.TextBack) != "abcd") b->SetText(c.TextBack);
        form.FocusControl(b, c.Way);
        EXPECT_EQ(b->SelStart(), c.Start);
        EXPECT_EQ(b->SelLength(), c.Length);
        radio->SetChecked(false);
        form.FocusControl(radio, c.Way);
        EXPECT_EQ(radio->Checked(), c.Checked);
        a->SetFocus();
    }
}

TEST_F(FormFixture, AutoSelectRunsAfterTheFocusInHandler) {
    b->OnEnter = [this](TControl*) { b->SetText("trimmed"); };
    b->SetFocus();
    EXPECT_EQ(b->SelLength(), 7);
}

TEST(RadioButton, FocusChecksItAndCodeFiresTheClick) {
    TForm form;
    auto* panel = form.Create<TPanel>("P");
    panel->SetBounds(0, 0, 200, 200);
    auto* r1 = form.Create<TRadioButton>("R1", panel);
    auto* r2 = form.Create<TRadioButton>("R2", panel);
    r1->SetBounds(0, 0, 80, 20);
    r2->SetBounds(0, 30, 80, 20);
    int clicks1 = 0, clicks2 = 0;
    r1->OnClick = [&](TControl*) { ++clicks1; };
    r2->OnClick = [&](TControl*) { ++clicks2; };
    r1->SetChecked(true);
    EXPECT_EQ(clicks1, 1);
    r1->SetChecked(true);  // no change, no click
    EXPECT_EQ(clicks1, 1);
    form.MouseDown(5, 35);
    form.MouseUp(5, 35);
    EXPECT_TRUE(r2->Checked());
    EXPECT_FALSE(r1->Checked());
    EXPECT_EQ(clicks2, 1);  // once, though both focus and release check it
}

TEST(CheckBox, ClickAndSpaceToggle) {
    TForm form;
    auto* box = form.Create<TCheckBox>("C");
    box->SetBounds(0, 0, 80, 20);
    int clicks = 0;
    box->OnClick = [&](TControl*) { ++clicks; };
    form.ClickControl(box);
    EXPECT_TRUE(box->Checked());
    form.KeyDown(vk::Space);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST(Wheel, OneEventPerNotchWithPartialDeltasAccumulated) {
    TForm form;
    int up = 0, down = 0;
    form.OnMouseWheelUp = [&](TShiftState, int, int) { ++up; };
    form.OnMouseWheelDown = [&](TShiftState, int, int) { ++down; };
    form.MouseWheel(240);
    EXPECT_EQ(up, 2);
    form.MouseWheel(60);
    EXPECT_EQ(up, 2);
    form.MouseWheel(60);
    EXPECT_EQ(up, 3);
    form.MouseWheel(-130);
    form.MouseWheel(-110);
    EXPECT_EQ(down, 2);
    EXPECT_FALSE(form.CloseQuery());
}

// CP932 bytes: "見" 0x8C 0xA9, "積" 0x90 0xCF, "ソ" 0x83 0x5C (trail byte '\').
struct EditBytes : ::testing::Test {
    TForm form;
    TEdit* edit = form.Create<TEdit>("E");
    void SetUp() override {
        edit->SetBounds(0, 0, 100, 20);
        edit->SetFocus();
    }
};

TEST_F(EditBytes, MaxLengthCountsBytesAndNeverSplitsACharacter) {
    edit->MaxLength = 5;
    EXPECT_TRUE(edit->InsertText("ab\x8C\xA9\x90\xCF"));  // ab + 見 fit, 積 would make 6
    EXPECT_EQ(edit->Text(), "ab\x8C\xA9");
    EXPECT_TRUE(edit->InsertText("c"));
    EXPECT_FALSE(edit->InsertText("d"));
    EXPECT_EQ(edit->Text(), "ab\x8C\xA9" "c");
}

// Text put in one piece (a paste, an input method's commit) keeps no
// character that typing refuses: DEL and the C0 controls.
TEST_F(EditBytes, TextInOnePieceKeepsNoControlCharacter) {
    EXPECT_TRUE(edit->InsertText("a\x7F" "b\x01\x1B" "c\t\r\n\x8C\xA9"));
    EXPECT_EQ(edit->Text(), "abc\x8C\xA9");
    EXPECT_FALSE(edit->InsertText("\x7F\x08"));
    EXPECT_EQ(edit->Text(), "abc\x8C\xA9");
}

// Text the program sets shows as the field holds it while the edit rests,
// and bare while it has the focus: no blanks or line feeds around it, cut to
// MaxLength on a whole character, the caret after it. A commit's own text
// stands as stored, focused or not.
TEST_F(EditBytes, TextSetIntoTheFocusedEditShowsBare) {
    const std::string padded = "  \x8C\xA9 x   \n";  // "  見 x   " and a line feed
    edit->MaxLength = 4;
    edit->SetText(padded);
    EXPECT_EQ(edit->Text(), "\x8C\xA9 x");
    EXPECT_EQ(edit->CaretPos(), 4);
    edit->SetText("\x8C\xA9\x90\xCF\x8C\xA9");  // 見積見: 6 bytes
    EXPECT_EQ(edit->Text(), "\x8C\xA9\x90\xCF");
    edit->SetTextAsStored(padded);
    EXPECT_EQ(edit->Text(), padded);
    auto* other = form.Create<TEdit>("Other");
    other->SetText(padded);
    EXPECT_EQ(other->Text(), padded);
    EXPECT_FALSE(edit->Modified());
    edit->SetText("");
    form.InputText("y");
    EXPECT_TRUE(edit->Modified());
    other->SetFocus();
    edit->SetFocus();
    EXPECT_FALSE(edit->Modified());
}

TEST_F(EditBytes, ATruncatedLeadByteIsNotInserted) {
    edit->InsertText("a\x8C");
    EXPECT_EQ(edit->Text(), "a");
}

// Text the program sets in the focused edit puts the caret after it with
// nothing selected, wherever the caret or selection stood: what is typed next
// is added to it, never glued in front of it unseen; the keys start from there.
TEST_F(EditBytes, TextSetByTheProgramHasTheCaretAfterIt) {
    const struct {
        const char* What;
        Word Key;  // 0: none
        const char* Typed;
        const char* Text;
        int Caret;
    } cases[] = {
        {"typed", 0, "x", "\x8C\xA9\x90\xCF" "x", 5},
        {"Home", vk::Home, "x", "x\x8C\xA9\x90\xCF", 1},
        {"End", vk::End, "x", "\x8C\xA9\x90\xCF" "x", 5},
        {"Backspace", vk::Back, "", "\x8C\xA9", 2},
        {"Delete", vk::Delete, "", "\x8C\xA9\x90\xCF", 4},
        {"Left", vk::Left, "x", "\x8C\xA9x\x90\xCF", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        edit->SetText("abc");
        edit->SetSel(1, 2);
        edit->SetText("\x8C\xA9\x90\xCF");  // 見積
        EXPECT_EQ(edit->CaretPos(), 4);
        EXPECT_EQ(edit->SelLength(), 0);
        if (c.Key) form.KeyDown(c.Key);
        form.InputText(c.Typed);
        EXPECT_EQ(edit->Text(), c.Text);
        EXPECT_EQ(edit->CaretPos(), c.Caret);
    }
}

TEST_F(EditBytes, CaretAndDeletionWorkOnWholeCharacters) {
    edit->InsertText("\x83\x5C" "a\x8C\xA9");  // ソa見
    form.KeyDown(vk::Back);
    EXPECT_EQ(edit->Text(), "\x83\x5C" "a");
    form.KeyDown(vk::Left);
    EXPECT_EQ(edit->CaretPos(), 2);
    form.KeyDown(vk::Left);
    EXPECT_EQ(edit->CaretPos(), 0);
    form.KeyDown(vk::Delete);
    EXPECT_EQ(edit->Text(), "a");
    edit->SetText("\x8C\xA9\x90\xCF");
    edit->SetSel(1, 2);  // snaps onto boundaries
    EXPECT_EQ(edit->SelStart(), 0);
    form.KeyDown(vk::End);
    form.KeyDown(vk::Left, {.Shift = true});
    EXPECT_EQ(edit->SelText(), "\x90\xCF");
    form.InputText("x");  // typing replaces the selection
    EXPECT_EQ(edit->Text(), "\x8C\xA9x");
}

}  // namespace
