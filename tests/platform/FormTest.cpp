// The toolkit's focus, key, mouse, wheel and edit rules, on a small window
// built by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// A press where the box shows beside or before one of its lines is one on
// the edit of that line, if it can take the focus: the focus, then down, up
// and click, with the caret after the edit's text (the press was not on it).
// Between its lines, in its margins, on the line of a disabled edit, it
// belongs to nothing.
TEST_F(FrameBoxFixture, APressOnABoxGoesToTheEditOfItsLine) {
    const struct {
        const char* What;
        int X, Y;
        int ReleaseY;
        const char* Hidden;   // an edit hidden, or
        const char* Off;      // disabled, for the case
        bool Refused;         // the edit's focus-in sends the focus back
        std::vector<std::string> Log;
    } cases[] = {
        {"just below the first line", 250, 116, 116, "", "", false, {}},
        {"just above the second line", 250, 119, 119, "", "", false, {}},
        {"the margin above the first line", 250, 101, 101, "", "", false, {}},
        {"the margin below the second line", 250, 135, 135, "", "", false, {}},
        {"after the first line", 325, 108, 108, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"after the second line", 325, 126, 126, "", "", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"on the mark", 209, 108, 108, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper", "click Upper"}},
        {"released outside the box", 325, 108, 150, "", "", false,
         {"exit EditA", "enter Upper", "down Upper", "up Upper"}},
        {"the frame around a hidden edit and another: the other's own", 325, 108, 108, "Upper", "", false,
         {"exit EditA", "enter Lower", "down Lower", "up Lower", "click Lower"}},
        {"the line of a disabled edit", 325, 108, 108, "", "Upper", false, {}},
        {"the edit of the line refusing the focus", 325, 108, 108, "", "", true,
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
        if (focused == a || focused == nullptr) continue;
        auto* edit = static_cast<TEdit*>(focused);
        EXPECT_EQ(edit->CaretPos(), 16);
        EXPECT_EQ(edit->SelLength(), 0);
    }
}

// The box as a family's row with its number (a customer's name over two
// lines): inside the box its lines still decide, none between them; the
// row's number, beside the box, belongs to the row's input nearest it.
TEST_F(FrameBoxFixture, InAFamilysRowTheBoxStillGoesByItsLines) {
    TLabel* no = form.Create<TLabel>("No", panel);
    no->SetBounds(170, 112, 26, 15);
    form.AddFamily({{{no, box, mark, upper, lower}}});
    const struct {
        const char* What;
        int X, Y;
        const char* Focused;  // nullptr: it belongs to nothing, EditA keeping the focus
    } cases[] = {
        {"between the lines", 250, 117, nullptr},
        {"the box's margin", 250, 137, nullptr},
        {"the ground after the first line", 325, 108, "Upper"},
        {"after the second", 325, 126, "Lower"},
        {"the row's number: the nearest input", 183, 118, "Lower"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        a->SetFocus();
        form.MouseDown(c.X, c.Y);
        form.MouseUp(c.X, c.Y);
        ASSERT_TRUE(form.ActiveControl());
        EXPECT_EQ(form.ActiveControl()->Name(), c.Focused ? c.Focused : "EditA");
        EXPECT_EQ(form.TypingDropped(), c.Focused == nullptr);
    }
}

// A screen built by hand with each kind of place a press lands on, laid out
// as the program's screens are (captions 4 pixels off their inputs, inputs
// 2 pixels inside their frames, 19 pixels a line):
//
//  y 20   [Heading ..............]                         (over a family)
//  y 40   No1 [Row1A] [Row1B] Amount1    No3 [Row3A]       a family of three rows, the third beside
//  y 60   No2 [Row2A] [Row2B] Amount2                      the first; Row2B disabled
//  y 100  CapA [EditA]  CapB [EditB] Note   [Count]        captions, a note, a framed counter
//  y 140  CapOff [Off]                                     a disabled input
//  y 180  Group [ (o)R1 (o)R2 ]                            a caption over a box of two radio buttons
//  y 199        [ [Line2          ]  ]                     and a second line in it
//  y 240  CheckCap [x]  [Button] [Held]                    a check box, a label that acts, one that shows while held
//  y 280  Before [Panel: [Inner]     ]  Kind [[(o)R3 (o)R4]] a panel of its own; a frame around a panel of buttons
//  y 330  [Page: Text ]                                    a page that keeps its presses
struct PressRuleFixture : ::testing::Test {
    TForm form;
    std::vector<std::string> log;
    TPanel* screen = Make<TPanel>("Screen", nullptr, 0, 0, 700, 420);
    TLabel* heading = Make<TLabel>("Heading", screen, 40, 20, 200, 19);
    TLabel* no1 = Make<TLabel>("No1", screen, 10, 42, 26, 15);
    TEdit* row1a = Framed("Row1A", 40, 40, 80);
    TEdit* row1b = Framed("Row1B", 124, 40, 80);
    TLabel* amount1 = Make<TLabel>("Amount1", screen, 208, 42, 40, 15);
    TLabel* no2 = Make<TLabel>("No2", screen, 10, 62, 26, 15);
    TEdit* row2a = Framed("Row2A", 40, 60, 80);
    TEdit* row2b = Framed("Row2B", 124, 60, 80);
    TLabel* amount2 = Make<TLabel>("Amount2", screen, 208, 62, 40, 15);
    TLabel* no3 = Make<TLabel>("No3", screen, 300, 42, 26, 15);
    TEdit* row3a = Framed("Row3A", 330, 40, 80);
    TLabel* capA = Make<TLabel>("CapA", screen, 10, 100, 60, 19);
    TEdit* editA = Framed("EditA", 74, 100, 100);
    TLabel* capB = Make<TLabel>("CapB", screen, 178, 100, 60, 19);
    TEdit* editB = Framed("EditB", 242, 100, 100);
    TLabel* note = Make<TLabel>("Note", screen, 348, 102, 80, 15);
    TShape* countFrame = Make<TShape>("CountFrame", screen, 436, 100, 50, 19);
    TLabel* count = Make<TLabel>("Count", screen, 440, 102, 42, 15);
    TLabel* capOff = Make<TLabel>("CapOff", screen, 10, 140, 60, 19);
    TEdit* off = Framed("Off", 74, 140, 100);
    TLabel* group = Make<TLabel>("Group", screen, 10, 180, 60, 38);
    TShape* box = Make<TShape>("Box", screen, 74, 180, 300, 38);
    TRadioButton* r1 = Make<TRadioButton>("R1", screen, 78, 182, 80, 15);
    TRadioButton* r2 = Make<TRadioButton>("R2", screen, 170, 182, 80, 15);
    TEdit* line2 = Make<TEdit>("Line2", screen, 78, 201, 200, 14);
    TLabel* checkCap = Make<TLabel>("CheckCap", screen, 10, 240, 60, 19);
    TShape* checkFrame = Make<TShape>("CheckFrame", screen, 74, 240, 24, 19);
    TCheckBox* check = Make<TCheckBox>("Check", screen, 78, 242, 16, 15);
    TShape* buttonFrame = Make<TShape>("ButtonFrame", screen, 140, 240, 80, 19);
    TLabel* button = Make<TLabel>("Button", screen, 142, 242, 76, 15);
    TLabel* heldLabel = Make<TLabel>("HeldLabel", screen, 240, 242, 60, 15);
    TLabel* before = Make<TLabel>("Before", screen, 10, 280, 60, 30);
    TPanel* panel = Make<TPanel>("Panel", screen, 74, 280, 300, 30);
    TEdit* inner = Make<TEdit>("Inner", panel, 10, 8, 150, 14);
    TLabel* kind = Make<TLabel>("Kind", screen, 400, 280, 40, 19);
    TShape* kindFrame = Make<TShape>("KindFrame", screen, 444, 280, 200, 19);
    TPanel* kindPanel = Make<TPanel>("KindPanel", screen, 446, 281, 196, 17);
    TRadioButton* r3 = Make<TRadioButton>("R3", kindPanel, 4, 1, 80, 15);
    TRadioButton* r4 = Make<TRadioButton>("R4", kindPanel, 100, 1, 80, 15);
    TPanel* page = Make<TPanel>("Page", screen, 10, 330, 300, 60);
    TLabel* onPage = Make<TLabel>("OnPage", page, 10, 10, 100, 20);

    template <class T>
    T* Make(const char* name, TControl* parent, int left, int top, int width, int height) {
        T* c = form.Create<T>(name, parent);
        c->SetBounds(left, top, width, height);
        return c;
    }
    // An edit in its frame shape, 2 pixels in, holding "01234".
    TEdit* Framed(const char* name, int left, int top, int width) {
        Make<TShape>((std::string("Frame") + name).c_str(), screen, left, top, width, 19);
        TEdit* e = Make<TEdit>(name, screen, left + 2, top + 2, width - 4, 14);
        e->SetText("01234");
        return e;
    }
    TEdit* Edit(const char* name) { return form.FindAs<TEdit>(name); }

    PressRuleFixture() {
        for (TControl* c : form.AllControls())
            c->OnEnter = [this](TControl* s) { log.push_back("enter " + s->Name()); };
        form.AddFamily({{{no1, row1a, row1b, amount1, form.Find("FrameRow1A"), form.Find("FrameRow1B")},
                         {no2, row2a, row2b, amount2, form.Find("FrameRow2A"), form.Find("FrameRow2B")},
                         {no3, row3a, form.Find("FrameRow3A")}}});
        row2b->SetEnabled(false);
        off->SetEnabled(false);
        line2->SetText("01234");
        inner->SetText("0123456789");
        r1->SetChecked(true);
        r3->SetChecked(true);
        button->OnClick = [this](TControl*) { log.push_back("click Button"); };
        heldLabel->OnMouseDown = [this](TControl*, TMouseButton, TShiftState, int, int) { log.push_back("down Held"); };
        heldLabel->OnMouseUp = [this](TControl*, TMouseButton, TShiftState, int, int) { log.push_back("up Held"); };
        page->KeepsPresses = true;
    }
};

// Where each kind of place a press lands on belongs, and what the next typed
// character then changes: the input it belongs to, the caret after its text
// (nothing checked or ticked), or, where it belongs to nothing, no input at
// all, the focus staying where it was with typing dropped.
TEST_F(PressRuleFixture, APressBelongsToItsInputOrToNothing) {
    const struct {
        const char* What;
        int X, Y;
        const char* Focused;   // nullptr: it belongs to nothing, EditB keeping the focus
        const char* Acts = nullptr;  // what the press ran
    } cases[] = {
        {"a caption", 30, 108, "EditA"},
        {"the gap between a caption and its input", 72, 108, "EditA"},
        {"a caption between two inputs: the one after", 200, 108, "EditB"},
        {"a note after the last input of its line", 380, 108, "EditB"},
        {"just outside an input's frame", 175, 104, nullptr},
        {"the ground between a note and a counter", 430, 108, nullptr},
        {"a counter in its frame", 460, 108, nullptr},
        {"the ground far right of a line", 600, 108, nullptr},
        {"a heading over a family", 100, 28, nullptr},
        {"a row's number", 20, 50, "Row1A"},
        {"a row's amount: its input nearest", 230, 50, "Row1B"},
        {"the ground between two rows", 120, 59, nullptr},
        {"a disabled cell of a row: the row's input nearest", 160, 68, "Row2A"},
        {"the ground between rows side by side: the line's nearest", 255, 50, "Row1B"},
        {"further right: the other row's", 285, 50, "Row3A"},
        {"the ground of the family beside a row: its nearest that takes typing", 300, 70, "Row2A"},
        {"the ground right of a family", 500, 50, nullptr},
        {"a disabled input", 120, 148, nullptr},
        {"its caption", 30, 148, nullptr},
        {"a caption over a box's two lines, on the first", 30, 185, "R1"},
        {"on the second", 30, 210, "Line2"},
        {"between them, nearer the first: the first", 30, 198, "R1"},
        {"nearer the second: the second", 30, 200, "Line2"},
        {"the ground of a box on a line: the nearest across", 300, 188, "R2"},
        {"the ground of a box between its lines", 300, 198, nullptr},
        {"a check box's caption", 30, 248, "Check"},
        {"a label that acts", 160, 248, "EditB", "click Button"},
        {"the frame of that label", 141, 241, nullptr},
        {"a label that shows something while held", 260, 248, nullptr, "down Held"},
        {"a caption before a panel of its own", 30, 290, "Inner"},
        {"the ground of that panel", 300, 290, "Inner"},
        {"a caption before a frame around a panel of buttons", 410, 288, "R3"},
        {"the frame's margin beside the panel, on the buttons' line", 643, 288, "R4"},
        {"the frame's margin above them", 600, 280, nullptr},
        {"the ground below everything", 500, 410, nullptr},
        {"a page that keeps its presses", 40, 345, nullptr},
        {"its ground", 250, 380, nullptr},
        {"the window's own ground beside the screen", 800, 108, nullptr},
        {"below the screen", 100, 500, nullptr},
        {"off the window", -3, 108, nullptr},
        {"off the window's far corner", 1030, 800, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        editB->SetText("01234");
        editB->SetFocus();
        editB->SetSel(5, 0);  // being typed into
        log.clear();
        form.MouseDown(c.X, c.Y);
        form.MouseUp(c.X, c.Y);
        TControl* focused = form.ActiveControl();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->Name(), c.Focused ? c.Focused : "EditB");
        EXPECT_EQ(form.TypingDropped(), c.Focused == nullptr);
        // A label that shows something while held gets its release too.
        const std::string acts = c.Acts ? c.Acts : "";
        for (const std::string acted : {"click Button", "down Held", "up Held"}) {
            const bool ran = std::find(log.begin(), log.end(), acted) != log.end();
            EXPECT_EQ(ran, acted == acts || (acts == "down Held" && acted == "up Held")) << acted;
        }
        std::map<std::string, std::string> before;
        for (TControl* e : form.AllControls())
            if (e->Kind() == TControlKind::Edit) before[e->Name()] = static_cast<TEdit*>(e)->Text();
        form.InputText("x");
        for (const auto& [name, text] : before)
            EXPECT_EQ(Edit(name.c_str())->Text(), c.Focused && name == c.Focused ? text + "x" : text) << name;
        EXPECT_FALSE(check->Checked());
        EXPECT_TRUE(r1->Checked());
        EXPECT_FALSE(r2->Checked());
        EXPECT_TRUE(r3->Checked());
        EXPECT_FALSE(r4->Checked());
    }
}

// After a press that belongs to nothing the field that had the focus keeps
// it and its keys, its handler seeing each as before, but takes no typed text
// and does no editing of its own, until an input is pressed or the focus
// moves; given back, it holds typing back again as it did when it was left.
TEST_F(PressRuleFixture, AfterAPressOnNothingTheKeysActAndNothingIsTyped) {
    std::vector<std::string> keys;
    editA->OnKeyDown = [&keys](TControl*, Word key, TShiftState) { keys.push_back(std::to_string(key)); };
    const auto press = [this](int x, int y) {
        form.MouseDown(x, y);
        form.MouseUp(x, y);
    };
    editA->SetFocus();
    editA->SetSel(5, 0);
    press(460, 108);  // the counter
    ASSERT_TRUE(form.TypingDropped());
    form.KeyDown(vk::F5);
    form.KeyDown(vk::Back);
    form.KeyDown(vk::Left);
    form.InputText("x");
    EXPECT_EQ(keys, (std::vector<std::string>{"116", "8", "37"}));
    EXPECT_EQ(editA->Text(), "01234");
    EXPECT_EQ(form.ActiveControl(), editA);

    press(170, 108);  // the field itself, after its text
    EXPECT_FALSE(form.TypingDropped());
    form.InputText("y");
    EXPECT_EQ(editA->Text(), "01234y");

    press(460, 108);
    form.FocusControl(editB);  // a key's move
    EXPECT_FALSE(form.TypingDropped());
    form.FocusControl(editA, TFocusWay::Back);
    EXPECT_TRUE(form.TypingDropped());
    editA->SetFocus();  // set again outside a press
    EXPECT_FALSE(form.TypingDropped());

    press(460, 108);
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), editB);
    EXPECT_FALSE(form.TypingDropped());
}

// The rule reads the screen as it stands at each press: an input moved away
// or a panel hidden no longer takes the presses that belonged to it, and one
// moved in or shown takes them.
TEST_F(PressRuleFixture, ThePressRuleFollowsTheScreenAsItChanges) {
    const auto pressed = [this](int x, int y) {
        editB->SetFocus();
        form.MouseDown(x, y);
        form.MouseUp(x, y);
        return form.TypingDropped() ? std::string("nothing") : form.ActiveControl()->Name();
    };
    EXPECT_EQ(pressed(30, 108), "EditA");
    EXPECT_EQ(pressed(30, 290), "Inner");
    panel->Hide();
    EXPECT_EQ(pressed(30, 290), "nothing");
    form.Find("FrameEditA")->SetBounds(500, 380, 100, 19);
    editA->SetBounds(502, 382, 96, 14);
    EXPECT_EQ(pressed(30, 108), "nothing");
    EXPECT_EQ(pressed(501, 385), "EditA");
    panel->Show();
    EXPECT_EQ(pressed(30, 290), "Inner");
}

// Code that a press or its release runs (a list row opening a document, a
// bar label, a chooser's pick) never leaves text selected: an edit focused
// from it shows the caret after its text, and a selection it made is let go.
TEST_F(FormFixture, CodeRunByAPressSelectsNothing) {
    b->SetText("1234");
    for (const bool focusOnly : {true, false}) {
        SCOPED_TRACE(focusOnly ? "focused from the click" : "selected by the click");
        a->SetFocus();
        label->OnClick = [this, focusOnly](TControl*) {
            b->SetFocus();
            if (!focusOnly) b->SelectAll();
        };
        form.MouseDown(210, 15);
        form.MouseUp(210, 15);
        EXPECT_EQ(form.ActiveControl(), b);
        EXPECT_EQ(b->SelLength(), 0);
        EXPECT_EQ(b->CaretPos(), 4);
    }
}

// Only the left button acts: a right or middle press and its release reach
// no handler and move no focus.
TEST_F(FormFixture, OnlyTheLeftButtonActs) {
    a->SetFocus();
    log.clear();
    for (const TMouseButton button : {TMouseButton::mbRight, TMouseButton::mbMiddle})
        for (const int y : {15, 45}) {  // the label, an edit
            form.MouseDown(y == 15 ? 210 : 20, y, button);
            form.MouseUp(y == 15 ? 210 : 20, y, button);
        }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(form.ActiveControl(), a);
}

// A press on the window's own ground, beside every control, ends a press
// whose release was lost: the release after it reaches nothing.
TEST_F(FormFixture, APressOnTheWindowsGroundLeavesNothingPressed) {
    a->SetFocus();
    log.clear();
    form.MouseDown(210, 15);  // the label, released off the window
    form.MouseDown(500, 15);
    form.MouseUp(210, 15);
    EXPECT_EQ(log, std::vector<std::string>{"down Label"});
    EXPECT_EQ(form.ActiveControl(), a);
    EXPECT_TRUE(form.TypingDropped());
}

// A control the form holds (a chooser or question holds the keys) takes
// neither a press nor the focus, from Tab or from code; the window's own
// ground held (nullptr), a press there does not even drop typing.
TEST_F(FormFixture, AHeldControlTakesNeitherAPressNorTheFocus) {
    a->SetFocus();
    form.Held = [this](const TControl* control) { return control == b || control == nullptr; };
    log.clear();
    form.MouseDown(20, 45);
    form.MouseUp(20, 45);
    for (const int x : {500, -1}) {
        form.MouseDown(x, 45);
        form.MouseUp(x, 45);
    }
    EXPECT_FALSE(form.TypingDropped());
    b->SetFocus();
    form.FocusControl(b, TFocusWay::Back);
    EXPECT_EQ(form.ActiveControl(), a);
    EXPECT_TRUE(log.empty());
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), c);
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
        {"from code", TFocusWay::Code, "abcd", 0, 4, false},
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

