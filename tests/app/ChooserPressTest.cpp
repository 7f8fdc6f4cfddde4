// What a press does while a chooser is open: on the chooser's own ground
// nothing (it stays open, the keys stay where they were, nothing typed after
// it goes anywhere); under a chooser that holds the lock nothing of the
// screen but what the chooser lets act; beside a chooser that holds none
// (the products', the units') the screen's own presses as ever.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/Grid.h"
#include "tests/WindowScene.h"
#include "tools/Headless.h"
#include "ui/Focus.h"

namespace {

using TSteps = std::function<void(THeadlessSession&)>;

// A category named, two products, a unit, a customer of two lines; then the
// editor.
void Data(THeadlessSession& s) {
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.Click("Label_Job_04"));
    ASSERT_TRUE(s.Type("電気"));
    ASSERT_TRUE(s.Key(vk::Return));
    ASSERT_TRUE(s.Click("Label_Job_05"));
    for (const char* name : {"電線", "電球"}) {
        ASSERT_TRUE(s.Key(vk::F9));
        ASSERT_TRUE(s.Type(name));
        ASSERT_TRUE(s.Key(vk::Return));
    }
    ASSERT_TRUE(s.Click("Label_Job_06"));
    ASSERT_TRUE(s.Click("Edit_TanniList_01"));
    ASSERT_TRUE(s.Type("式"));
    ASSERT_TRUE(s.Key(vk::Return));
    ASSERT_TRUE(s.Click("Label_Job_03"));
    ASSERT_TRUE(s.Key(vk::F9));
    ASSERT_TRUE(s.Type("山田"));
    ASSERT_TRUE(s.Key(vk::Return));
    ASSERT_TRUE(s.Type("本店"));
    ASSERT_TRUE(s.Key(vk::Return));
    ASSERT_TRUE(s.Click("Label_Job_01"));
}

TSteps Steps(std::vector<std::string> names) {
    return [names](THeadlessSession& s) {
        for (const std::string& n : names) {
            if (n.rfind("key ", 0) == 0) ASSERT_TRUE(s.Key(n == "key F8" ? vk::F8 : vk::F1)) << n;
            else ASSERT_TRUE(s.Click(n)) << n;
        }
    };
}

// Under a chooser that holds the lock, a press on the screen under it, on a
// field, a check box, a caption, a counter, the document's state, a button,
// or on the chooser's ground, or on the window's margins around the screens,
// changes nothing and the keys stay with the chooser; what it lets act acts.
TEST(ChooserPress, ALockHoldsAllButWhatItsChooserLetsAct) {
    const struct {
        const char* What;
        TSteps Open;
        const char* Keys;  // the control that keeps the keys
        std::vector<const char*> Held;
        std::vector<std::pair<int, int>> HeldAt;
        const char* Live;  // a control that acts under it, and what it then shows
        std::function<bool(THeadlessSession&)> Acted;
    } cases[] = {
        {"the customer chooser", Steps({"Edit_DenpKokyakuName_2", "Label_KokyakuListSW"}),
         "Edit_Panel_ChooseKokyaku_Command",
         {"CheckBox_CompleteDelete", "Label8", "Label_DenpyouRec", "Label_DenpyouKind", "RadioButton_Seikyuu",
          "Edit_DenpSyousai_20", "Label_Denpyou_NextPage", "Label_Job_03"},
         {{300, 545}, {500, 170}, {3, 300}, {1010, 740}},
         "Label_KokyakuListSW",
         [](THeadlessSession& s) { return !s.Control("Panel_ChooseKokyaku")->Visible(); }},
        {"the category chooser over the product chooser", Steps({"Edit_DenpSyousai_02", "key F8", "key F1"}),
         "Edit_Panel_ChooseHinsyu_Command",
         {"Label_Denp_SyoukeiLine", "Label_SyouhinChoose_Close", "CheckBox1_DenpyouTateEdit",
          "CheckBox_CompleteDelete", "Edit_DenpSyousai_05", "Label_Denpyou_NextPage"},
         {{700, 300}, {500, 170}},
         "Label_HinsyuChange",
         [](THeadlessSession& s) { return !s.Control("Panel_ChooseHinsyu")->Visible(); }},
        {"the category chooser over the products", Steps({"Label_Job_05", "Label_Syouhin_Hinsyu_02"}),
         "Edit_Panel_ChooseHinsyu_Command",
         {"Edit_Syouhin_Kana_01", "Label_Syouhin_Zei_01", "Label_Syouhin_No_01", "Label_SyouhinDs",
          "Label_Syouhin_HeadName", "Edit_Syouhin_Name_03"},
         {{390, 300}, {994, 300}},
         "Edit_Syouhin_Name_01",  // the chooser serves the first product
         [](THeadlessSession& s) {
             return s.Control("Panel_ChooseHinsyu")->Visible() &&
                    s.FocusedName() == "Edit_Panel_ChooseHinsyu_Command" && s.TextOf("Label_SyouhinRec") == "1";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        THeadlessSession session;
        Data(session);
        c.Open(session);
        ASSERT_EQ(session.FocusedName(), c.Keys);
        ASSERT_TRUE(Popup_Lock);
        const std::string scene = Window_Scene(*session.Form());
        const auto files = Data_Files(session);
        for (const char* name : c.Held) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(session.Click(name));
            EXPECT_EQ(Window_Scene(*session.Form()), scene);
        }
        for (const auto& [x, y] : c.HeldAt) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            ASSERT_TRUE(session.ClickAt(x, y));
            EXPECT_EQ(session.FocusedName(), c.Keys);
        }
        EXPECT_EQ(Data_Files(session), files);
        ASSERT_TRUE(session.Click(c.Live));
        EXPECT_TRUE(c.Acted(session));
    }
}

