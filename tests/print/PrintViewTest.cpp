// The print preview filled from the document, the customer file and the
// own-company record; a print that fails at the printer; the settings it
// shows at start-up.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "PrintFixture.h"
#include "editor/DenpSpecialLine.h"
#include "editor/Display.h"
#include "editor/Grid.h"
#include "print/preview/PrintView.h"
#include "store/Str.h"
#include "store/Tanni.h"
#include "ui/Focus.h"

namespace {

class PrintViewTest : public PrintTest {
protected:
    void SetUp() override { WriteCustomers(); }
    // F3 from the editor's first header field, the document set in its
    // fields shown first (leaving a field commits what it shows).
    void Open() {
        Denpyou_ShowHeader();
        Session.Control("Edit_DenpKokyakuName_1")->SetFocus();
        ASSERT_TRUE(Session.Key(vk::F3));
        ASSERT_TRUE(Session.Control("Panel_PrintView")->Visible());
    }
    std::string Caption(const std::string& name) { return Session.TextOf(name).value_or("<none>"); }
    bool Visible(const std::string& name) { return Session.Control(name)->Visible(); }
    // Field field of stored document record, as the file holds it.
    std::string Stored(int record, int field) {
        const auto at = static_cast<std::int64_t>(record - 1) * Denpyou_RecLen + Denpyou_FieldOffset[static_cast<size_t>(field)];
        return Session.ReadFileAt("Data\\Denpyou.620", at, Denpyou_FieldWidth[field]).value_or("<none>");
    }
};

// The address of the customer with the document's names; a name no customer
// has shows no address at all, not the one looked up before.
TEST_F(PrintViewTest, CustomerAddressOnlyOfTheCustomerFound) {
    Start();
    SetField(DenpyouField_KokyakuName_1, "佐藤工務店");
    Open();
    EXPECT_EQ(Caption("Label_Panel_PrintView_KokyakuAddress_1"), Padded("函館市", 20));
    EXPECT_EQ(Caption("Label_Panel_PrintView_KokyakuAddress_2"), Padded("本町2番", 40));
    EXPECT_EQ(Kokyaku_CurRec, 2);

    SetField(DenpyouField_KokyakuName_1, "未登録の顧客");
    Open();
    EXPECT_EQ(Caption("Label_Panel_PrintView_KokyakuAddress_1"), std::string(20, ' '));
    EXPECT_EQ(Caption("Label_Panel_PrintView_KokyakuAddress_2"), std::string(40, ' '));
    EXPECT_EQ(Caption("Label_Panel_PrintView_Kokyaku_2"), Padded("未登録の顧客", 40));
    // The failed lookup leaves the current customer as it was.
    EXPECT_EQ(Kokyaku_CurRec, 2);

    // The own-company setting "do not print the address".
    SetField(DenpyouField_KokyakuName_1, "山田電気");
    SetOwn(JisyaField_KokyakuAddress, "1");
    Open();
    EXPECT_EQ(Caption("Label_Panel_PrintView_KokyakuAddress_1"), "");
    EXPECT_EQ(Kokyaku_CurRec, 1);
}

// Title and representative on one label when they join; the address on one
// line when its two parts fit 56 bytes, else on two; the telephone mask.
TEST_F(PrintViewTest, OwnCompanyBlock) {
    Start();
    SetOwn(JisyaField_Yakusyoku, "代表取締役");
    SetOwn(JisyaField_Daihyousya, "北  一郎");
    SetOwn(JisyaField_Adr_2, "札幌市北区");
    SetOwn(JisyaField_Adr_3, "北7条西5丁目");
    SetOwn(JisyaField_Tel, "011-111-2222");
    Open();
    EXPECT_EQ(Caption("Label_Panel_PrintView_JisyaYakusyoku"), "代表取締役  北  一郎");
    EXPECT_EQ(Session.Control("Label_Panel_PrintView_JisyaYakusyoku")->Width, 283);
    EXPECT_EQ(Caption("Label_Panel_PrintView_JisyaDaihyousya"), "");
    EXPECT_EQ(Caption("Label_Panel_PrintView_Address_1"), "札幌市北区  北7条西5丁目");
    EXPECT_EQ(Caption("Label_Panel_PrintView_Address_2"), "");
    EXPECT_EQ(Caption("Label_Panel_PrintView_Tel"), "TEL 011-111-2222    Fax               ");

    // 20 + 37 bytes: two lines, each field as stored (the join never writes
    // past its 58-byte buffer).
    const std::string city(20, 'c'), street(37, 's');
    SetOwn(JisyaField_Adr_2, city);
    SetOwn(JisyaField_Adr_3, street);
    SetOwn(JisyaField_Yakusyoku, "");
    SetOwn(JisyaField_Daihyousya, "");
    Open();
    EXPECT_EQ(Caption("Label_Panel_PrintView_Address_1"), city);
    EXPECT_EQ(Caption("Label_Panel_PrintView_Address_2"), Padded(street, 40));
    EXPECT_EQ(Session.Control("Label_Panel_PrintView_JisyaYakusyoku")->Width, 80);
}

// Dates in era years: Heisei up to April 2019, Reiwa from May 2019.
TEST_F(PrintViewTest, CreationDateEras) {
    Start();
    SetOwn(JisyaField_BikouPrint, "1");
    const struct {
        const char *year, *month;
        const char *era, *shown;
    } rows[] = {
        {"2019", " 4", "平成", "31"}, {"2019", " 5", "令和", " 1"}, {"2018", "12", "平成", "30"},
        {"2020", " 1", "令和", " 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.year) + row.month);
        SetField(DenpyouField_MakeYear, row.year);
        SetField(DenpyouField_MakeMonth, row.month);
        Open();
        EXPECT_EQ(Caption("Label_Panel_PrintView_MakeWareki"), row.era);
        EXPECT_EQ(Caption("Label_Panel_PrintView_MakeYear"), row.shown);
        EXPECT_EQ(Caption("Label_Panel_PrintView_MakeMonth"), row.month);
    }
}

// The footer setting: remarks, creation date with its box, or neither.
TEST_F(PrintViewTest, FooterModes) {
    Start();
    SetField(DenpyouField_Bikou, "至急");
    const struct {
        const char* mode;
        const char* caption;
        bool remarks, date, underline;
    } rows[] = {
        {" ", "備  考", true, false, true},
        {"1", "作成日", false, true, true},
        {"2", "", false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        SetOwn(JisyaField_BikouPrint, row.mode);
        Open();
        EXPECT_EQ(Caption("Label_PrintView_Makeday_Bikou"), row.caption);
        EXPECT_EQ(Visible("Label_Prn_Bikou"), row.remarks);
        EXPECT_EQ(Visible("Label_Panel_PrintView_MakeYear"), row.date);
        EXPECT_EQ(Visible("CheckBox_MakeDayNotPrint"), row.date);
        EXPECT_EQ(Visible("Shape135"), row.underline);
    }
}

// A job the printer loses when it ends stores nothing: the document, its
// record number, the invoice's issue date and the editor stay as they were,
// and the preview keeps the focus.
TEST_F(PrintViewTest, JobLostAtItsEndStoresNothing) {
    Start();
    CheckKind("RadioButton_Seikyuu");
    SetField(DenpyouField_SeikyuuYear, "2020");
    Describe(3);
    Open();
    Session.RecordingPrinter().FailNextJob(TPrintFault::AtEnd);
    const int curRec = Denpyou_CurRec, focusCode = Focus_Code;
    ASSERT_TRUE(Session.Click("Label_PanelPrintView_F1"));

    ASSERT_NE(Session.RecordingPrinter().LastJob(), nullptr);
    EXPECT_FALSE(Session.RecordingPrinter().LastJob()->Finished);
    EXPECT_EQ(Session.ReadFile("Data\\Denpyou.620").value_or("<none>"), "");
    EXPECT_EQ(Denpyou_CurRec, curRec);
    EXPECT_EQ(Focus_Code, focusCode);
    EXPECT_EQ(std::string(Denpyou_Field[DenpyouField_SeikyuuYear]), "2020");
    EXPECT_EQ(std::string(Denpyou_Field[DenpyouField_KokyakuName_1]), Padded("山田電気", 40));
    EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
    EXPECT_TRUE(Visible("Panel_PrintView"));
}

// F1 on a document with no line to print (none has a description: a line of
// amounts alone, a description after a blank, a user line whose caption is
// blank) says so and prints and stores nothing; a document that prints (a
// special line alone, a described line) is stored and the editor under the
// preview shows a new one. Either way the preview keeps the focus as it had
// it, its keys move through its print date, and nothing typed reaches the
// document under it; its F9 label then gives the focus to the editor's
// field the preview was opened from, or after a print to the new
// document's customer name.
TEST_F(PrintViewTest, F1KeepsTheFocusInThePreviewAndSaysWhenNothingPrints) {
    Start();
    SetOwn(JisyaField_UserSentaku_1, "");
    auto special = [](int button) {
        Denpyou_CurRow = 0;
        Denpyou_SpecialLine(button);
    };
    const struct {
        const char* what;
        std::function<void()> lines;
        bool prints;
    } cases[] = {
        {"no line", [] {}, false},
        {"amounts alone",
         [] {
             SetLine(0, LineField_Suuryou, "3", true);
             SetLine(0, LineField_JitubaiTanka, "1000", true);
             SetLine(0, LineField_Kingaku, "3000", true);
         },
         false},
        {"a description after a blank", [] { SetLine(0, LineField_Syousai, " 配線工事"); }, false},
        {"a user line without a caption", [&] { special(SpecialLine_User_1); }, false},
        {"a subtotal line alone", [&] { special(SpecialLine_Syoukei); }, true},
        {"a described line", [] { Describe(1); }, true},
    };
    const std::string nothing = "印刷する明細がありません。";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Denpyou_ClearRecord();
        SetField(DenpyouField_KokyakuName_1, "山田電気");
        c.lines();
        Denpyou_ShowHeader();
        Denpyou_ShowLines();
        Session.Control("Edit_DenpKokyakuName_2")->SetFocus();
        ASSERT_TRUE(Session.Key(vk::F3));
        auto* year = Session.ControlAs<TEdit>("Edit_PanelPrintView_Year");
        year->SetSel(1, 0);
        const size_t jobs = Session.RecordingPrinter().Jobs().size(), messages = Session.Messages().size();
        const int count = Denpyou_Count;
        ASSERT_TRUE(Session.Click("Label_PanelPrintView_F1"));

        EXPECT_EQ(Session.RecordingPrinter().Jobs().size(), jobs + (c.prints ? 1 : 0));
        EXPECT_EQ(Denpyou_Count, count + (c.prints ? 1 : 0));
        ASSERT_EQ(Session.Messages().size(), messages + (c.prints ? 0 : 1));
        if (!c.prints) {
            EXPECT_EQ(Session.Messages().back(), nothing);
        }
        EXPECT_TRUE(Visible("Panel_PrintView"));
        EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
        EXPECT_EQ(year->SelLength(), 0);
        EXPECT_EQ(year->CaretPos(), 1);
        const std::string name1 = Caption("Edit_DenpKokyakuName_1"), field1 = Denpyou_Field[DenpyouField_KokyakuName_1];
        const std::string stored = Session.ReadFile("Data\\Denpyou.620").value_or("<none>");
        Session.Key(vk::Return);
        EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Month");
        Session.Type("9");
        Session.Key(vk::Home);
        EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
        EXPECT_EQ(Caption("Edit_PanelPrintView_Month"), " 9");
        Session.Key(vk::F1);  // the preview's commands are its labels alone
        EXPECT_EQ(Caption("Edit_DenpKokyakuName_1"), name1);
        EXPECT_EQ(std::string(Denpyou_Field[DenpyouField_KokyakuName_1]), field1);
        EXPECT_EQ(Session.ReadFile("Data\\Denpyou.620").value_or("<none>"), stored);

        ASSERT_TRUE(Session.Click("Label_PanelPrintView_F9"));
        EXPECT_EQ(Session.FocusedName(), c.prints ? "Edit_DenpKokyakuName_1" : "Edit_DenpKokyakuName_2");
    }
}

// A document printed without a customer name is printed, and the store that
// follows says why it stores nothing; the document stays in the editor.
TEST_F(PrintViewTest, APrintWithoutACustomerSaysItIsNotStored) {
    Start();
    Denpyou_ClearRecord();
    Describe(1);
    Denpyou_ShowHeader();
    Denpyou_ShowLines();
    Session.Control("Edit_DenpKokyakuName_2")->SetFocus();
    ASSERT_TRUE(Session.Key(vk::F3));
    const size_t jobs = Session.RecordingPrinter().Jobs().size();
    ASSERT_TRUE(Session.Click("Label_PanelPrintView_F1"));
    EXPECT_EQ(Session.RecordingPrinter().Jobs().size(), jobs + 1);
    EXPECT_EQ(Denpyou_Count, 0);
    ASSERT_EQ(Session.Messages().size(), 1u);
    EXPECT_EQ(Session.Messages().back(), "顧客名が入力されていないため、保存できません。");
    EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
}

// Tab and Shift+Tab go round the preview's own inputs, the no-date box among
// them where it is shown (the creation date as the footer): no control under
// the preview takes the focus.
TEST_F(PrintViewTest, TabGoesRoundThePreviewsInputs) {
    Start();
    const struct {
        const char* footer;
        std::vector<std::string> ring;  // from the year on
    } rows[] = {
        {" ", {"Edit_PanelPrintView_Month", "Edit_PanelPrintView_Day", "Edit_PanelPrintView_Year"}},
        {"1",
         {"Edit_PanelPrintView_Month", "Edit_PanelPrintView_Day", "CheckBox_MakeDayNotPrint",
          "Edit_PanelPrintView_Year"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.footer);
        SetOwn(JisyaField_BikouPrint, row.footer);
        Open();
        ASSERT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
        for (const std::string& next : row.ring) {
            Session.Key(vk::Tab);
            EXPECT_EQ(Session.FocusedName(), next);
        }
        for (auto back = row.ring.rbegin() + 1; back != row.ring.rend(); ++back) {
            Session.Key(vk::Tab, {.Shift = true});
            EXPECT_EQ(Session.FocusedName(), *back);
        }
        Session.Key(vk::Tab, {.Shift = true});
        EXPECT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Year");
        ASSERT_TRUE(Session.Click("Label_PanelPrintView_F9"));
    }
}

// Every F3 command puts the preview's price captions and remarks back to
// their plain state first, also when it only moves the grid's cursor in a
// chooser (the bar's F3 with the unit chooser open) and the preview of an
// estimate request is still filled.
TEST_F(PrintViewTest, F3ResetsThePriceCaptionsWhateverFollows) {
    Start();
    SetField(DenpyouField_Bikou, "至急");
    SetOwn(JisyaField_BikouPrint, " ");
    CheckKind("RadioButton_Irai");
    Describe(6);
    Open();
    EXPECT_EQ(Caption("Label184"), "仕切");
    EXPECT_EQ(Caption("Label185"), "定価");
    ASSERT_TRUE(Visible("Label_Prn_Bikou"));
    ASSERT_TRUE(Session.Click("Label_PanelPrintView_F9"));

    Str_Pad("式", Tanni_List[0], 6, 0);
    Tanni_Count = 1;
    Denpyou_ShowLines();
    ASSERT_TRUE(Session.Click("Edit_DenpTanni_05"));
    ASSERT_TRUE(Visible("Panel_Tanni"));
    const int row = Denpyou_CurRow;
    ASSERT_TRUE(Session.Click("Label_Command_01_F3"));
    EXPECT_EQ(Denpyou_CurRow, row - 1);
    EXPECT_FALSE(Visible("Panel_PrintView"));
    EXPECT_EQ(Caption("Label184"), "単価");
    EXPECT_EQ(Caption("Label185"), "金額");
    EXPECT_FALSE(Visible("Label_Prn_Bikou"));
}

// The print date the preview sets, today's, stands for today's year however
// its year is shown: from 2045 on its era year (Reiwa 27 and above) would
// read as Heisei, 30 years early. Opened, walked to the day by Tab,
// Shift+Tab or Return (committing what it leaves), printed as an invoice
// (from the day, the print's own era stays on the label): the preview shows
// today's era all along, the page prints it and the invoice stores today's
// year; an estimate stores no issue date. A year typed over reads as typed
// years read (28: Heisei 28).
struct TTodayCase {
    const char* What;
    TDateTime Today;
    const char* Typed;  // over the year; nullptr: none
    const char *Year, *Era, *Stored, *Printed;
};
void PrintTo(const TTodayCase& c, std::ostream* os) { *os << c.What; }

class PrintDateTodayTest : public PrintViewTest, public ::testing::WithParamInterface<TTodayCase> {};

TEST_P(PrintDateTodayTest, ShowsPrintsAndStoresTodaysYear) {
    const TTodayCase& c = GetParam();
    Session.SetToday(c.Today);
    Start();
    SetOwn(JisyaField_BikouPrint, " ");  // no no-date box after the day
    const struct {
        const char* what;
        Word key;
        bool shift;
        int count;
        const char* kind = "RadioButton_Seikyuu";
    } walks[] = {{"opened", 0, false, 0},
                 {"Tab to the day", vk::Tab, false, 2},
                 {"Shift+Tab to the day", vk::Tab, true, 1},
                 {"Return to the day", vk::Return, false, 2},
                 {"Tab to the day, an estimate", vk::Tab, false, 2, "RadioButton_Mitumori"}};
    auto yearShown = [&] {
        const std::string text = Caption("Edit_PanelPrintView_Year");
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.what);
        SetField(DenpyouField_KokyakuName_1, "山田電気");
        CheckKind(walk.kind);
        Describe(1);
        Open();
        if (c.Typed) {
            Session.Key(vk::Back, {}, 2);
            Session.Type(c.Typed);
        } else {
            EXPECT_EQ(Caption("Label_PrintView_PrintWareki"), c.Era);
        }
        for (int k = 0; k < walk.count; ++k) {
            Session.Key(walk.key, {.Shift = walk.shift});
            EXPECT_EQ(Caption("Label_PrintView_PrintWareki"), c.Era) << "key " << k + 1;
        }
        ASSERT_EQ(Session.FocusedName(), walk.count ? "Edit_PanelPrintView_Day" : "Edit_PanelPrintView_Year");
        EXPECT_EQ(yearShown(), c.Year);
        const int count = Denpyou_Count;
        ASSERT_TRUE(Session.Click("Label_PanelPrintView_F1"));
        ASSERT_EQ(Denpyou_Count, count + 1);
        EXPECT_EQ(Caption("Label_PrintView_PrintWareki"), c.Era);
        const bool invoice = std::string(walk.kind) == "RadioButton_Seikyuu";
        EXPECT_EQ(Stored(Denpyou_Count, DenpyouField_SeikyuuYear), invoice ? c.Stored : "    ");
        EXPECT_EQ(TextAt(1, 144, 15), c.Printed);
        ASSERT_TRUE(Session.Click("Label_PanelPrintView_F9"));
    }
}

const TTodayCase Today_Cases[] = {
    {"Reiwa27", {2045, 6, 1, 9, 0, 0}, nullptr, "27", "令和", "2045", "令和 27年  6月  1日"},
    {"Reiwa49", {2067, 1, 20, 9, 0, 0}, nullptr, "49", "令和", "2067", "令和 49年  1月 20日"},
    {"Heisei28TypedIn2045", {2045, 6, 1, 9, 0, 0}, "28", "28", "平成", "2016", "平成 28年  6月  1日"},
    {"Reiwa8", {2026, 12, 13, 9, 0, 0}, nullptr, "8", "令和", "2026", "令和  8年 12月 13日"},
};
INSTANTIATE_TEST_SUITE_P(Todays, PrintDateTodayTest, ::testing::ValuesIn(Today_Cases),
                         [](const auto& info) { return std::string(info.param.What); });

// A year typed above 31 counts on from Heisei into Reiwa as it is left (57:
// Heisei 57, 2045, shown as Reiwa 27); the year it stands for is held, so
// the print does not read the 27 shown back as Heisei 27 (2015): the invoice
// stores 2045 and the preview and the page show 令和.
TEST_F(PrintViewTest, AYearCountedOnIntoReiwaIsPrintedAndStoredAsShown) {
    Session.SetToday({2026, 12, 13, 9, 0, 0});
    Start();
    SetOwn(JisyaField_BikouPrint, " ");  // no no-date box after the day
    SetField(DenpyouField_KokyakuName_1, "山田電気");
    CheckKind("RadioButton_Seikyuu");
    Describe(1);
    Open();
    Session.Key(vk::Back, {}, 2);
    Session.Type("57");
    Session.Key(vk::Tab, {}, 2);
    ASSERT_EQ(Session.FocusedName(), "Edit_PanelPrintView_Day");
    EXPECT_EQ(Caption("Edit_PanelPrintView_Year"), "27");
    EXPECT_EQ(Caption("Label_PrintView_PrintWareki"), "令和");
    const int count = Denpyou_Count;
    ASSERT_TRUE(Session.Click("Label_PanelPrintView_F1"));
    ASSERT_EQ(Denpyou_Count, count + 1);
    EXPECT_EQ(Caption("Label_PrintView_PrintWareki"), "令和");
    EXPECT_EQ(Stored(Denpyou_Count, DenpyouField_SeikyuuYear), "2045");
    EXPECT_EQ(TextAt(1, 144, 15), "令和 27年 12月 13日");
}

// Start-up shows the stored margins, captions and no-date box without
// writing the own-company record.
TEST(PrintViewStartTest, ShowsTheStoredSettings) {
    THeadlessSession session;
    std::string jisya(static_cast<size_t>(Jisya_RecLen), ' ');
    jisya.back() = '\n';
    auto put = [&jisya](int field, const std::string& text) {
        int at = 0;
        for (int k = 0; k < field; ++k) at += Jisya_FieldWidth[k];
        jisya.replace(static_cast<size_t>(at), text.size(), text);
    };
    put(JisyaField_TopMargin, "10");
    put(JisyaField_LeftMargin, "-4");
    put(JisyaField_Naiyou, "件名");
    put(JisyaField_DateNoPrint, "1");
    ASSERT_TRUE(session.WriteFile("Data\\Jisya.620", jisya));
    ASSERT_TRUE(session.Start());

    EXPECT_EQ(Print_TopMargin, 10);
    EXPECT_EQ(Print_LeftMargin, -4);
    for (const char* screen : {"Denpyou", "DenpyouList"}) {
        EXPECT_EQ(session.TextOf(std::string("Edit_Panel_") + screen + "_TopMargine"), "10");
        EXPECT_EQ(session.TextOf(std::string("Edit_Panel_") + screen + "_LeftMargine"), "-4");
    }
    EXPECT_EQ(session.TextOf("Label_Panel_PrintView_Naiyou"), "件名    ");
    EXPECT_TRUE(session.ControlAs<TCheckBox>("CheckBox_MakeDayNotPrint")->Checked());
    EXPECT_EQ(session.ReadFile("Data\\Jisya.620"), jisya);
}

}  // namespace
