// The customer screen: its page and focus-in, the commit into the cell's own
// row, the delete, paging and the move to the empty row.
#include <filesystem>
#include <fstream>
#include <vector>

#include "ui/Focus.h"
#include "tests/masters/KokyakuFixture.h"

namespace {

constexpr int Name_1 = KokyakuColumn_Name_1, Name_2 = KokyakuColumn_Name_2, Kana = KokyakuColumn_Kana,
              Banti = KokyakuColumn_Banti, Tel = KokyakuColumn_Tel;

using KokyakuPage = KokyakuTest;

TEST_F(KokyakuPage, CellsTakeTheFocusUpToTheEmptyRow) {
    StartWith(3);
    EXPECT_EQ(Focused(), Cell(Name_1, 0));
    EXPECT_EQ(Text(NumberLabel(0)), "   1");
    EXPECT_EQ(Text(NumberLabel(3)), "    ");
    EXPECT_EQ(Text(Cell(Name_2, 1)), Kokyaku_Padded("支店2", 40));  // shown as stored
    EXPECT_EQ(Text(Cell(Name_1, 0)), "顧客1");                     // trimmed while focused
    EXPECT_EQ(Focus_Code, 7010);
    EXPECT_EQ(Text("Label_KokyakuDs"), "3");

    // A move within the row leaves the record label; the two name lines
    // share one frame, the four address cells another.
    Key(vk::Down);
    EXPECT_EQ(Focused(), Cell(Name_2, 0));
    TShape* names = Kokyaku_CellFrame(Name_2, 0);
    EXPECT_EQ(names->Pen.Color, clRed);
    EXPECT_EQ(names->Pen.Width, 2);

    // Into the empty row: numbered plainly, the record label follows.
    Focus(Banti, 3);
    EXPECT_EQ(Focus_Code, 7380);
    EXPECT_EQ(Text(NumberLabel(3)), "4");
    EXPECT_EQ(Text("Label_KokyakuRec"), "4");
    EXPECT_EQ(names->Pen.Width, 1);
    EXPECT_EQ(Kokyaku_CellFrame(KokyakuColumn_Zip, 3)->Pen.Color, clRed);

    // A cell below it passes the focus on to the empty row; the cell left
    // committed into its own customer only, and nothing else is stored.
    const std::string before = File();
    Focus(Kana, 1);
    Type("ｱ");
    Click(Cell(Name_1, 6));
    EXPECT_EQ(Focused(), Cell(Name_1, 3));
    EXPECT_EQ(Kokyaku_Row, 3);
    EXPECT_EQ(Text("Label_KokyakuRec"), "4");
    std::string expected = before;
    expected.replace(Kokyaku_RecLen + 81, 10, Kokyaku_Padded(Kokyaku_TestKana(2) + "ｱ", 10));
    EXPECT_TRUE(Kokyaku_SameBytes(File(), expected));
    EXPECT_EQ(Kokyaku_Count, 3);
}

// The frames drawn red: one, the focused cell's.
std::vector<std::string> RedFrames() {
    std::vector<std::string> red;
    for (int r = 0; r < Kokyaku_Rows; ++r)
        for (int c = 0; c < KokyakuColumn_Count; ++c)
            if (const TShape* frame = Kokyaku_CellFrame(c, r);
                frame->Pen.Color == clRed && (red.empty() || red.back() != frame->Name()))
                red.push_back(frame->Name());
    return red;
}

// A press on any cell of a row below the empty row gives the focus to the
// empty row's cell of its column, entered as from another row, the caret
// after its (blank) text: what is typed there is what Return commits there,
// and customer 1's name, focused with its whole text selected as the screen
// opened, stays as it was. Every column, every row below the empty row of
// three customers, rows 1 to 9 of an empty file.
TEST(KokyakuBelowTheEmptyRow, APressGoesToTheEmptyRowsCellOfItsColumn) {
    for (const int customers : {3, 0})
        for (int column = 0; column < KokyakuColumn_Count; ++column) {
            const int emptyRow = customers, row = customers + 1 + column;
            SCOPED_TRACE(TKokyakuRun::Cell(column, row));
            TKokyakuRun run;
            run.StartWith(customers);
            ASSERT_EQ(run.Focused(), TKokyakuRun::Cell(Name_1, 0));
            const std::string before = run.File();
            run.Click(TKokyakuRun::Cell(column, row));

            const std::string cell = TKokyakuRun::Cell(column, emptyRow), number = std::to_string(customers + 1);
            EXPECT_EQ(run.Focused(), cell);
            EXPECT_EQ(Kokyaku_Row, emptyRow);
            EXPECT_EQ(Focus_Code, Kokyaku_CellCode(column, emptyRow));
            EXPECT_EQ(run.Text(TKokyakuRun::NumberLabel(emptyRow)), number);
            EXPECT_EQ(run.Text("Label_KokyakuRec"), number);
            EXPECT_EQ(RedFrames(), std::vector<std::string>{Kokyaku_CellFrame(column, emptyRow)->Name()});
            const auto* edit = run.Session.ControlAs<TEdit>(cell);
            EXPECT_EQ(edit->Text(), "");
            EXPECT_EQ(edit->SelLength(), 0);

            run.Type("新");
            run.Key(vk::Return);
            EXPECT_EQ(run.Text(cell), Kokyaku_Padded("新", Kokyaku_CellWidth(column)));
            // Only a first name makes a customer of the row.
            EXPECT_TRUE(Kokyaku_SameBytes(run.File(), column == Name_1 ? before + Kokyaku_NameRecord("新") : before));
        }
}

// What the empty row's cell holds already (typed, not yet stored) stays,
// the caret after it, so that typing goes on from there.
TEST_F(KokyakuPage, APressBelowTheEmptyRowKeepsWhatItsCellHolds) {
    StartWith(3);
    Focus(Kana, 3);
    Type("ﾔﾏﾀﾞ");
    Focus(Tel, 0);
    Click(Cell(Kana, 7));
    ASSERT_EQ(Focused(), Cell(Kana, 3));
    const auto* edit = Session.ControlAs<TEdit>(Cell(Kana, 3));
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->CaretPos(), 4);
    Type("ｻﾝ");
    EXPECT_EQ(Text(Cell(Kana, 3)), "ﾔﾏﾀﾞｻﾝ");
}

