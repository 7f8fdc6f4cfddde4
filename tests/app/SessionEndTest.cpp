// The desktop session ending with the program open, as the window's backend
// brings it (platform/Session.h): what the exit writes back of what lives in
// memory is written, and nothing else of the exit runs unless the user
// answers the exit's question; the program folder's lock is let go. While
// memory does not hold Data (a restore's set not finished), nothing.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Exit.h"
#include "platform/Application.h"
#include "platform/Cp932.h"
#include "platform/FileFault.h"
#include "platform/Session.h"
#include "tests/FaultSteps.h"
#include "tests/RestoreRemovals.h"
#include "tests/app/ShellFixture.h"
#include "tools/Headless.h"

namespace {

std::string Category(const char* name, const char* kana, int no) {
    char number[12];
    std::snprintf(number, sizeof number, "%3d", no);
    return Record(100, {{1, name}, {41, kana}, {51, number}});
}
// Two categories out of their readings' order, and the 98 free ones.
std::string UnsortedCategories() {
    std::string file = Category("Beta", "B", 1) + Category("Alpha", "A", 2);
    for (int no = 3; no <= 100; ++no) file += Category("", "", no);
    return file;
}
// A deleted document before a kept one: the purge would leave the second.
const std::string KeptDocument = Record(23000, {{0, "1         2"}, {11, "B"}});
const std::string Documents = Record(23000, {{0, "0         1"}, {11, "A"}}) + KeptDocument;

// The work of a day held in memory: a unit typed on the own-company screen,
// a category added, the purge at exit ticked.
class SessionEndSave : public ::testing::Test {
protected:
    std::unique_ptr<THeadlessSession> session;

