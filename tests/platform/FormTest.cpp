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

// An input area: a grid of two rows of two framed cells (1 pixel between
// the frames), a caption, a label with a click of its own and a check box in
// its frame, the second row's first cell disabled; beside it a second table's
// pair lying inside the area; and outside every area a bare panel ground.
struct InputAreaFixture : FormFixture {
    struct TCell {
        TShape* Frame;
        TEdit* Edit;
    };
    TCell Cell(const char* name, int left, int top) {
        auto* frame = form.Create<TShape>(std::string("Frame") + name, panel);
        frame->SetBounds(left, top, 60, 19);
        auto* edit = form.Create<TEdit>(name, panel);
        edit->SetBounds(left + 2, top + 2, 56, 14);
        Watch(edit);
        return {frame, edit};
    }
    TCell r1c1 = Cell("R1C1", 200, 150), r1c2 = Cell("R1C2", 261, 150);
    TCell r2c1 = Cell("R2C1", 200, 170), r2c2 = Cell("R2C2", 261, 170);
    TLabel* caption = form.Create<TLabel>("Caption", panel);
    TLabel* button = form.Create<TLabel>("Button", panel);
    TShape* checkFrame = form.Create<TShape>("CheckFrame", panel);
    TCheckBox* check = form.Create<TCheckBox>("Check", panel);
    TCell pair = Cell("Pair", 330, 150);

    InputAreaFixture() {
        caption->SetBounds(200, 192, 40, 14);
        button->SetBounds(250, 192, 40, 14);
        Watch(button);
        checkFrame->SetBounds(296, 190, 104, 20);  // as far as the pair's right
        check->SetBounds(300, 192, 20, 14);
        r2c1.Edit->SetEnabled(false);
        form.AddInputArea({r1c1.Frame, r1c1.Edit, r1c2.Frame, r1c2.Edit, r2c1.Frame, r2c1.Edit, r2c2.Frame,
                           r2c2.Edit, caption, button, checkFrame, check});
        form.AddInputArea({pair.Frame, pair.Edit});
    }
};

// Where a press that no control takes lands, and what keeps its press.
TEST_F(InputAreaFixture, APressBetweenTheCellsGoesToTheNearestEdit) {
    const struct {
        const char* What;
        int X, Y;
        const char* Focused;  // nullptr: the focus stays on EditA
        const char* Log;      // what the press logs besides, if anything
    } cases[] = {
        {"the line between the rows", 290, 169, "R2C2", nullptr},
        {"the line between the columns", 260, 158, "R1C1", nullptr},
        {"a frame's margin around one edit", 261, 151, "R1C2", nullptr},
        {"on the caption", 210, 200, "R1C1", nullptr},  // R2C1 is disabled
        {"on the disabled cell", 210, 176, "R1C1", nullptr},
        {"on the label with a click", 260, 198, nullptr, "click Button"},
        {"on the check box's frame", 297, 191, nullptr, nullptr},
        {"nearer the other table's pair", 327, 158, "Pair", nullptr},
        {"outside every area", 200, 250, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        a->SetFocus();
        log.clear();
        form.MouseDown(c.X, c.Y);
        form.MouseUp(c.X, c.Y);
        TControl* focused = form.ActiveControl();
        if (!c.Focused) {
            EXPECT_EQ(focused, a);
        } else {
            ASSERT_TRUE(focused);
            EXPECT_EQ(focused->Name(), c.Focused);
            EXPECT_NE(std::find(log.begin(), log.end(), std::string("click ") + c.Focused), log.end());
        }
        if (c.Log) {
            EXPECT_NE(std::find(log.begin(), log.end(), c.Log), log.end());
        }
        EXPECT_FALSE(check->Checked());
    }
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

TEST_F(EditBytes, ATruncatedLeadByteIsNotInserted) {
    edit->InsertText("a\x8C");
    EXPECT_EQ(edit->Text(), "a");
}

// Text the program sets in the focused edit puts the caret before it with
// nothing selected, wherever the caret or selection stood: what the keys and
// typing then do starts from there.
TEST_F(EditBytes, TextSetByTheProgramHasTheCaretAtItsStart) {
    const struct {
        const char* What;
        Word Key;  // 0: none
        const char* Typed;
        const char* Text;
        int Caret;
    } cases[] = {
        {"typed", 0, "x", "x\x8C\xA9\x90\xCF", 1},
        {"Home", vk::Home, "x", "x\x8C\xA9\x90\xCF", 1},
        {"End", vk::End, "x", "\x8C\xA9\x90\xCF" "x", 5},
        {"Backspace", vk::Back, "", "\x8C\xA9\x90\xCF", 0},
        {"Delete", vk::Delete, "", "\x90\xCF", 0},
        {"Right", vk::Right, "x", "\x8C\xA9x\x90\xCF", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        edit->SetText("abc");
        edit->SetSel(1, 2);
        edit->SetText("\x8C\xA9\x90\xCF");  // 見積
        EXPECT_EQ(edit->CaretPos(), 0);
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