// Where the focus may not go to the empty row, a press below it is refused:
// the cursor and the labels stay and nothing is stored. Under the exit
// question, which keeps the lock and the keys with its catcher ("いいえ" then
// gives the cell back), and on a page whose top lies past the last customer,
// which has no empty row: the focus goes back to the cell that had it.
TEST(KokyakuBelowTheEmptyRow, RefusedUnderTheLockAndWithoutAnEmptyRow) {
    const struct {
        const char* What;
        bool Question;
        int Top;
    } cases[] = {
        {"the exit question open", true, 0},
        {"the page's top past the customers", false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TKokyakuRun run;
        run.StartWith(3, false);
        run.Type("山田工務店");  // a document being typed: the exit asks
        run.Click("Label_Job_03");
        run.Focus(Kana, 1);
        if (c.Question) {
            run.Click("Label_Job_10");
            ASSERT_EQ(run.Focused(), "Edit_ExeitChoose");
        }
        if (c.Top) TKokyakuRun::ShowFrom(c.Top);
        const std::string left = TKokyakuRun::Cell(Kana, 1);
        const std::string before = run.File();
        for (const int column : {Name_1, Kana, Tel}) {
            run.Click(TKokyakuRun::Cell(column, 8));
            // The question keeps the keys with its catcher.
            EXPECT_EQ(run.Focused(), c.Question ? "Edit_ExeitChoose" : left);
            EXPECT_EQ(Kokyaku_Row, 1);
            EXPECT_EQ(run.Text("Label_KokyakuRec"), "2");
            EXPECT_EQ(run.Text(TKokyakuRun::NumberLabel(3)), "    ");
            EXPECT_EQ(RedFrames(), std::vector<std::string>{});
        }
        if (c.Question) {
            EXPECT_TRUE(Popup_Lock);
            run.Click("Label_Exit_No");
            EXPECT_EQ(run.Focused(), left);
        }
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), before));
    }
}

