// A composition ended by the mouse, the wheel or a screen change, whose text
// the input method then commits a second time once the focus has moved on:
// ibus answers the reset that follows the hand-over of its pre-edit with a
// commit of the same text about a millisecond later. The events go to the
// window in that order. The text goes in once, into the field it was typed
// in; nothing reaches the field that has the focus by then, and no file
// changes but the ones the user's own actions write.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "platform/Cp932.h"
#include "platform/qt/Window.h"
#include "tools/Headless.h"

namespace {

// A stored product, the first of the product screen: the field it shows
// first is the one a stray commit would land in.
std::string Product(const char* name) {
    std::string record(300, ' ');
    record.back() = '\n';
    const std::string cp932 = Cp932_FromUtf8(name);
    record.replace(1, cp932.size(), cp932);
    return record;
}

// A stored estimate whose first 20 lines are described: the grid's last
// row can be entered, and the wheel there moves the lines under it.
std::string TwentyLines() {
    std::string record(23000, ' ');
    record.back() = '\n';
    record.replace(0, 11, "1         1");
    record[11] = 'A';  // the customer
    for (int line = 0; line < 20; ++line) {
        const std::string text = "line " + std::to_string(line + 1);
        record.replace(267 + line * 110 + 1, text.size(), text);
    }
    return record;
}

// Every file in Data with its bytes.
std::map<std::string, std::string> DataFiles(const THeadlessSession& s) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(s.HostPath("Data")))
        if (entry.is_regular_file())
            files[entry.path().filename().string()] = s.ReadFile("Data/" + entry.path().filename().string()).value_or("");
    return files;
}

class LateCommitTest : public ::testing::Test {
public:
    void SetUp() override {
        TestApp();
        session = std::make_unique<THeadlessSession>();
        ASSERT_TRUE(session->WriteFile("Data\\Syouhin.620", Product("電線")));
        ASSERT_TRUE(session->WriteFile("Data\\Denpyou.620", TwentyLines()));
        ASSERT_TRUE(session->Start());
        window = std::make_unique<TQtWindow>(*session->Form());
        window->show();
    }
    void TearDown() override {
        window.reset();
        session.reset();
    }