// A radio button is chosen by its click (a press released on it) or Space
// on it, never by the focus arriving: from code, by Tab or by a press that
// is not released on it.
TEST(RadioButton, ChosenByAPressOrSpaceAndCodeFiresTheClick) {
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
    r2->SetFocus();
    form.MouseDown(5, 35);
    EXPECT_FALSE(r2->Checked());  // focused, not chosen until released on it
    form.MouseUp(5, 35);
    EXPECT_TRUE(r2->Checked());
    EXPECT_FALSE(r1->Checked());
    EXPECT_EQ(clicks2, 1);
    r1->SetFocus();
    EXPECT_FALSE(r1->Checked());
    form.KeyDown(vk::Space);
    EXPECT_TRUE(r1->Checked());
    EXPECT_EQ(clicks1, 2);
}

// Tab and Shift+Tab take a group of radio buttons as one stop: entered at
// its checked button (a group with none at its first, left unchecked) and
// left from whichever of its buttons has the focus; nothing is checked.
TEST(RadioButton, TabEntersAndLeavesAGroupAtItsCheckedButton) {
    TForm form;
    auto* screen = form.Create<TPanel>("Screen");
    screen->SetBounds(0, 0, 400, 300);
    auto* before = form.Create<TEdit>("Before", screen);
    auto* g1 = form.Create<TRadioButton>("G1", screen);
    auto* g2 = form.Create<TRadioButton>("G2", screen);
    auto* g3 = form.Create<TRadioButton>("G3", screen);
    auto* between = form.Create<TEdit>("Between", screen);
    auto* footer = form.Create<TPanel>("Footer", screen);
    auto* f1 = form.Create<TRadioButton>("F1", footer);
    auto* f2 = form.Create<TRadioButton>("F2", footer);
    auto* after = form.Create<TEdit>("After", screen);
    int y = 0;
    for (TControl* c : std::initializer_list<TControl*>{before, g1, g2, g3, between, footer, after})
        c->SetBounds(0, y += 25, 100, 20);
    f1->SetBounds(0, 0, 40, 20);
    f2->SetBounds(50, 0, 40, 20);
    g2->SetChecked(true);
    const auto walk = [&](bool back) {
        std::vector<std::string> names;
        for (int i = 0; i < 5; ++i) {
            form.KeyDown(vk::Tab, {.Shift = back});
            names.push_back(form.ActiveControl()->Name());
        }
        return names;
    };
    before->SetFocus();
    EXPECT_EQ(walk(false), (std::vector<std::string>{"G2", "Between", "F1", "After", "Before"}));
    after->SetFocus();
    EXPECT_EQ(walk(true), (std::vector<std::string>{"F1", "Between", "G2", "Before", "After"}));
    EXPECT_TRUE(g2->Checked());
    EXPECT_FALSE(g1->Checked() || g3->Checked() || f1->Checked() || f2->Checked());
    // From an unchecked button of a group (a press beside it focused it):
    // out of the group, not onto its checked button.
    g3->SetFocus();
    form.KeyDown(vk::Tab);
    EXPECT_EQ(form.ActiveControl(), between);
    g1->SetFocus();
    form.KeyDown(vk::Tab, {.Shift = true});
    EXPECT_EQ(form.ActiveControl(), before);
    EXPECT_TRUE(g2->Checked());
    EXPECT_FALSE(g1->Checked() || g3->Checked());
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
// character that typing refuses: DEL and the C0 controls, every one of them.
TEST_F(EditBytes, TextInOnePieceKeepsNoControlCharacter) {
    std::string controls;
    for (char c = 0x01; c < 0x20; ++c) controls += c;
    controls += '\x7F';
    EXPECT_TRUE(edit->InsertText("a" + controls + "b\x8C\xA9"));
    EXPECT_EQ(edit->Text(), "ab\x8C\xA9");
    EXPECT_FALSE(edit->InsertText(controls));
    EXPECT_EQ(edit->Text(), "ab\x8C\xA9");
}

// Text the program sets shows as the field holds it while the edit rests,
// the caret before it, and bare while it has the focus: no blanks or line
// feeds around it, cut to MaxLength on a whole character, the caret after
// it. A commit's own text stands as stored, focused or not.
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
    EXPECT_EQ(other->CaretPos(), 0);
}

TEST_F(EditBytes, ATruncatedLeadByteIsNotInserted) {
    edit->InsertText("a\x8C");
    EXPECT_EQ(edit->Text(), "a");
}

// Text the program sets in the focused edit puts the caret after it with
// nothing selected, wherever the caret or selection stood: what the keys and
// typing then do starts from there, and typing joins the text at its end.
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