// The empty row's customer comes into being with every cell of its row as
// it shows: what was typed before the first name is stored with it, each
// field left-aligned in its width, whether the name is committed by Return
// or by leaving it.
TEST(KokyakuNewCustomer, HoldsEveryCellTypedBeforeItsName) {
    for (const bool byReturn : {true, false}) {
        SCOPED_TRACE(byReturn ? "Return" : "left");
        TKokyakuRun run;
        run.StartWith(3);
        run.TypeBesideTheName(3);
        ASSERT_TRUE(Kokyaku_SameBytes(run.File(), Kokyaku_TestFile(1, 3)));  // no name yet: nothing
        run.Focus(Name_1, 3);
        run.Type("山田電気");
        if (byReturn) run.Key(vk::Return);
        else run.Focus(Tel, 0);
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), Kokyaku_TestFile(1, 3) + Kokyaku_TypedRecord("山田電気")));
        EXPECT_EQ(Kokyaku_Count, 4);
        EXPECT_EQ(run.Text("Label_KokyakuDs"), "4");
        // Each later commit on the row writes its field in place.
        run.Focus(Kana, 3);
        run.Key(vk::End);
        run.Type("ｻﾝ");
        run.Key(vk::Return);
        std::string expected = Kokyaku_TestFile(1, 3) + Kokyaku_TypedRecord("山田電気");
        expected.replace(3 * Kokyaku_RecLen + 81, 10, Kokyaku_Padded("ﾔﾏﾀﾞｻﾝ", 10));
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), expected));
    }
}

// A click where a row's name or address box shows on one of its lines goes
// to that line's input of that very row: what is typed there is what Return
// stores. Between the lines, or in the box's margin, it belongs to nothing:
// the typing goes nowhere, and customer 1's name, focused with its text
// selected as the screen opened, stays as it was.
TEST(KokyakuFrameClick, GoesToTheLineOfItsOwnRowAndBetweenTheLinesToNothing) {
    constexpr int Nothing = -1;
    const struct {
        const char* Box;
        int Row;
        int X, Y;  // in the box: its lines at 2 and 20, 14 high
        int Column;         // Nothing: the press belongs to nothing
        const char* Typed;
        int Customer;       // whose field Return stores; 4 is appended
        const char* Field;  // as stored, before its blanks
    } cases[] = {
        {"Shape_PanelKokyaku_Name_", 3, 100, 14, Name_1, "新しい顧客", 4, "新しい顧客"},
        {"Shape_PanelKokyaku_Name_", 1, 100, 21, Name_2, "本店", 2, "支店2本店"},
        {"Shape_PanelKokyaku_Address_", 2, 212, 10, KokyakuColumn_City, "港区", 3, "港区"},
        {"Shape_PanelKokyaku_Address_", 1, 212, 25, Banti, "1-2-3", 2, "1-2-3"},
        {"Shape_PanelKokyaku_Name_", 1, 100, 17, Nothing, "本店", 0, ""},
        {"Shape_PanelKokyaku_Address_", 2, 212, 18, Nothing, "港区", 0, ""},
        {"Shape_PanelKokyaku_Address_", 1, 212, 35, Nothing, "1-2-3", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        TKokyakuRun run;
        run.StartWith(3);
        ASSERT_EQ(run.Focused(), TKokyakuRun::Cell(Name_1, 0));
        const std::string before = run.File();
        const TControl* box = run.Session.Control(Ui_RowName(c.Box, c.Row + 1));
        ASSERT_NE(box, nullptr);
        const int x = box->ScreenLeft() + c.X, y = box->ScreenTop() + c.Y;
        run.Session.Form()->MouseDown(x, y);
        run.Session.Form()->MouseUp(x, y);
        EXPECT_EQ(run.Focused(),
                  c.Column == Nothing ? TKokyakuRun::Cell(Name_1, 0) : TKokyakuRun::Cell(c.Column, c.Row));
        run.Type(c.Typed);
        run.Key(vk::Return);
        std::string expected = before;
        if (c.Column != Nothing) {
            if (c.Customer > 3) expected += std::string(Kokyaku_RecLen - 1, ' ') + '\n';
            const int field = Kokyaku_Cell(c.Column).Field, width = Kokyaku_FieldWidth[field];
            expected.replace(static_cast<size_t>((c.Customer - 1) * Kokyaku_RecLen + Kokyaku_FieldOffset[field]),
                             static_cast<size_t>(width), Kokyaku_Padded(c.Field, width));
        }
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), expected));
    }
}

