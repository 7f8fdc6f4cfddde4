// Moving through a document changes nothing: a field left as it holds its
// value writes nothing and works out nothing again, whatever key or press
// leaves it, so a stored document walked through and stored again is the
// same bytes, and a line keeps the amount it was worked out to until the
// user changes one of its values.
#include "tests/editor/EditorFixture.h"

#include <functional>
#include <vector>

#include "store/Jisya.h"
#include "store/Tanni.h"

namespace {

class PassThroughTest : public EditorTest {
public:
    // The input the walks and ways below use.
    using EditorTest::Click;
    using EditorTest::Key;
    void PressTotal() {
        ASSERT_TRUE(Session.Press("Label_Goukei"));
        ASSERT_TRUE(Session.Release("Label_Goukei"));
    }

protected:
    void SetUp() override {
        EditorTest::SetUp();
        Tanni_TestUnits(3);
    }
    static void Jisya(JisyaField k, const char* text) { Str_Pad(text, Jisya_Field[k], Jisya_FieldWidth[k], 1); }
    std::string DocumentFile() { return Session.ReadFile("Data\\Denpyou.620").value_or(""); }
    // A value typed into a cell of a row and committed by Return: the cell
    // pressed and emptied unless the keys brought the focus there (its text
    // selected).
    void Put(const char* prefix, int row, const char* text) {
        if (Focused() != Row(prefix, row) || Edit(Row(prefix, row))->SelLength() == 0) {
            Click(Row(prefix, row));
            Key(vk::Back, 10);
        }
        Type(text);
        Key(vk::Return);
    }
    // F1, then the document just stored opened again: the n-th stored.
    void StoreAndOpen(int n) {
        Key(vk::F1);
        ASSERT_EQ(Denpyou_Count, n);
        Click("Edit_DenpKokyakuName_1");
        Key(vk::F7);
    }
    void Tanni_TestUnits(int n) {
        for (int i = 0; i < n; ++i) Str_Pad(std::string("U").append(std::to_string(i)).c_str(), Tanni_List[i], 6, 0);
        Tanni_Count = n;
    }
};

// Where two images of the document file first differ: the record and field,
// with both texts ("" when they are the same).
std::string FirstDifference(const std::string& now, const std::string& was) {
    if (now.size() != was.size()) return "size " + std::to_string(now.size()) + " for " + std::to_string(was.size());
    for (size_t at = 0; at < now.size(); ++at) {
        if (now[at] == was[at]) continue;
        const size_t record = at / Denpyou_RecLen, in = at % Denpyou_RecLen;
        int k = 0;
        while (k + 1 < Denpyou_FieldCount && static_cast<size_t>(Denpyou_FieldOffset[k + 1]) <= in) ++k;
        const size_t from = record * Denpyou_RecLen + static_cast<size_t>(Denpyou_FieldOffset[k]);
        const auto width = static_cast<size_t>(Denpyou_FieldWidth[k]);
        return "record " + std::to_string(record + 1) + " field " + std::to_string(k) + ": \"" +
               now.substr(from, width) + "\" for \"" + was.substr(from, width) + "\"";
    }
    return "";
}

// Every column of the grid's rows, in its order across a row.
const char* const Cells[] = {"Edit_DenpSyousai_", "Edit_DenpSuuryou_",    "Edit_DenpTanni_",
                             "Edit_DenpTanka_",   "Edit_DenpTankaRitu_",  "Edit_DenpSiire_",
                             "Edit_DenpSiireRitu_", "Edit_DenpJitubaiTanka_"};
const char* const HeaderEdits[] = {"Edit_DenpKokyakuName_1", "Edit_DenpKokyakuName_2", "Edit_DenpKoujiName_1",
                                   "Edit_DenpKoujiName_2",   "Edit_DenpPlace",         "Edit_DenpBikou",
                                   "Edit_DenpMakeYear",      "Edit_DenpMakeMonth",     "Edit_DenpMakeDay",
                                   "Edit_DenpYoukouYear",    "Edit_DenpYoukouMonth",   "Edit_DenpYoukouDay"};

// A stored document of every kind of line, typed as a user types it (rounding
// up, 10 %, tax and adjustment lines one set): decimals, a price from the
// purchase side, an actual price typed over its default (blue), a discount,
// a subtotal, tax, total and grand total, two customer names, a validity
// date and a creation date of an earlier era (2014), which the era-year step
// would turn into a later one were the year's cell committed.
struct TWalk {
    const char* Name;
    std::function<void(PassThroughTest&)> Run;
};

TEST_F(PassThroughTest, WalkingAStoredDocumentChangesNoStoredByte) {
    Jisya(JisyaField_Hasuu, "1");
    Jisya(JisyaField_Syouhizei, "10");
    Jisya(JisyaField_ZeiTanni, "1");
    // Each header field typed and left by Return, in its order.
    Click("Edit_DenpKokyakuName_1");
    for (const char* text : {"山田工務店", "営業部", "店舗改装"}) {
        Type(text);
        Key(vk::Return);
    }
    Click("Edit_DenpYoukouYear");
    for (const char* text : {"7", "12", "31"}) {
        Type(text);
        Key(vk::Return);
    }
    const struct {
        const char* Cell;
        int Row;
        const char* Text;
    } typed[] = {
        {"Edit_DenpSyousai_", 1, "配線工事"}, {"Edit_DenpSuuryou_", 1, "2.5"}, {"Edit_DenpTanni_", 1, "式"},
        {"Edit_DenpTanka_", 1, "1000"},       {"Edit_DenpTankaRitu_", 1, "85"}, {"Edit_DenpSuuryou_", 2, "3"},
        {"Edit_DenpTanka_", 2, "333"},        {"Edit_DenpTankaRitu_", 2, "77"}, {"Edit_DenpSuuryou_", 3, "1"},
        {"Edit_DenpSiire_", 3, "800"},        {"Edit_DenpSiireRitu_", 3, "125"}, {"Edit_DenpSuuryou_", 4, "2"},
        {"Edit_DenpTanka_", 4, "1000"},       {"Edit_DenpTankaRitu_", 4, "100"},
    };
    for (const auto& t : typed) Put(t.Cell, t.Row, t.Text);
    Click(Row("Edit_DenpJitubaiTanka_", 4));
    Key(vk::Back, 9);
    Type("900");
    Key(vk::Return);
    const struct {
        int Row;
        const char* Button;
    } specials[] = {{5, "Label_Denp_SyoukeiLine"},
                    {6, "Label_Denp_ZeiLine"},
                    {7, "Label_Denp_CyouseiiLine"},
                    {8, "Label_Denp_GoukeiLine"},
                    {9, "Label_Denp_SouGoukei"}};
    for (const auto& s : specials) {
        Click(Syousai(s.Row));
        Key(vk::F8);  // the product chooser, with the special lines' buttons
        Click(s.Button);
    }
    Put("Edit_DenpJitubaiTanka_", 7, "-500");
    ASSERT_EQ(LineField(1, LineField_Kingaku), "       770");
    ASSERT_EQ(LineField(6, LineField_Kingaku), "      -500");
    for (const auto& [line, kind] : {std::pair{4, "3"}, {5, "1"}, {7, "4"}, {8, "6"}})
        ASSERT_EQ(LineField(line, LineField_Kind), kind) << line;
    std::memcpy(Denpyou_Field[DenpyouField_MakeYear], "2014", 4);
    Click("Edit_DenpKokyakuName_1");
    Key(vk::F1);
    ASSERT_EQ(Denpyou_Count, 1);
    // The header's bar set again now that a document is stored (F7 on).
    Click(Syousai(1));
    const std::string stored = DocumentFile();
    const std::string units(&Tanni_List[0][0], sizeof Tanni_List);

    const TWalk walks[] = {
        {"a press on every cell",
         [](PassThroughTest& t) {
             for (const char* edit : HeaderEdits) t.Click(edit);
             for (int row = 1; row <= Denpyou_GridRows; ++row)
                 for (const char* cell : Cells) t.Click(Row(cell, row));
         }},
        {"Tab", [](PassThroughTest& t) { t.Key(vk::Tab, 400); }},
        {"Down in each column, then Up",
         [](PassThroughTest& t) {
             for (const char* cell : Cells) {
                 t.Click(Row(cell, 1));
                 t.Key(vk::Down, 25);
                 t.Key(vk::Up, 25);
             }
         }},
        {"Return", [](PassThroughTest& t) { t.Key(vk::Return, 250); }},
    };
    for (const TWalk& walk : walks) {
        SCOPED_TRACE(walk.Name);
        Click("Edit_DenpKokyakuName_1");
        Key(vk::F7);  // the stored document
        ASSERT_EQ(Text("Label_DenpyouRec"), "1");
        walk.Run(*this);
        ASSERT_EQ(Text("Label_DenpyouRec"), "1");
        PressTotal();
        EXPECT_EQ(Text("Label_SeikyuuGoukei"), Field(DenpyouField_Goukei));
        Key(vk::F1);
        EXPECT_EQ(Session.Messages().size(), 0u);
        EXPECT_EQ(FirstDifference(DocumentFile(), stored), "");
        EXPECT_EQ(std::string(&Tanni_List[0][0], sizeof Tanni_List), units);
    }
}

// A line of 333 at 77 %, quantity 3, is worked out to 769, 770 or 769 by
// the rounding; its actual price is stored whole (256), from which a second
// calculation would give 768. However the user leaves the line or presses
// the total, the line keeps the amount it was worked out to; a value the
// user changes works it out again.
TEST_F(PassThroughTest, ALineKeepsItsAmountUnderEachRounding) {
    const struct {
        const char* Mode;
        const char* Amount;
    } modes[] = {{" ", "       769"}, {"1", "       770"}, {"2", "       769"}};
    const struct {
        const char* Way;
        std::function<void(PassThroughTest&)> Do;
    } ways[] = {
        {"a press on another field", [](PassThroughTest& t) { t.Click("Edit_DenpKoujiName_1"); }},
        {"Tab", [](PassThroughTest& t) { t.Key(vk::Tab); }},
        {"Down", [](PassThroughTest& t) { t.Key(vk::Down); }},
        {"Return through the rest of the line",
         [](PassThroughTest& t) { t.Key(vk::Return, 3); }},
        {"Home back along the line", [](PassThroughTest& t) { t.Key(vk::Home, 4); }},
        {"a half page", [](PassThroughTest& t) { t.Key(vk::PageDown); }},
        {"the total label", [](PassThroughTest& t) { t.PressTotal(); }},
        {"through the actual price",
         [](PassThroughTest& t) {
             t.Click(Row("Edit_DenpJitubaiTanka_", 1));
             t.Click(Row("Edit_DenpSuuryou_", 1));
         }},
        {"F1", [](PassThroughTest& t) { t.Key(vk::F1); }},
    };
    for (const auto& m : modes)
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string("mode '") + m.Mode + "', " + w.Way);
            Jisya(JisyaField_Hasuu, m.Mode);
            Click("Edit_DenpKokyakuName_1");
            Type("顧客");
            Put("Edit_DenpSuuryou_", 1, "3");
            Put("Edit_DenpTanka_", 1, "333");
            Put("Edit_DenpTankaRitu_", 1, "77");
            ASSERT_EQ(Focused(), "Edit_DenpSiire_01");
            ASSERT_EQ(Text("Label_DenpSyoukei_01"), m.Amount);
            const int count = Denpyou_Count;
            w.Do(*this);
            if (Denpyou_Count > count) {  // stored by F1
                Click("Edit_DenpKokyakuName_1");
                Key(vk::F7);
            }
            EXPECT_EQ(LineField(0, LineField_Kingaku), m.Amount);
            EXPECT_EQ(Field(DenpyouField_Goukei), m.Amount);
            EXPECT_EQ(Text("Label_SeikyuuGoukei"), m.Amount);
            // A value changed: worked out again, from the whole actual price.
            ShowFrom(0);
            Put("Edit_DenpSuuryou_", 1, "4");
            EXPECT_EQ(LineField(0, LineField_Kingaku), "      1024");
            Click("Edit_DenpKokyakuName_1");
            Key(vk::F1);  // stored: a new document for the next case
        }
}

