// F1 stores what the screen shows: the field being typed in, its text not
// yet committed by Return, is committed first as its Return commits it
// (without moving on), then the document is stored; the new document shown
// after it holds nothing of that text. Where the store leaves the focus in
// the field, its next focus-out commits again.
#include "tests/editor/EditorFixture.h"
#include "tests/TanniReturnCases.h"

#include <vector>

#include "editor/EditorScreen.h"
#include "store/Jisya.h"
#include "store/Tanni.h"

namespace {

// One thing the user does: a click on a control, text typed (committed
// input-method text), a key.
struct TStep {
    const char* Click = nullptr;
    const char* Type = nullptr;
    Word Key = 0;
};

class StoreShownTest : public EditorTest {
protected:
    void Do(const std::vector<TStep>& steps) {
        for (const TStep& s : steps) {
            if (s.Click) Click(s.Click);
            if (s.Type) Type(s.Type);
            if (s.Key) Key(s.Key);
        }
    }
    // F1 by its key or by the bar's label.
    void F1(bool bar) {
        if (bar) Click("Label_Command_01_F1");
        else Key(vk::F1);
    }
    // Field k of stored document n (1 ...), as the file holds it.
    std::string Stored(int n, int k) {
        const std::string file = Session.ReadFile("Data\\Denpyou.620").value_or("");
        const size_t at = static_cast<size_t>(n - 1) * Denpyou_RecLen + static_cast<size_t>(Denpyou_FieldOffset[k]);
        return at < file.size() ? file.substr(at, static_cast<size_t>(Denpyou_FieldWidth[k])) : "<none>";
    }
    static std::string Trimmed(const std::string& text) {
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    static std::string Blank(int k) { return std::string(static_cast<size_t>(Denpyou_FieldWidth[k]), ' '); }
    bool ChooserShown() { return Session.Control("Panel_Tanni")->Visible(); }
    // The document stored next: a customer typed into customer name 1 (which
    // has the focus) and left by a click, so that only its focus-out stores
    // it, then F1.
    void StoreNext() {
        Type("次");
        Click("Edit_DenpKokyakuName_2");
        Key(vk::F1);
    }
};

// A customer name committed by Return, then the field the case types in.
const std::vector<TStep> Customer = {{.Click = "Edit_DenpKokyakuName_1", .Type = "顧客", .Key = vk::Return}};

std::vector<TStep> Then(std::vector<TStep> steps) {
    steps.insert(steps.begin(), Customer.begin(), Customer.end());
    return steps;
}

struct TStored {
    int Field;
    const char* Text;        // as the store writes it
    const char* Next = "";   // in the document stored next (StoreNext)
};

struct TStoreCase {
    const char* Name;
    std::vector<TStep> Steps;  // F1 follows the last, in the field it leaves focused
    std::vector<TStored> Stored;
};

const TStoreCase Store_Cases[] = {
    {"a header field", Then({{.Click = "Edit_DenpKoujiName_2", .Type = "第二期"}}),
     {{DenpyouField_KoujiName_2, "第二期"}}},
    // The name the store needs: F1 in customer name 1 itself, which keeps
    // the focus into the new document.
    {"customer name 1", {{.Click = "Edit_DenpKokyakuName_1", .Type = "鈴木"}}, {{DenpyouField_KokyakuName_1, "鈴木", "次"}}},
    // A validity year through the era-year step (Reiwa 7).
    {"a date part", Then({{.Click = "Edit_DenpYoukouYear", .Type = "7"}}), {{DenpyouField_YoukouYear, "2025"}}},
    {"a description", Then({{.Click = "Edit_DenpSyousai_03", .Type = "配線工事"}}),
     {{DenpyouField_Line(2, LineField_Syousai), "配線工事"}}},
    // The line's amount and the document's total worked out as Return does.
    {"a quantity",
     Then({{.Click = "Edit_DenpTanka_01", .Type = "500", .Key = vk::Return},
           {.Click = "Edit_DenpSuuryou_01", .Type = "3"}}),
     {{DenpyouField_Line(0, LineField_Suuryou), "     3"},
      {DenpyouField_Line(0, LineField_Kingaku), "      1500"},
      {DenpyouField_Goukei, "      1500"}}},
};

TEST_F(StoreShownTest, F1StoresTheFieldBeingTypedInAndTheNextDocumentNone) {
    int n = 0;
    for (const bool bar : {false, true})
        for (const TStoreCase& c : Store_Cases) {
            SCOPED_TRACE(std::string(c.Name) + (bar ? ", the bar's F1" : ", the F1 key"));
            Do(c.Steps);
            F1(bar);
            ASSERT_EQ(Denpyou_Count, ++n);
            for (const TStored& f : c.Stored) {
                EXPECT_EQ(Stored(n, f.Field), Padded(f.Text, Denpyou_FieldWidth[f.Field])) << f.Field;
                EXPECT_EQ(Field(static_cast<DenpyouField>(f.Field)), Blank(f.Field)) << f.Field;  // the new document
            }
            EXPECT_EQ(Focused(), "Edit_DenpKokyakuName_1");
            // Neither the field's focus-out nor anything later put the text
            // into the document after it.
            StoreNext();
            ASSERT_EQ(Denpyou_Count, ++n);
            for (const TStored& f : c.Stored)
                EXPECT_EQ(Stored(n, f.Field), Padded(f.Next, Denpyou_FieldWidth[f.Field])) << f.Field;
        }
}

// The unit under the unit chooser: F1 stores what the cell's Return would
// (the text typed, the unit chosen by a move of the cursor, or neither: the
// unit the cell showed), which closes the chooser and joins a new unit to
// the list, then the document.
TEST_F(StoreShownTest, F1UnderTheUnitChooserStoresTheUnitItsReturnWould) {
    const int k = DenpyouField_Line(4, LineField_Tanni);
    int n = 0;
    for (const bool bar : {false, true})
        for (const TTanniReturnCase& c : Tanni_ReturnCases()) {
            SCOPED_TRACE(std::string(c.Name) + (bar ? ", the bar's F1" : ", the F1 key"));
            Tanni_TestUnits(Tanni_ReturnUnits);
            Do(Customer);
            SetLineField(4, LineField_Tanni, c.CellUnit);
            ShowFrom(0);
            Focus("Edit_DenpTanni_05");
            ASSERT_TRUE(ChooserShown());
            for (const TTanniStep& step : c.Steps) Tanni_TestStep(Session, step);
            F1(bar);
            ASSERT_EQ(Denpyou_Count, ++n);
            EXPECT_EQ(Stored(n, k), Padded(c.Stored, 6));
            EXPECT_EQ(Tanni_Count, Tanni_ReturnUnits + c.Joined);
            EXPECT_FALSE(ChooserShown());
            EXPECT_EQ(Focused(), "Edit_DenpKokyakuName_1");
            EXPECT_EQ(Field(static_cast<DenpyouField>(k)), Blank(k));
            // The new document came into the cell while it had the focus: bare.
            EXPECT_EQ(Text("Edit_DenpTanni_05"), "");
        }
}

// Without a customer name nothing is stored, the user is told why, and the
// focus stays: the field holds what it showed and shows it bare, nothing
// selected, the caret after it; what is typed next is added to it, stored by
// the next focus-out, and then by F1 with a customer.
TEST_F(StoreShownTest, ARefusedStoreLeavesTheFieldToCommitAgain) {
    Tanni_TestUnits(3);
    const struct {
        const char* Name;
        const char* Cell;
        int Field;
    } cases[] = {
        {"a header field", "Edit_DenpKoujiName_1", DenpyouField_KoujiName_1},
        {"a description", "Edit_DenpSyousai_02", DenpyouField_Line(1, LineField_Syousai)},
        {"a quantity", "Edit_DenpSuuryou_02", DenpyouField_Line(1, LineField_Suuryou)},
        {"a unit under the chooser", "Edit_DenpTanni_02", DenpyouField_Line(1, LineField_Tanni)},
    };
    int n = 0;
    size_t told = 0;
    for (const bool bar : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (bar ? ", the bar's F1" : ", the F1 key"));
            const DenpyouField k = static_cast<DenpyouField>(c.Field);
            Click(c.Cell);
            Type("12");
            F1(bar);
            EXPECT_EQ(Denpyou_Count, n);
            EXPECT_EQ(Focused(), c.Cell);
            EXPECT_FALSE(ChooserShown());
            EXPECT_EQ(Trimmed(Field(k)), "12");
            EXPECT_EQ(Text(c.Cell), "12");
            EXPECT_EQ(Edit(c.Cell)->SelLength(), 0);
            EXPECT_EQ(Edit(c.Cell)->CaretPos(), 2);
            ASSERT_EQ(Session.Messages().size(), ++told);
            EXPECT_EQ(Session.Messages().back(), "顧客名が入力されていないため、保存できません。");
            Type("34");
            Click("Edit_DenpPlace");
            EXPECT_EQ(Trimmed(Field(k)), "1234");
            Click("Edit_DenpKokyakuName_1");
            Type("顧客");
            F1(bar);
            ASSERT_EQ(Denpyou_Count, ++n);
            EXPECT_EQ(Trimmed(Stored(n, k)), "1234");
        }
}

// A year its cell only shows is stored as the year it is, never read back
// from its era year (from 2045 on, Reiwa 27 and above, it would read as
// Heisei): a new document's today, and a stored document's years with the
// focus in their cells or walked through them by Tab.
TEST_F(StoreShownTest, F1StoresAYearItsCellOnlyShowsAsItIs) {
    Session.SetToday({2045, 6, 1, 9, 0, 0});
    Denpyou_ShowNewDocument();
    ASSERT_EQ(Text("Edit_DenpMakeYear"), "27");
    // Heisei 79 typed: 2067, shown in its era.
    Do(Then({{.Click = "Edit_DenpYoukouYear", .Type = "79", .Key = vk::Return}}));
    ASSERT_EQ(Text("Edit_DenpYoukouYear"), "49");
    Key(vk::F1);
    ASSERT_EQ(Denpyou_Count, 1);
    EXPECT_EQ(Stored(1, DenpyouField_MakeYear), "2045");
    EXPECT_EQ(Stored(1, DenpyouField_YoukouYear), "2067");
    for (const char* year : {"Edit_DenpMakeYear", "Edit_DenpYoukouYear"})
        for (const bool tab : {false, true}) {
            SCOPED_TRACE(std::string(year) + (tab ? ", walked through by Tab" : ""));
            Click(Syousai(1));  // the header's bar set again on the way back (F7 on)
            Click("Edit_DenpKokyakuName_1");
            Key(vk::F7);
            ASSERT_EQ(Text("Label_DenpyouRec"), "1");
            Click(year);
            if (tab) Key(vk::Tab);
            Key(vk::F1);
            ASSERT_EQ(Denpyou_Count, 1);
            EXPECT_EQ(Stored(1, DenpyouField_MakeYear), "2045");
            EXPECT_EQ(Stored(1, DenpyouField_YoukouYear), "2067");
        }
}

}  // namespace

