// The last document number: written through to the own-company record by
// every store that takes a new number, taken from the last stored document
// where that record has none, and never used up by a store that failed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/FileFault.h"
#include "store/Denpyou.h"
#include "tests/app/ShellFixture.h"

namespace {

const char* const JisyaPath = "Data\\Jisya.620";
constexpr size_t LastNoAt = 231;  // own-company field 13, ten bytes

std::string Number10(int no) {
    std::string s = std::to_string(no);
    return std::string(10 - s.size(), ' ') + s;
}
std::string Document(int no) { return Record(23000, {{0, "1"}, {1, Number10(no)}, {11, "A社"}}); }

class LastNo : public ShellTest {
protected:
    std::string Stored() { return Session.ReadFile(JisyaPath).value_or("").substr(LastNoAt, 10); }
    void TypeCustomer() {
        Session.Type("山田電気");
        Session.Key(vk::Return);
    }
};

TEST_F(LastNo, EveryNewDocumentWritesItsNumberThroughAtOnce) {
    Start();
    EXPECT_EQ(Stored(), "          ");
    for (int no = 1; no <= 2; ++no) {
        TypeCustomer();
        ASSERT_TRUE(Session.Key(vk::F1));
        EXPECT_EQ(Stored(), Number10(no));  // before any exit
    }
    EXPECT_EQ(Caption("Edit_DenpNo"), Number10(3));
    EXPECT_FALSE(Session.FileExists("Data\\Jisya.620.jnl"));
}

// The own company screen shows the number given last whenever it is shown,
// after stores and a copy too; moving down it (Return through every input,
// the number left by Tab and by a press, nothing typed) writes nothing and
// sets no older number going, so the next document takes the next number.
// A number typed and committed by Return is taken, as always.
TEST_F(LastNo, TheOwnCompanyScreenShowsTheNumberGivenLast) {
    Start();
    const auto visit = [&](const char* shown, bool first = false) {
        ASSERT_TRUE(Session.Click("Label_Job_06"));
        EXPECT_EQ(Caption("Edit_Jisya_Denban"), shown);
        // (The first time through, the keep-years and the tax rate take their
        // defaults: what their commits lay into a blank field.)
        const std::string before = Session.ReadFile(JisyaPath).value_or("");
        Session.Key(vk::Return, {}, 40);
        Session.Click("Edit_Jisya_Denban");
        Session.Key(vk::Tab);
        Session.Click("Edit_Jisya_Denban");
        Session.Click("Edit_Jisya_Hozon");
        if (!first) {
            EXPECT_EQ(Session.ReadFile(JisyaPath).value_or(""), before);
        }
        ASSERT_TRUE(Session.Click("Label_Job_01"));
    };
    visit("          ", true);  // a new record: no number yet, shown as it holds it
    for (int no = 1; no <= 2; ++no) {
        TypeCustomer();
        Session.Click("Edit_DenpTanka_01");
        Session.Type("100");
        Session.Key(vk::Return);  // the rate cell proposes 100, stored by F1
        ASSERT_TRUE(Session.Key(vk::F1));
    }
    visit(Number10(2).c_str());
    ASSERT_TRUE(Session.Key(vk::F7));  // the last stored document
    ASSERT_TRUE(Session.Key(vk::F6));  // copied under number 3
    ASSERT_EQ(Denpyou_Count, 3);
    visit(Number10(3).c_str());
    EXPECT_EQ(Caption("Edit_DenpNo"), Number10(4));
    TypeCustomer();
    ASSERT_TRUE(Session.Key(vk::F1));
    EXPECT_EQ(Stored(), Number10(4));
    // Typed and committed by Return: taken.
    ASSERT_TRUE(Session.Click("Label_Job_06"));
    Session.Click("Edit_Jisya_Denban");
    Session.Key(vk::Back);
    Session.Type("10");
    Session.Key(vk::Return);
    EXPECT_EQ(Stored(), Number10(10));
    ASSERT_TRUE(Session.Click("Label_Job_01"));
    EXPECT_EQ(Caption("Edit_DenpNo"), Number10(11));
}

// A blank or unreadable number beside stored documents 3 and 5: the own
// company screen shows the number given last, 5, and passing it (Return
// through it, Tab out of it, a press elsewhere) writes nothing and tells
// nothing: the next document is still 6.
TEST(LastNoAtStart, AFieldWithoutANumberShowsTheLastStoredDocumentsAndPassingItWritesNothing) {
    for (const char* field : {"          ", "       abc", "        -4"}) {
        SCOPED_TRACE(field);
        THeadlessSession session;
        const std::string jisya = Record(1000, {{LastNoAt, field}});
        ASSERT_TRUE(session.WriteFile(JisyaPath, jisya));
        ASSERT_TRUE(session.WriteFile("Data\\Denpyou.620", Document(3) + Document(5)));
        ASSERT_TRUE(session.Start());
        ASSERT_TRUE(session.Click("Label_Job_06"));
        EXPECT_EQ(session.TextOf("Edit_Jisya_Denban"), Number10(5));
        ASSERT_TRUE(session.Click("Edit_Jisya_Hozon"));
        ASSERT_TRUE(session.Key(vk::Return));  // into the number, through it
        ASSERT_TRUE(session.Key(vk::Return));
        ASSERT_TRUE(session.Key(vk::Home));
        ASSERT_TRUE(session.Key(vk::Tab));
        ASSERT_TRUE(session.Click("Edit_Jisya_Denban"));
        ASSERT_TRUE(session.Click("Edit_JisyaName_1"));
        EXPECT_EQ(session.ReadFile(JisyaPath).value_or("").substr(LastNoAt, 10), field);
        EXPECT_TRUE(session.Messages().empty());
        EXPECT_EQ(session.TextOf("Edit_Jisya_Denban"), Number10(5));
        EXPECT_EQ(session.TextOf("Edit_DenpNo"), Number10(6));
    }
}

// Start-up on stored documents 3 and 5 (the last one stored last). A field
// that holds no number as the own-company screen takes one (blanks around
// ASCII or full-width digits, no sign) is damaged and counts as blank.
TEST(LastNoAtStart, AnOwnCompanyRecordWithoutANumberTakesTheLastStoredDocuments) {
    const struct {
        const char* What;
        std::optional<std::string> Jisya;  // nullopt: the file is missing
        bool Documents;
        int Next;
    } cases[] = {
        {"record missing", std::nullopt, true, 6},
        {"number blank", Record(1000), true, 6},
        {"number 0 as typed", Record(1000, {{231, Number10(0)}}), true, 1},
        {"number 7", Record(1000, {{231, Number10(7)}}), true, 8},
        {"record missing, no documents", std::nullopt, false, 1},
        {"a number left-aligned", Record(1000, {{231, "7         "}}), true, 8},
        {"negative", Record(1000, {{231, Number10(-4)}}), true, 6},
        {"negative, no documents", Record(1000, {{231, Number10(-4)}}), false, 1},
        {"a plus sign", Record(1000, {{231, "+7        "}}), true, 6},
        {"letters", Record(1000, {{231, "       abc"}}), true, 6},
        {"digits then letters", Record(1000, {{231, "      12ab"}}), true, 6},
        {"full-width digits", Record(1000, {{231, "    １２３"}}), true, 124},
        {"full-width blanks around", Record(1000, {{231, "　　１２　"}}), true, 13},
        {"a blank between digits", Record(1000, {{231, "     1 2  "}}), true, 6},
        {"a sign alone", Record(1000, {{231, "         -"}}), true, 6},
        {"two minus signs", Record(1000, {{231, "       --7"}}), true, 6},
        {"a plus and a minus sign", Record(1000, {{231, "       +-7"}}), true, 6},
        {"a tab before the digits", Record(1000, {{231, "        \t7"}}), true, 6},
        {"letters, no documents", Record(1000, {{231, "       abc"}}), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        THeadlessSession session;
        if (c.Jisya) {
            ASSERT_TRUE(session.WriteFile(JisyaPath, *c.Jisya));
        }
        if (c.Documents) {
            ASSERT_TRUE(session.WriteFile("Data\\Denpyou.620", Document(3) + Document(5)));
        }
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(session.TextOf("Edit_DenpNo"), Number10(c.Next));
        // Start-up itself writes no number.
        EXPECT_EQ(session.ReadFile(JisyaPath).value_or("").substr(LastNoAt, 10),
                  c.Jisya ? c.Jisya->substr(LastNoAt, 10) : "          ");
    }
}

// The writes of F1 on a new document: 1 and 2 the number's journal and
// field, 3 and 4 the document's journal and record. Whichever fails, the
// user is told which file, the document stays in the editor, and neither
// file holds anything new: the number goes back to what it was.
TEST(LastNoFailed, AStoreThatFailsUsesUpNoNumber) {
    const struct {
        int Nth;
        const char* Message;
    } cases[] = {
        {1, "Jisya.620を保存できませんでした。"},
        {2, "Jisya.620を保存できませんでした。"},
        {3, "Denpyou.620を保存できませんでした。"},
        {4, "Denpyou.620を保存できませんでした。"},
    };
    const std::string jisya = Record(1000, {{231, Number10(2)}});
    const std::string documents = Document(1) + Document(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Nth);
        THeadlessSession session;
        ASSERT_TRUE(session.WriteFile(JisyaPath, jisya));
        ASSERT_TRUE(session.WriteFile("Data\\Denpyou.620", documents));
        ASSERT_TRUE(session.Start());
        session.Type("山田電気");
        session.Key(vk::Return);
        FileFault_Reset();
        FileFault_Plan(TFileOp::Write, c.Nth, 3);
        ASSERT_TRUE(session.Key(vk::F1));
        FileFault_Reset();
        EXPECT_EQ(session.Messages(), std::vector<std::string>{c.Message});
        EXPECT_EQ(session.ReadFile(JisyaPath), jisya);
        EXPECT_EQ(session.ReadFile("Data\\Denpyou.620"), documents);
        EXPECT_FALSE(session.FileExists("Data\\Jisya.620.jnl"));
        EXPECT_FALSE(session.FileExists("Data\\Denpyou.620.jnl"));
        EXPECT_EQ(session.TextOf("Edit_DenpKokyakuName_1"), "山田電気" + std::string(32, ' '));
        EXPECT_EQ(session.TextOf("Edit_DenpNo"), Number10(3));
        EXPECT_EQ(Denpyou_Count, 2);

        // Stored once the files take it, under the same number.
        ASSERT_TRUE(session.Key(vk::F1));
        EXPECT_EQ(session.ReadFile(JisyaPath)->substr(LastNoAt, 10), Number10(3));
        // g++ 12 at -O3 reads this short string's copy as overlapping (-Wrestrict): a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
        EXPECT_EQ(session.ReadFile("Data\\Denpyou.620")->substr(2 * 23000, 11), "1" + Number10(3));
#pragma GCC diagnostic pop
        EXPECT_EQ(session.TextOf("Edit_DenpNo"), Number10(4));
    }
}

}  // namespace