// F1 stores the line as shown: a cell typed into, left and come back to
// without typing; a rate cell showing the 100 it proposes for a priced line.
TEST_F(PassThroughTest, F1StoresTheLineAsShown) {
    Click("Edit_DenpKokyakuName_1");
    Type("顧客");
    Put("Edit_DenpTanka_", 1, "1200");  // on to the rate, which proposes 100
    ASSERT_EQ(Focused(), "Edit_DenpTankaRitu_01");
    ASSERT_EQ(Text("Edit_DenpTankaRitu_01"), "100");
    Click(Row("Edit_DenpSuuryou_", 1));
    Type("2");
    Click("Edit_DenpKoujiName_1");
    Click(Row("Edit_DenpSuuryou_", 1));
    StoreAndOpen(1);
    EXPECT_EQ(LineField(0, LineField_Suuryou), "     2");
    EXPECT_EQ(LineField(0, LineField_TankaRitu), "100");
    EXPECT_EQ(LineField(0, LineField_Kingaku), "      2400");
    // The rate's 100 on a new line, with the focus in its cell at F1.
    Key(vk::F1);  // stored again: a new document
    Click("Edit_DenpKokyakuName_1");
    Type("顧客");
    Put("Edit_DenpTanka_", 1, "500");
    ASSERT_EQ(Text("Edit_DenpTankaRitu_01"), "100");
    StoreAndOpen(2);
    EXPECT_EQ(LineField(0, LineField_TankaRitu), "100");
    EXPECT_EQ(LineField(0, LineField_Kingaku), "       500");
    EXPECT_EQ(Field(DenpyouField_Goukei), "       500");
}

}  // namespace