    void Send(QEvent& e) { QCoreApplication::sendEvent(window.get(), &e); }
    void Compose(const char* utf8) {
        QInputMethodEvent e(QString::fromUtf8(utf8), {});
        Send(e);
    }
    void Commit(const char* utf8) {
        QInputMethodEvent e;
        e.setCommitString(QString::fromUtf8(utf8));
        Send(e);
    }
    void Key(int key, const char* text = "") {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        Send(press);
    }
    void Click(const char* name, int dx = 0) {
        const TControl* c = session->Control(name);
        ASSERT_TRUE(c) << name;
        const QPointF at(c->ScreenLeft() + c->Width / 2 + dx, c->ScreenTop() + c->Height / 2);
        const QPointF global = window->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        Send(press);
        Send(release);
    }
    // The grid takes a line every third notch.
    void WheelDown() {
        const QPointF at(200, 300);
        for (int notch = 0; notch < 3; ++notch) {
            QWheelEvent e(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
            Send(e);
        }
    }
    std::string Text(const char* name) { return session->TextOf(name).value_or("<none>"); }

    std::unique_ptr<THeadlessSession> session;
    std::unique_ptr<TQtWindow> window;
};

// A control's text without the blanks a commit pads it with.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

using TStep = std::function<void(LateCommitTest&)>;
struct TShown {
    const char* Control;
    const char* Text;  // UTF-8, blanks around it left out
};
struct TLateCommit {
    const char* Name;
    TStep Before;                 // to the field the text is typed in
    const char* TypedIn;
    const char* Typed;
    TStep End;                    // how the composition ends
    const char* FocusAfter;       // where the focus is when the copy arrives
    const char* Copy;             // what the input method commits once more
    TStep After;                  // the user goes on there
    std::vector<TShown> Shows;    // what the controls show then
    // The files the user's own actions write, each with how often it holds
    // the text then; every other file keeps its bytes.
    std::map<std::string, int> Written;
};

void PrintTo(const TLateCommit& c, std::ostream* os) { *os << c.Name; }

const TStep Nothing = [](LateCommitTest&) {};
const TStep Return = [](LateCommitTest& t) { t.Key(Qt::Key_Return, "\r"); };

const TLateCommit Cases[] = {
    {"ClickOnAnotherHeaderField", Nothing, "Edit_DenpKokyakuName_1", "すずき",
     [](LateCommitTest& t) { t.Click("Edit_DenpPlace"); }, "Edit_DenpPlace", "すずき", Return,
     {{"Edit_DenpKokyakuName_1", "すずき"}, {"Edit_DenpPlace", ""}}, {}},
    // To mend a typo: the caret moved within the field.
    {"ClickInTheSameField", Nothing, "Edit_DenpKokyakuName_1", "かべ",
     [](LateCommitTest& t) { t.Click("Edit_DenpKokyakuName_1", -20); }, "Edit_DenpKokyakuName_1", "かべ", Nothing,
     {{"Edit_DenpKokyakuName_1", "かべ"}}, {}},
    {"WheelInTheDescriptions", [](LateCommitTest& t) { t.Click("Edit_DenpSyousai_01"); }, "Edit_DenpSyousai_01",
     "かべ", [](LateCommitTest& t) { t.WheelDown(); }, "Edit_DenpSyousai_02", "かべ", Nothing,
     {{"Edit_DenpSyousai_01", "かべ"}, {"Edit_DenpSyousai_02", ""}}, {}},
    // At the grid's last row the wheel moves the lines under the cell that
    // keeps the focus: the composition ends before, never in line 21.
    {"WheelUnderTheLastRow",
     [](LateCommitTest& t) {
         t.Key(Qt::Key_F7);
         t.Click("Edit_DenpSyousai_20");
     },
     "Edit_DenpSyousai_20", "かべ", [](LateCommitTest& t) { t.WheelDown(); }, "Edit_DenpSyousai_20", "かべ", Nothing,
     {{"Edit_DenpSyousai_19", "line 20"}, {"Edit_DenpSyousai_20", ""}}, {}},
    // The input method's copy is the converted text here: a quantity cell,
    // with the input method off, takes no composed text at all, and the
    // quantity typed there stays.
    {"ClickOnAQuantityCell", [](LateCommitTest& t) { t.Click("Edit_DenpSyousai_01"); }, "Edit_DenpSyousai_01",
     "かべ", [](LateCommitTest& t) { t.Click("Edit_DenpSuuryou_01"); }, "Edit_DenpSuuryou_01", "壁",
     [](LateCommitTest& t) {
         t.Key(Qt::Key_5, "5");
         t.Key(Qt::Key_Return, "\r");
     },
     {{"Edit_DenpSyousai_01", "かべ"}, {"Edit_DenpSuuryou_01", "5"}}, {}},
    // F1 on the bar stores the document and shows a new one, its customer
    // name focused. The store takes what the screen shows: the text composed
    // into the construction name went into its edit as the bar was pressed,
    // and F1 committed it into the document first.
    {"TheBarsStore",
     [](LateCommitTest& t) {
         t.Commit("やまだ");
         t.Key(Qt::Key_Return, "\r");
         t.Click("Edit_DenpKoujiName_1");
     },
     "Edit_DenpKoujiName_1", "すずき", [](LateCommitTest& t) { t.Click("Label_Command_01_F1"); },
     "Edit_DenpKokyakuName_1", "すずき", Nothing, {{"Edit_DenpKokyakuName_1", ""}, {"Edit_DenpKoujiName_1", ""}},
     {{"Denpyou.620", 1}, {"Jisya.620", 0}}},
    // Typed on the customer screen, then the product screen from the menu:
    // the customer is stored as its cell is left; the product keeps its name.
    {"TheMenuToAnotherScreen", [](LateCommitTest& t) { t.Click("Label_Job_03"); }, "Edit_PanelKokyaku_Name_1_01",
     "きむら", [](LateCommitTest& t) { t.Click("Label_Job_05"); }, "Edit_Syouhin_Name_01", "きむら", Return,
     {{"Edit_PanelKokyaku_Name_1_01", "きむら"}, {"Edit_Syouhin_Name_01", "電線"}}, {{"Kokyaku.620", 1}}},
    // Typed into the editor's header, then the product screen from the menu:
    // the document is left unstored, the product keeps its name.
    {"TheMenuFromTheHeader", Nothing, "Edit_DenpKokyakuName_1", "きむら",
     [](LateCommitTest& t) { t.Click("Label_Job_05"); }, "Edit_Syouhin_Name_01", "きむら", Return,
     {{"Edit_Syouhin_Name_01", "電線"}}, {}},
};

class LateCommitCase : public LateCommitTest, public ::testing::WithParamInterface<TLateCommit> {};

TEST_P(LateCommitCase, GoesInOnceIntoItsOwnField) {
    const TLateCommit& c = GetParam();
    c.Before(*this);
    ASSERT_EQ(session->FocusedName(), c.TypedIn);
    const std::map<std::string, std::string> before = DataFiles(*session);

    Compose(c.Typed);
    c.End(*this);
    ASSERT_EQ(session->FocusedName(), c.FocusAfter);
    Commit(c.Copy);  // the input method's answer to the reset, after the focus moved
    c.After(*this);

    for (const TShown& shown : c.Shows)
        EXPECT_EQ(Trimmed(Text(shown.Control)), Cp932_FromUtf8(shown.Text)) << shown.Control;
    const std::string once = Cp932_FromUtf8(c.Typed);
    for (const auto& [name, bytes] : DataFiles(*session)) {
        const auto was = before.find(name);
        const auto written = c.Written.find(name);
        if (written == c.Written.end()) {
            EXPECT_TRUE(was != before.end() && was->second == bytes) << name;
            continue;
        }
        EXPECT_TRUE(was == before.end() || was->second != bytes) << name;
        int count = 0;
        for (size_t at = bytes.find(once); at != std::string::npos; at = bytes.find(once, at + 1)) ++count;
        EXPECT_EQ(count, written->second) << name;
    }
    EXPECT_FALSE(window->PaintState().composition.Active());
}

INSTANTIATE_TEST_SUITE_P(Ways, LateCommitCase, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TLateCommit>& info) { return info.param.Name; });

// The same text composed and committed anew in the next field goes in: the
// copy is recognised only before a new composition begins.
TEST_F(LateCommitTest, TheSameTextTypedAgainGoesIn) {
    Compose("すずき");
    Click("Edit_DenpKokyakuName_2");
    Compose("すずき");
    Commit("すずき");
    EXPECT_EQ(Trimmed(Text("Edit_DenpKokyakuName_1")), Cp932_FromUtf8("すずき"));
    EXPECT_EQ(Trimmed(Text("Edit_DenpKokyakuName_2")), Cp932_FromUtf8("すずき"));
    // A key in between ends the wait as well: the input method has passed
    // everything of the earlier reset on by then.
    Click("Edit_DenpPlace");
    Compose("かべ");
    Click("Edit_DenpBikou");
    Key(Qt::Key_Right);
    Commit("かべ");
    EXPECT_EQ(Trimmed(Text("Edit_DenpPlace")), Cp932_FromUtf8("かべ"));
    EXPECT_EQ(Trimmed(Text("Edit_DenpBikou")), Cp932_FromUtf8("かべ"));
}

}  // namespace