// The product and unit choosers hold no lock: the screen's presses act
// beside them (the half page, "複数明細行編集"); a press on a chooser's own
// ground, or on the window's margins around the screens, keeps it open, the
// cell keeping the keys, and types nothing.
TEST(ChooserPress, ThePanelOfAChooserWithoutALockKeepsItsPresses) {
    const struct {
        const char* What;
        TSteps Open;
        const char* Panel;
        const char* Cell;
        std::pair<int, int> Ground;
    } cases[] = {
        {"the product chooser", Steps({"Edit_DenpSyousai_02", "key F8"}), "Panel_SyouhinChoose", "Edit_DenpSyousai_02",
         {150, 450}},
        {"the unit chooser", Steps({"Edit_DenpTanni_02"}), "Panel_Tanni", "Edit_DenpTanni_02", {583, 300}},
    };
    const std::pair<int, int> margins[] = {{3, 300}, {1010, 300}, {500, 760}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        THeadlessSession session;
        Data(session);
        c.Open(session);
        ASSERT_TRUE(session.Control(c.Panel)->Visible());
        ASSERT_EQ(session.FocusedName(), c.Cell);
        EXPECT_FALSE(Popup_Lock);
        const std::string text = *session.TextOf(c.Cell);
        std::vector<std::pair<int, int>> grounds(std::begin(margins), std::end(margins));
        grounds.push_back(c.Ground);
        for (const auto& [x, y] : grounds) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            ASSERT_TRUE(session.ClickAt(x, y));
            ASSERT_TRUE(session.Type("x"));
            EXPECT_TRUE(session.Control(c.Panel)->Visible());
            EXPECT_EQ(session.FocusedName(), c.Cell);
            EXPECT_EQ(*session.TextOf(c.Cell), text);
        }
        ASSERT_TRUE(session.Click("CheckBox1_DenpyouTateEdit"));
        EXPECT_TRUE(session.ControlAs<TCheckBox>("CheckBox1_DenpyouTateEdit")->Checked());
        ASSERT_TRUE(session.Click("Label_Denpyou_NextPage"));
        EXPECT_EQ(Denpyou_TopLine, 10);
    }
}

}  // namespace

namespace {

// Whatever code a press runs, the field it leaves focused shows nothing
// selected, the caret after its text: the menu showing a screen, a row of
// the document list opening a document, a bar label stepping to another, a
// chooser picked or closed.
TEST(PressedCode, LeavesNothingSelected) {
    THeadlessSession session;
    Data(session);
    ASSERT_TRUE(session.Click("Edit_DenpKokyakuName_1"));
    ASSERT_TRUE(session.Type("山田商店"));
    ASSERT_TRUE(session.Key(vk::Return));
    ASSERT_TRUE(session.Key(vk::F1));
    const struct {
        const char* What;
        TSteps Steps;
        const char* Focused;
    } cases[] = {
        {"the menu shows a screen", Steps({"Label_Job_03"}), "Edit_PanelKokyaku_Name_1_01"},
        {"a row of the list opens a document",
         Steps({"Label_Job_02", "Label_SearchExec", "Label_Denpyou_SubList_No_01"}), "Edit_DenpKokyakuName_1"},
        {"a bar label steps to another document", Steps({"Label_Command_01_F8", "Label_Command_01_F7"}),
         "Edit_DenpKokyakuName_1"},
        {"the customer chooser picked", Steps({"Edit_DenpKokyakuName_2", "Label_KokyakuListSW",
                                               "Label_KokyakuChoose_Name_1_01"}),
         "Edit_DenpKokyakuName_2"},
        {"the category chooser closed from another row",
         Steps({"Label_Job_05", "Edit_Syouhin_Name_01", "Label_Syouhin_Hinsyu_02", "Label_Panel_ChooseHinsyu_Close"}),
         "Edit_Syouhin_Name_02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        c.Steps(session);
        ASSERT_EQ(session.FocusedName(), c.Focused);
        const auto* edit = session.ControlAs<TEdit>(c.Focused);
        EXPECT_NE(edit->Text(), "");
        EXPECT_EQ(edit->SelLength(), 0);
        EXPECT_EQ(edit->CaretPos(), static_cast<int>(edit->Text().size()));
    }
}

}  // namespace