// F8 and F7 (PageDown, PageUp) with 13 customers or more; the cell keeps the
// focus and shows the customer now in its row, typing not committed is lost
// and typing afresh goes into the cell.
TEST(KokyakuPaging, PagesByThirteenUpToTheLastPage) {
    struct TCase {
        int Customers;
        std::vector<std::pair<Word, int>> Presses;  // key, then the page top
    };
    const TCase cases[] = {
        {40, {{vk::F8, 13}, {vk::PageDown, 26}, {vk::F8, 28}, {vk::F8, 28},
              {vk::F7, 15}, {vk::PageUp, 2}, {vk::F7, 0}, {vk::F7, 0}}},
        {14, {{vk::F8, 2}, {vk::F8, 2}, {vk::F7, 0}}},
        {13, {{vk::F8, 0}, {vk::F7, 0}}},
        {5, {{vk::PageDown, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Customers);
        TKokyakuRun run;
        run.StartWith(c.Customers);
        const std::string stored = run.File();
        run.Focus(Kana, 3);
        run.Type("ﾀﾞﾚ");
        bool moved = false;
        for (const auto& [key, top] : c.Presses) {
            run.Key(key);
            moved = moved || Kokyaku_Top != 0;
            EXPECT_EQ(Kokyaku_Top, top);
            EXPECT_EQ(run.Focused(), run.Cell(Kana, 3));
            EXPECT_EQ(run.Text("Label_KokyakuRec"), std::to_string(top + 4));
        }
        // After a repaint the focused cell shows the reading of the customer
        // in its row (the typing is gone) bare, as its focus-in shows it, so
        // that typing goes into it; without one the typing is still there.
        std::string expected = stored;
        if (moved) {
            const int shown = Kokyaku_Top + 4;
            EXPECT_EQ(run.Text(run.Cell(Kana, 3)), Kokyaku_TestKana(shown));
            run.Key(vk::End);  // the reading shown anew has the caret at its start
            run.Type("ﾃ");
            expected.replace(static_cast<size_t>(shown - 1) * Kokyaku_RecLen + 81, 10,
                             Kokyaku_Padded(Kokyaku_TestKana(shown) + "ﾃ", 10));
        } else {
            expected.replace(3 * Kokyaku_RecLen + 81, 10, Kokyaku_Padded(Kokyaku_TestKana(4) + "ﾀﾞﾚ", 10));
        }
        run.Key(vk::Down);
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), expected));
    }
}

TEST_F(KokyakuPage, TheLastPageEndsWithTheEmptyRow) {
    StartWith(40);
    Key(vk::F8, 3);
    EXPECT_EQ(Text(NumberLabel(0)), "  29");
    EXPECT_EQ(Text(NumberLabel(11)), "  40");
    EXPECT_EQ(Text(NumberLabel(12)), "    ");
    EXPECT_EQ(Text(Cell(Name_2, 11)), Kokyaku_Padded("支店40", 40));
    EXPECT_EQ(Text(Cell(Name_2, 12)), std::string(40, ' '));
}

// F9: the cursor on the empty row, numbered; with 13 customers or more the
// page ends with it.
TEST(KokyakuGotoNewRow, PutsTheCursorOnTheEmptyRow) {
    struct TCase {
        int Customers, Top, Row;
    };
    for (const TCase& c : {TCase{0, 0, 0}, TCase{12, 0, 12}, TCase{13, 1, 12}, TCase{40, 28, 12}}) {
        SCOPED_TRACE(c.Customers);
        TKokyakuRun run;
        run.StartWith(c.Customers);
        run.Focus(Tel, 0);
        run.Key(vk::F9);
        EXPECT_EQ(Kokyaku_Top, c.Top);
        EXPECT_EQ(Kokyaku_Row, c.Row);
        EXPECT_EQ(run.Focused(), run.Cell(Name_1, c.Row));
        const std::string next = std::to_string(c.Customers + 1);
        EXPECT_EQ(run.Text("Label_KokyakuRec"), next);
        EXPECT_EQ(run.Text(run.NumberLabel(c.Row)), next);
        if (c.Customers > 0) {
            EXPECT_TRUE(Kokyaku_SameBytes(run.File(), Kokyaku_TestFile(1, c.Customers)));
        }
    }
}