    void StartWithChanges() {
        session.reset();
        session = std::make_unique<THeadlessSession>();
        ASSERT_TRUE(session->WriteFile("Data\\Hinsyu.620", UnsortedCategories()));
        ASSERT_TRUE(session->WriteFile("Data\\Denpyou.620", Documents));
        ASSERT_TRUE(session->Start());
        ASSERT_TRUE(session->Click("Label_Job_06") && session->Click("Edit_TanniList_01") && session->Type("箱") &&
                    session->Key(vk::Return));
        ASSERT_TRUE(session->Click("Label_Job_04") && session->Click("Label_Command_01_F9") &&
                    session->Type("配線") && session->Key(vk::Return));
        ASSERT_TRUE(session->Click("Label_Job_01") && session->Click("CheckBox_CompleteDelete"));
    }
    // The editor holds a document being typed.
    void TypeACustomer() {
        ASSERT_TRUE(session->Click("Edit_DenpKokyakuName_1") && session->Type("山田") && session->Key(vk::Return));
    }
    std::string File(const char* path) { return session->ReadFile(path).value_or("<missing>"); }
    bool Asking() { return session->Control("Panel_ExitChoose")->Visible(); }
    // What the session's end was to write is in the files, and no more.
    void ExpectTheMemoryWrittenAlone() {
        EXPECT_EQ(File("Data\\Tanni.620").substr(0, 10), "箱       \n");
        const std::string categories = File("Data\\Hinsyu.620");
        EXPECT_EQ(categories.substr(0, 5), " Beta");  // not sorted
        EXPECT_EQ(categories.substr(200, 5), " 配線");
        EXPECT_EQ(File("Data\\Denpyou.620"), Documents);  // not purged
    }
    // Whether another process could take the program folder now.
    bool LockFree() {
        const int fd = open(session->HostPath("Data\\Kidou.lck").c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
        close(fd);
        return free;
    }
};

TEST_F(SessionEndSave, TheEndWritesWhatLivesInMemoryAndLetsTheFolderGo) {
    StartWithChanges();
    ASSERT_FALSE(LockFree());
    Session_End();
    ExpectTheMemoryWrittenAlone();
    EXPECT_TRUE(LockFree());
    EXPECT_FALSE(session->Exited());  // the backend ends the process
    EXPECT_TRUE(session->Messages().empty());
}

// The session manager asks before the end. Typed work in the editor gets the
// exit's question where the user may be asked: "いいえ" refuses the end and
// writes nothing; "は　い" is the exit itself, sorts and purge included.
// Where the user may not be asked the work is left as "は　い" leaves it and
// only what lives in memory is written; so it is without typed work, and then
// the session manager is not even asked for the user's attention.
TEST_F(SessionEndSave, TheSessionManagersAskingGetsTheExitsQuestionForTypedWork) {
    const struct {
        const char* Name;
        bool Typed, MayAsk;
        std::vector<Word> Answer;  // keys in the question; none: it is never shown
        bool Ends, Written, Exited;
    } cases[] = {
        {"typed work, the answer いいえ", true, true, {vk::Return}, false, false, false},
        {"typed work, the answer は　い", true, true, {vk::Left, vk::Return}, false, true, true},
        {"typed work, nobody to ask", true, false, {}, true, true, false},
        {"nothing typed", false, true, {}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StartWithChanges();
        if (c.Typed) TypeACustomer();
        const std::string tanni = File("Data\\Tanni.620");
        bool asked = false, waited = false;
        const bool ends = Session_Commit(
            [&] {
                asked = true;
                return c.MayAsk;
            },
            [&](const std::function<bool()>& open) {
                waited = true;
                EXPECT_TRUE(open());
                for (Word key : c.Answer) session->Key(key);
                EXPECT_FALSE(open());
            });
        EXPECT_EQ(ends, c.Ends);
        EXPECT_EQ(asked, c.Typed);
        EXPECT_EQ(waited, !c.Answer.empty());
        EXPECT_EQ(session->Exited(), c.Exited);
        EXPECT_FALSE(Asking());
        if (!c.Written) {
            EXPECT_EQ(File("Data\\Tanni.620"), tanni);
            EXPECT_EQ(session->FocusedName(), "Edit_DenpKokyakuName_2");
        } else if (c.Exited) {
            EXPECT_EQ(File("Data\\Hinsyu.620").substr(0, 6), " Alpha");  // the exit's sort
            EXPECT_EQ(File("Data\\Denpyou.620"), KeptDocument);            // and its purge
        } else {
            ExpectTheMemoryWrittenAlone();
        }
    }
}

// Each write of the end failing in turn: the user is told on the standard
// error (no box: the display may be gone), every file is whole, old or new,
// and the folder is let go all the same.
TEST_F(SessionEndSave, AWriteThatFailsIsToldOnTheStandardErrorAndTheFolderIsLetGo) {
    std::vector<std::string> boxes;
    std::string said;
    int tellings = 0;
    FaultSteps_Each(
        [&](const std::function<void()>& arm) {
            StartWithChanges();
            Application_SetMessageHandler(nullptr);  // the backend's box, as in the program
            Application_Install({nullptr, nullptr, [&](const std::string& m) { boxes.push_back(m); }});
            ::testing::internal::CaptureStderr();
            arm();
            Session_End();
            said = ::testing::internal::GetCapturedStderr();
            Application_Install({});
        },
        [&] {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(LockFree());
            // A write that failed on the way to a file may still have found
            // another (in place, journaled): what was not written is told.
            const std::string units = File("Data\\Tanni.620");
            const bool unitsWritten = units.size() == 1000 && units.substr(0, 10) == "箱       \n";
            EXPECT_TRUE(unitsWritten || units == "         \n");
            const std::string categories = File("Data\\Hinsyu.620");
            const bool categoriesWritten = categories.size() == 10000 && categories.substr(200, 5) == " 配線";
            EXPECT_TRUE(categoriesWritten || categories == UnsortedCategories());
            const bool told = said.find(Cp932_ToUtf8("を保存できませんでした。")) != std::string::npos;
            EXPECT_TRUE(told || (unitsWritten && categoriesWritten)) << said;
            if (told) ++tellings;
        });
    EXPECT_GT(tellings, 3);
}

// A restore whose set in Data cannot be finished at once: the removal of
// its old files fails in the set and again in the recovery after it, so the
// screens do not read Data again and the user is told its files; the
// session ends while that box is open (or the exit is asked for there).
// Data then holds the restored files, the units, categories and own company
// from the copies, and nothing of memory from before the restore (the unit,
// the category, the last number 2) is written over them. The next start
// finishes the set: the ten documents restored, the next number 11.
// The removals that fail: tests/RestoreRemovals.h.

TEST(SessionEndDuringARestore, NothingOfMemoryIsWrittenOverTheRestoredFiles) {
    const auto number = [](int no) {
        std::string n = std::to_string(no);
        return std::string(10 - n.size(), ' ') + n;
    };
    std::string tenDocuments;
    for (int no = 1; no <= 10; ++no) tenDocuments += Record(23000, {{0, "0"}, {1, number(no)}, {11, "C"}});
    const auto stickAt = [](THeadlessSession& s) {
        std::string usb = s.Folder() + "usb";
        std::filesystem::create_directory(usb);
        usb.resize(255, ' ');
        return s.WriteFile("Data\\BackupFolder.500", usb);
    };
    // The copies: ten documents, no unit, no category.
    THeadlessSession saved;
    ASSERT_TRUE(saved.WriteFile("Data\\Denpyou.620", tenDocuments) && stickAt(saved) && saved.Start());
    ASSERT_TRUE(saved.Click("Label_Job_07") && saved.Click("Label_Panel_BackUp_F1"));
    ASSERT_EQ(saved.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
    const std::optional<std::string> units = saved.ReadFile("Data\\Tanni.620");

    // The session manager's save request: nothing to ask about, even with a
    // document being typed, since nothing would be written.
    const auto commit = [] {
        bool asked = false;
        EXPECT_TRUE(Session_Commit(
            [&] {
                asked = true;
                return true;
            },
            [](const std::function<bool()>&) {}));
        EXPECT_FALSE(asked);
    };
    const struct {
        const char* Name;
        bool Typed;  // a customer typed into the editor's document first
        std::function<void()> End;
    } cases[] = {
        {"the session ends (SIGTERM, SIGHUP, the display gone, the session manager's quit)", false,
         [] { Session_End(); }},
        {"the session manager's save request", false, commit},
        {"the session manager's save request, a document being typed", true, commit},
        {"the exit", false, [] { App_Exit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        THeadlessSession session;
        ASSERT_TRUE(session.WriteFile("Data\\Hinsyu.620", UnsortedCategories()));
        ASSERT_TRUE(session.WriteFile("Data\\Denpyou.620", Documents) && stickAt(session));
        std::filesystem::copy(saved.Folder() + "usb", session.Folder() + "usb");
        ASSERT_TRUE(session.Start());
        if (c.Typed) {
            ASSERT_TRUE(session.Click("Edit_DenpKokyakuName_1") && session.Type("山田") && session.Key(vk::Return));
        }
        ASSERT_TRUE(session.Click("Label_Job_06") && session.Click("Edit_TanniList_01") && session.Type("箱") &&
                    session.Key(vk::Return));
        ASSERT_TRUE(session.Click("Label_Job_04") && session.Click("Label_Command_01_F9") &&
                    session.Type("配線") && session.Key(vk::Return));
        ASSERT_TRUE(session.Click("Label_Job_07") && session.Click("Labe_ToPC_FromUSB"));
        std::vector<std::string> boxes;
        Application_SetMessageHandler([&](const std::string& m) {
            boxes.push_back(m);
            c.End();
        });
        // The first old file's removal in the set, and again in the
        // recovery that follows it.
        FileFault_Reset();
        FileFault_Plan(TFileOp::Remove, RestoreRemoveInSet);
        FileFault_Plan(TFileOp::Remove, RestoreRemoveInRecovery());
        session.Click("Label_Panel_BackUp_F1");
        FileFault_Reset();
        Application_SetMessageHandler(nullptr);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("を読み込めませんでした。"), std::string::npos);
        EXPECT_TRUE(session.Exited());
        EXPECT_TRUE(session.FileExists("Data\\FileSet.rec"));
        EXPECT_EQ(session.ReadFile("Data\\Tanni.620"), units);
        EXPECT_EQ(session.ReadFile("Data\\Hinsyu.620")->find(" 配線"), std::string::npos);
        EXPECT_EQ(session.ReadFile("Data\\Denpyou.620"), tenDocuments);

        THeadlessSession next;
        std::filesystem::remove_all(next.Folder() + "Data");
        std::filesystem::copy(session.Folder() + "Data", next.Folder() + "Data");
        ASSERT_TRUE(next.Start());
        EXPECT_TRUE(next.Messages().empty());
        EXPECT_FALSE(next.FileExists("Data\\FileSet.rec"));
        EXPECT_EQ(next.ReadFile("Data\\Tanni.620"), units);
        EXPECT_EQ(next.TextOf("Label_DenpyouDs"), "10");
        EXPECT_EQ(next.TextOf("Edit_DenpNo"), number(11));
    }
}

}  // namespace
