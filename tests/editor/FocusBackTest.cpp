// What a press or a command does to the field being typed in: the focus
// given back by a chooser or the multi-line check box selects nothing of it;
// under a chooser's or the exit question's lock the kind buttons and the
// customer list's button take no press; a half page moved under the focused
// cell shows its new line bare, with room for what is typed next.
#include "tests/editor/EditorFixture.h"

#include <functional>

#include "masters/categories/HinsyuChoose.h"
#include "ui/Commands.h"

namespace {

class FocusBackTest : public EditorTest {
protected:
    bool Shown(const char* panel) { return Session.Control(panel)->Visible(); }
    bool Checked(const char* radio) { return Session.ControlAs<TRadioButton>(radio)->Checked(); }
};

// The description typed into, its caret moved back into the text; what
// gives the focus back leaves it there, nothing selected.
TEST_F(FocusBackTest, AChooserOrTheCheckBoxGivesTheFieldBackAsItWas) {
    const struct {
        const char* What;
        const char* Field;
        std::function<void()> Do;
    } cases[] = {
        {"the multi-line check box", "Edit_DenpSyousai_02",
         [this] { Click("CheckBox1_DenpyouTateEdit"); }},
        {"the category chooser closed", "Edit_DenpSyousai_02",
         [this] {
             Key(vk::F8);
             Click("Label_HinsyuChange");
             ASSERT_TRUE(HinsyuChoose_Shown());
             Click("Label_Panel_ChooseHinsyu_Close");
             ASSERT_FALSE(HinsyuChoose_Shown());
         }},
        {"the customer chooser closed", "Edit_DenpKokyakuName_1",
         [this] {
             Click("Label_KokyakuListSW");
             ASSERT_TRUE(Shown("Panel_ChooseKokyaku"));
             Click("Label_KokyakuListSW");
             ASSERT_FALSE(Shown("Panel_ChooseKokyaku"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Click(c.Field);
        Edit(c.Field)->SetText("");
        Type("配線器具");
        Key(vk::Left, 2);
        c.Do();
        ASSERT_EQ(Focused(), c.Field);
        EXPECT_EQ(Text(c.Field), "配線器具");
        EXPECT_EQ(Edit(c.Field)->CaretPos(), 4);
        EXPECT_EQ(Edit(c.Field)->SelLength(), 0);
        if (Shown("Panel_SyouhinChoose")) Key(vk::F9);
    }
}

// The kind is no part of a chooser or of the exit question: under their lock
// a kind button is neither checked nor changes the document's kind, and the
// customer list's button opens no chooser over the question. The keys stay
// with what holds the lock.
TEST_F(FocusBackTest, UnderALockTheKindAndTheListTakeNoPress) {
    Click("Edit_DenpKokyakuName_1");
    Type("山田");
    Click("Label_KokyakuListSW");
    ASSERT_TRUE(Shown("Panel_ChooseKokyaku"));
    Click("RadioButton_Seikyuu");
    EXPECT_FALSE(Checked("RadioButton_Seikyuu"));
    EXPECT_TRUE(Checked("RadioButton_Mitumori"));
    EXPECT_EQ(Focused(), "Edit_Panel_ChooseKokyaku_Command");
    Click("Label_KokyakuListSW");  // its own button closes it
    ASSERT_FALSE(Shown("Panel_ChooseKokyaku"));

    // Under the category chooser, opened from the product chooser.
    Click(Syousai(1));
    Key(vk::F8);
    Click("Label_HinsyuChange");
    ASSERT_TRUE(Shown("Panel_ChooseHinsyu"));
    Click("RadioButton_Utiwake");
    EXPECT_FALSE(Checked("RadioButton_Utiwake"));
    Click("Label_KokyakuListSW");
    EXPECT_FALSE(Shown("Panel_ChooseKokyaku"));
    EXPECT_EQ(Focused(), "Edit_Panel_ChooseHinsyu_Command");
    Click("Label_Panel_ChooseHinsyu_Close");
    Key(vk::F9);  // the product chooser closes
    Click("Edit_DenpKokyakuName_1");

    Click("Label_Job_10");
    ASSERT_EQ(Focused(), "Edit_ExeitChoose");
    Click("RadioButton_Irai");
    EXPECT_FALSE(Checked("RadioButton_Irai"));
    Click("Label_KokyakuListSW");
    EXPECT_FALSE(Shown("Panel_ChooseKokyaku"));
    EXPECT_EQ(Focused(), "Edit_ExeitChoose");
    Click("Label_Exit_No");
    EXPECT_EQ(Focused(), "Edit_DenpKokyakuName_1");
    Key(vk::F1);
    const std::string stored = Session.ReadFile("Data\\Denpyou.620").value_or("");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored[0], DenpyouKind_Mitumori);
}

// The half-page buttons keep the focus in its cell, which shows the line
// that came under it bare: what is typed next goes in.
TEST_F(FocusBackTest, AHalfPageUnderTheFocusedCellShowsItBare) {
    SetLineField(2, LineField_Suuryou, "7", true);
    SetLineField(12, LineField_Suuryou, "3", true);
    ShowFrom(0);
    Click(Suuryou(3));
    Click("Label_Denpyou_NextPage");
    EXPECT_EQ(Denpyou_TopLine, 10);
    ASSERT_EQ(Focused(), Suuryou(3));
    EXPECT_EQ(Text(Suuryou(3)), "3");
    Key(vk::End);
    Type("5");
    EXPECT_EQ(Text(Suuryou(3)), "35");
    Key(vk::Return);
    EXPECT_EQ(LineField(12, LineField_Suuryou), "    35");
    Click(Suuryou(3));
    Click("Label_Denpyou_BeforePage");
    ASSERT_EQ(Focused(), Suuryou(3));
    EXPECT_EQ(Text(Suuryou(3)), "7");
}

}  // namespace