// After deletions on a later page fewer than 13 customers remain below a
// page top above 0: F9 goes back to the first page, whose row 12 is the
// empty row.
TEST_F(KokyakuPage, GotoNewRowWithTwelveAfterDeletionsOnALaterPage) {
    StartWith(14);
    Key(vk::F8);
    ASSERT_EQ(Kokyaku_Top, 2);
    Key(vk::F4, 2);  // customers 3 and 4, from row 0
    ASSERT_EQ(Kokyaku_Count, 12);
    ASSERT_EQ(Kokyaku_Top, 2);
    Key(vk::F9);
    EXPECT_EQ(Kokyaku_Top, 0);
    EXPECT_EQ(Kokyaku_Row, 12);
    EXPECT_EQ(Focused(), Cell(Name_1, 12));
    EXPECT_EQ(Text("Label_KokyakuRec"), "13");
    EXPECT_EQ(Text(NumberLabel(12)), "13");
    EXPECT_EQ(Text(NumberLabel(0)), "   1");
    Type("新規");
    Key(vk::Return);
    EXPECT_EQ(Kokyaku_Count, 13);
    EXPECT_EQ(File().substr(12 * Kokyaku_RecLen + 1, 4), "新規");
}

// Shown again after deletions left the page top beyond the last page: the
// last page, repainted before its first cell takes the focus.
TEST_F(KokyakuPage, ShowingTheScreenBringsThePageBackToTheCustomers) {
    StartWith(20);
    Key(vk::F8);
    ASSERT_EQ(Kokyaku_Top, 8);
    Key(vk::F4, 5);  // customers 9 ... 13
    Click("Label_Job_01");
    Click("Label_Job_03");
    EXPECT_EQ(Kokyaku_Top, 3);
    EXPECT_EQ(Focused(), Cell(Name_1, 0));
    EXPECT_EQ(Text(Cell(Name_1, 0)), "顧客4");
    EXPECT_EQ(Text(NumberLabel(11)), "  15");
    EXPECT_EQ(Text("Label_KokyakuRec"), "4");
}

// Deleting: the file keeps the others in order, the scratch copy equals it,
// and the cursor stays on a customer (or row 0 of an empty file). The cell
// that had the focus commits into its own row, so no customer's field
// changes on the way.
TEST(KokyakuDelete, RemovesTheCustomerAtTheCursor) {
    struct TCase {
        const char* What;
        int Customers;
        int Column, Row;         // the focused cell, before F4
        std::string Kept;        // the customers left, by number
        int Top, CursorRow;      // afterwards
    };
    const TCase cases[] = {
        {"in the middle", 5, Kana, 2, "1245", 0, 2},
        {"the last, from its telephone", 5, Tel, 4, "1234", 0, 3},
        {"the last, from its first name", 5, Name_1, 4, "1234", 0, 3},
        {"the only one", 1, Banti, 0, "", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TKokyakuRun run;
        run.StartWith(c.Customers);
        run.Focus(c.Column, c.Row);
        run.Type("ｳｿ");  // not committed: the repaint replaces it
        run.Key(vk::F4);
        std::string kept;
        for (char no : c.Kept) kept += Kokyaku_TestRecord(no - '0');
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), kept));
        EXPECT_TRUE(Kokyaku_SameBytes(run.File("Data\\Kokyaku.del"), kept));
        EXPECT_FALSE(run.Session.FileExists("Data\\Kokyaku.620.new"));
        EXPECT_EQ(Kokyaku_Top, c.Top);
        EXPECT_EQ(Kokyaku_Row, c.CursorRow);
        EXPECT_EQ(run.Focused(), run.Cell(Name_1, c.CursorRow));
        EXPECT_EQ(run.Text("Label_KokyakuDs"), std::to_string(c.Kept.size()));
        EXPECT_EQ(run.Text("Label_KokyakuRec"), std::to_string(c.CursorRow + 1));
        EXPECT_EQ(run.Text(run.Cell(Name_2, c.Row)),
                  c.Row < static_cast<int>(c.Kept.size()) ? Kokyaku_Padded(Kokyaku_TestName2(c.Kept[c.Row] - '0'), 40)
                                                          : std::string(40, ' '));
        run.Key(vk::Down);
        EXPECT_TRUE(Kokyaku_SameBytes(run.File(), kept));
    }
}