// F1 in a field that shows what its line holds commits nothing: a priced line
// whose amount was worked out as it was typed (770: quantity 3, list price
// 333 at 77 %, rounding up) is stored with the amount it shows, not one
// worked out again from a purchase-price cell that was only looked at
// (768); also where the cell was typed into and emptied again.
TEST_F(StoreShownTest, F1LeavesAnUntouchedFieldAndItsLineAsTheyStand) {
    std::strcpy(Jisya_Field[JisyaField_Hasuu], "1");  // rounding up
    const int amount = DenpyouField_Line(0, LineField_Kingaku);
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "typed into and emptied" : "untouched");
        Do(Then({{.Click = "Edit_DenpSuuryou_01", .Type = "3", .Key = vk::Return},
                 {.Key = vk::Return},
                 {.Type = "333", .Key = vk::Return},
                 {.Type = "77", .Key = vk::Return},
                 {.Click = "Edit_DenpSiire_01"}}));
        ASSERT_EQ(Text("Label_DenpSyoukei_01"), "       770");
        if (touched) {
            Type("1");
            Key(vk::Back);
        }
        Key(vk::F1);
        EXPECT_EQ(Stored(Denpyou_Count, amount), "       770");
        EXPECT_EQ(Stored(Denpyou_Count, DenpyouField_Goukei), "       770");
    }
}

// A unit typed into a cell whose chooser is closed (no unit in the list, or
// closed by F9, which took the unit at its cursor) is stored by F1 as by
// Return.
TEST_F(StoreShownTest, F1StoresAUnitTypedWithTheChooserClosed) {
    const int unit = DenpyouField_Line(0, LineField_Tanni);
    for (const int units : {0, 3}) {
        SCOPED_TRACE(units ? "closed by F9" : "no unit listed");
        Tanni_TestUnits(units);
        Do(Then({{.Click = "Edit_DenpTanni_01"}}));
        if (units) {
            ASSERT_TRUE(ChooserShown());
            Key(vk::F9);
            Key(vk::End);
            Key(vk::Back, 3);
        }
        ASSERT_FALSE(ChooserShown());
        Type("巻");
        Key(vk::F1);
        EXPECT_EQ(Stored(Denpyou_Count, unit), Padded("巻", 6));
    }
}
