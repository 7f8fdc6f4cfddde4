// A document not stored yet takes the tax rate and the rounding in force when
// the editor is shown again: set on the own company screen meanwhile, its tax
// line and total are worked out again. A stored document keeps its amounts.
#include "tests/editor/EditorFixture.h"

#include <functional>

#include "store/Jisya.h"

namespace {

class CalcSettingsTest : public EditorTest {
protected:
    // A setting changed on the own company screen (a radio button chosen by
    // the press itself), and the editor shown again.
    void Setting(const char* input, const char* text) {
        Click("Label_Job_06");
        Click(input);
        if (text) {
            Key(vk::Back, 2);
            Type(text);
            Key(vk::Return);
        }
        Click("Label_Job_01");
    }
};

TEST_F(CalcSettingsTest, ANewDocumentFollowsTheTaxRateAndTheRoundingSetSince) {
    Str_Pad("10", Jisya_Field[JisyaField_Syouhizei], 2, 1);
    Click("Edit_DenpKokyakuName_1");
    Type("顧客");
    Click(Row("Edit_DenpTanka_", 1));
    Type("1001");
    Key(vk::Return);
    Key(vk::Return);  // the rate's 100, committed
    Click(Syousai(2));
    Key(vk::F8);  // the product chooser, with the special lines' buttons
    Click("Label_Denp_ZeiLine");
    ASSERT_EQ(LineField(0, LineField_Kingaku), "      1001");
    ASSERT_EQ(LineField(1, LineField_Kind), "1");
    ASSERT_EQ(LineField(1, LineField_Kingaku), "       100");
    ASSERT_EQ(Field(DenpyouField_Goukei), "      1101");

    const struct {
        const char* What;
        const char* Input;
        const char* Text;  // nullptr: the input is a radio button, chosen by the press
        const char* Tax;
        const char* Total;
    } changes[] = {
        {"the rate to 5 %", "Edit_Syouhizei", "5", "        50", "      1051"},
        {"rounding up", "RadioButton_Jisya_Kiriage", nullptr, "        51", "      1052"},
        {"rounding down", "RadioButton_Jisya_Kirisute", nullptr, "        50", "      1051"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.What);
        Setting(c.Input, c.Text);
        EXPECT_EQ(LineField(1, LineField_Kingaku), c.Tax);
        EXPECT_EQ(Text("Label_DenpSyoukei_02"), c.Tax);
        EXPECT_EQ(Field(DenpyouField_Goukei), c.Total);
        EXPECT_EQ(Text("Label_SeikyuuGoukei"), c.Total);
        EXPECT_EQ(LineField(0, LineField_Kingaku), "      1001");  // the item line as it was
    }
    // Stored as shown; opened again after the rate changed, it keeps its tax.
    Click("Edit_DenpKokyakuName_1");
    Key(vk::F1);
    ASSERT_EQ(Denpyou_Count, 1);
    Click(Syousai(1));  // the header's bar set again now that a document is stored
    Click("Edit_DenpKokyakuName_1");
    Key(vk::F7);
    ASSERT_EQ(Text("Label_DenpyouRec"), "1");
    Setting("Edit_Syouhizei", "8");
    EXPECT_EQ(LineField(1, LineField_Kingaku), "        50");
    EXPECT_EQ(Field(DenpyouField_Goukei), "      1051");
}

}  // namespace