// The last customer in row 0 of a later page: the page moves back by one,
// the new last customer in row 0 and the empty row in row 1.
TEST_F(KokyakuPage, DeletingTheLastCustomerInRowZeroMovesThePageBack) {
    StartWith(14);
    Key(vk::F8);
    Key(vk::F4, 11);  // customers 3 ... 13; customer 14 is now in row 0, the last
    ASSERT_EQ(Kokyaku_Count, 3);
    ASSERT_EQ(Text(Cell(Name_1, 0)), "顧客14");
    Key(vk::F4);
    EXPECT_TRUE(Kokyaku_SameBytes(File(), Kokyaku_TestRecord(1) + Kokyaku_TestRecord(2)));
    EXPECT_EQ(Kokyaku_Top, 1);
    EXPECT_EQ(Kokyaku_Row, 0);
    EXPECT_EQ(Focused(), Cell(Name_1, 0));
    EXPECT_EQ(Text(Cell(Name_1, 0)), "顧客2");
    EXPECT_EQ(Text(NumberLabel(0)), "   2");
    EXPECT_EQ(Text(NumberLabel(1)), "    ");
    EXPECT_EQ(Text("Label_KokyakuRec"), "2");
}

// F4 on the empty row deletes nothing; the cursor moves up, and a name typed
// there commits on leaving and becomes a customer.
TEST_F(KokyakuPage, DeleteOnTheEmptyRowMovesUp) {
    StartWith(3);
    Focus(Name_1, 3);
    Key(vk::F4);
    EXPECT_TRUE(Kokyaku_SameBytes(File(), Kokyaku_TestFile(1, 3)));
    EXPECT_EQ(Focused(), Cell(Name_1, 2));
    Focus(Name_1, 3);
    Type("新規");
    Key(vk::F4);
    EXPECT_EQ(Focused(), Cell(Name_1, 2));
    EXPECT_EQ(Kokyaku_Count, 4);
    EXPECT_EQ(Text("Label_KokyakuDs"), "4");
    EXPECT_TRUE(Kokyaku_SameBytes(File().substr(3 * Kokyaku_RecLen),
                                  " 新規" + std::string(Kokyaku_RecLen - 6, ' ') + "\n"));
}

// Customer numbers of five digits show whole, the font made smaller to fit.
TEST_F(KokyakuPage, FiveDigitNumbersShowWhole) {
    // 9988 customers nobody looks at (a hole in the file), then the last 12.
    const std::string path = Session.HostPath("Data\\Kokyaku.620");
    {
        std::ofstream f(path, std::ios::binary);
    }
    std::filesystem::resize_file(path, 9988LL * Kokyaku_RecLen);
    {
        std::ofstream f(path, std::ios::binary | std::ios::app);
        const std::string last = Kokyaku_TestFile(9989, 10000);
        f.write(last.data(), static_cast<std::streamsize>(last.size()));
    }
    ASSERT_TRUE(Session.Start());
    Click("Label_Job_03");
    Key(vk::F9);
    ASSERT_EQ(Kokyaku_Top, 9988);
    EXPECT_EQ(Text(NumberLabel(10)), "9999");
    EXPECT_EQ(Text(NumberLabel(11)), "10000");
    EXPECT_EQ(Text(Cell(Name_2, 11)), Kokyaku_Padded("支店10000", 40));
    EXPECT_EQ(Text(NumberLabel(12)), "10001");
    EXPECT_EQ(Text("Label_KokyakuRec"), "10001");
    EXPECT_EQ(Text("Label_KokyakuDs"), "10000");
    for (const std::string& name :
         {NumberLabel(10), NumberLabel(11), NumberLabel(12), std::string("Label_KokyakuRec")}) {
        auto* label = Session.ControlAs<TLabel>(name);
        const int digits = static_cast<int>(label->Caption.size());
        EXPECT_LE(-label->Font.Height * digits, 2 * label->Width) << name;  // half-width digits
        EXPECT_GE(-label->Font.Height, 14) << name;
    }
    EXPECT_EQ(Session.ControlAs<TLabel>(NumberLabel(10))->Font.Height, -15);
}

}  // namespace
