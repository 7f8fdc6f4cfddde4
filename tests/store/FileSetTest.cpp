// A set of files put in place all or none: through, with each file
// operation failing in turn, with the process killed at each operation (of
// the set going in, of its roll-back after a failure, of the recovery
// itself). After the recovery the folder holds every member old or every
// member new, and nothing else: no scratch file, no ".old" file, no record.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/FileFault.h"
#include "store/FileSet.h"
#include "store/FileSetRecord.h"
#include "tests/FaultSteps.h"

namespace {

// Two members there before the set, one new with it.
const std::vector<std::string> Names = {"A.625", "B.625", "C.625"};
const std::map<std::string, std::string> Before = {{"A.625", "old A"}, {"B.625", "old B"}};
const std::map<std::string, std::string> After = {{"A.625", "new AA"}, {"B.625", "new BBB"}, {"C.625", "new C"}};

class FileSetTest : public ::testing::Test {
protected:
    FileSetTest() { Prepare(); }
    // The old files, and the new contents written to the scratch files.
    void Prepare() {
        folder.Remove("set");
        folder.MakeDir("set");
        for (const auto& [name, bytes] : Before) folder.Write("set/" + name, bytes);
        for (const auto& [name, bytes] : After) folder.Write("set/" + name + ".new", bytes);
    }
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : folder.List("set")) files[name] = folder.Read("set/" + name);
        return files;
    }
    bool Put(std::vector<std::string>& concerned) const { return FileSet_Put(dir, Names, concerned); }
    bool Recover() const {
        std::vector<std::string> concerned;
        return FileSet_Recover(dir, Names, concerned);
    }
    // Every member old or every member new, nothing else; "" when neither.
    std::string Whole() const {
        const auto files = Files();
        return files == Before ? "old" : files == After ? "new" : "";
    }

    TestFolder folder;
    const std::string dir = folder.Path("set");
};

// Runs work in a child process that arm() has planned a kill for. Whether
// the child was killed so.
bool KilledIn(const std::function<void()>& arm, const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        FileFault_Reset();
        arm();
        work();
        ::_exit(0);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The kinds of operation a set and its recovery make.
constexpr TFileOp KillKinds[] = {TFileOp::Read,   TFileOp::Write, TFileOp::Create,
                                 TFileOp::Rename, TFileOp::Sync,  TFileOp::Remove};

// work killed at each of its operations in turn, then after(kind, nth).
// Returns how many kills there were.
int EachKill(const std::function<void()>& before, const std::function<void()>& work,
             const std::function<void()>& after) {
    int kills = 0;
    for (TFileOp op : KillKinds)
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::string("killed at ") + FaultSteps_Name(op) + " " + std::to_string(nth));
            before();
            if (!KilledIn([&] { FileFault_PlanKill(op, nth); }, work)) break;
            ++kills;
            after();
        }
    return kills;
}

TEST_F(FileSetTest, GoesInWhole) {
    std::vector<std::string> concerned;
    EXPECT_TRUE(Put(concerned));
    EXPECT_EQ(Whole(), "new");
    EXPECT_TRUE(concerned.empty());
    EXPECT_FALSE(FileSet_Pending(dir));
    // Without a record the recovery only removes scratch files.
    folder.Write("set/A.625.new", "partial");
    folder.Write(std::string("set/") + FileSet_RecordName + ".new", "partial");
    folder.Write("set/D.625.new", "not a member's");
    EXPECT_TRUE(Recover());
    EXPECT_EQ(folder.List("set").size(), 4u);
    EXPECT_EQ(folder.Read("set/D.625.new"), "not a member's");
}

// A step that fails: before the record is in place, or in the renames or
// the flush after them, the members stay old and the failure names one;
// once they are in place and flushed, only the removals (and their flush)
// are left, which the next recovery finishes.
TEST_F(FileSetTest, AStepThatFailsLeavesEveryMemberOld) {
    bool put = false;
    std::vector<std::string> concerned;
    const int failed = FaultSteps_Each(
        [&](const std::function<void()>& arm) {
            Prepare();
            arm();
            put = Put(concerned);
        },
        [&](const TFaultStep& step) {
            if (put) {
                EXPECT_TRUE(step.Op == TFileOp::Remove || step.Op == TFileOp::Sync);
            } else {
                EXPECT_EQ(Whole(), "old");
                EXPECT_FALSE(concerned.empty());
            }
            EXPECT_TRUE(Recover());
            EXPECT_EQ(Whole(), put ? "new" : "old");
        });
    EXPECT_GE(failed, 14);  // the record's five steps, five renames, the flush, the removals
}

// A rename that fails and a put-back that fails too: the record stays, the
// failure names every member, and the next recovery puts them all back.
TEST_F(FileSetTest, APutBackThatFailsTooLeavesTheRecordForTheRecovery) {
    std::vector<std::string> concerned;
    FileFault_Plan(TFileOp::Rename, 3);  // "A.625.new" into place
    FileFault_Plan(TFileOp::Rename, 5);  // "A.625.old" back, after the record's turn to "back"
    EXPECT_FALSE(Put(concerned));
    FileFault_Reset();
    EXPECT_EQ(concerned, Names);
    EXPECT_TRUE(FileSet_Pending(dir));
    EXPECT_TRUE(Recover());
    EXPECT_EQ(Whole(), "old");
}

// A kill at any operation of the set, or of the roll-back after any step
// failed, and again at any operation of the recovery that follows.
TEST_F(FileSetTest, AKillAnywhereEndsOldOrNewAfterRecovery) {
    std::vector<std::string> concerned;
    const auto put = [&] { Put(concerned); };
    const auto recovered = [&] {
        ASSERT_TRUE(Recover());
        EXPECT_NE(Whole(), "");
    };
    const auto snapshot = [&] { return Files(); };
    int kills = EachKill([&] { Prepare(); }, put, [&] {
        // What the kill left, killed again in its recovery.
        const auto left = snapshot();
        auto restoreLeft = [&] {
            folder.Remove("set");
            folder.MakeDir("set");
            for (const auto& [name, bytes] : left) folder.Write("set/" + name, bytes);
        };
        EachKill(restoreLeft, [&] { Recover(); }, recovered);
        restoreLeft();
        recovered();
    });
    EXPECT_GE(kills, 15);

    // A step failed, and the roll-back killed at each of its operations.
    for (TFileOp fault : FaultSteps_Writing)
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(std::string("failed at ") + FaultSteps_Name(fault) + " " + std::to_string(nth));
            Prepare();
            FileFault_Reset();
            FileFault_Plan(fault, nth);
            put();
            const bool reached = FileFault_Count(fault) >= nth;
            FileFault_Reset();
            if (!reached) break;
            kills += EachKill(
                [&] { Prepare(); },
                [&] {
                    FileFault_Plan(fault, nth);
                    put();
                },
                recovered);
        }
    EXPECT_GE(kills, 100);
}

// A record that does not check was never put in place whole: it counts as
// none, and the members stay as they are.
TEST_F(FileSetTest, ARecordThatDoesNotCheckCountsAsNone) {
    std::vector<std::string> concerned;
    // The record as a set writes it, caught before its members moved.
    ASSERT_TRUE(KilledIn([] { FileFault_PlanKill(TFileOp::Rename, 2); }, [&] { Put(concerned); }));
    const std::string record = std::string("set/") + FileSet_RecordName;
    const std::string whole = folder.Read(record);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(1), std::string("x") + whole,
                                       std::string()}) {
        Prepare();
        folder.Write(record, damaged);
        EXPECT_TRUE(Recover());
        EXPECT_EQ(Whole(), "old");
    }
    Prepare();
    folder.Write(record, whole);
    EXPECT_TRUE(Recover());
    EXPECT_EQ(Whole(), "new");
}

// The set's flushes, counted: each member's scratch file first (the failure
// names that member, and nothing has moved), then the record and the folder
// after it, then the folder after the renames. Any of them failing keeps
// every member old; only the last flush, once the set is in, does not.
TEST_F(FileSetTest, EveryFlushBeforeTheSetIsInKeepsEveryMemberOld) {
    std::vector<std::string> concerned;
    ASSERT_TRUE(Put(concerned));
    const auto flushes = static_cast<int>(FileFault_Count(TFileOp::Sync));
    ASSERT_EQ(flushes, static_cast<int>(Names.size()) + 4);
    for (int nth = 1; nth <= flushes; ++nth) {
        SCOPED_TRACE("flush " + std::to_string(nth));
        Prepare();
        FileFault_Reset();
        FileFault_Plan(TFileOp::Sync, nth);
        const bool put = Put(concerned);
        const auto renames = FileFault_Count(TFileOp::Rename);
        FileFault_Reset();
        EXPECT_EQ(put, nth == flushes);
        EXPECT_EQ(Whole(), put ? "new" : "old");
        if (nth <= static_cast<int>(Names.size())) {
            EXPECT_EQ(concerned, std::vector<std::string>{Names[static_cast<size_t>(nth) - 1]});
            EXPECT_EQ(renames, 0);
        }
    }
}

// A roll-back whose "back" record cannot be written: the members go back
// all the same and the "forward" record goes, so that no recovery puts in
// the set the user was told failed.
TEST_F(FileSetTest, ARollBackThatCannotTurnItsRecordStillEndsEveryMemberOld) {
    std::vector<std::string> concerned;
    ASSERT_TRUE(Put(concerned));
    const auto renames = static_cast<int>(FileFault_Count(TFileOp::Rename));
    // The first rename puts the record in; the others move the members.
    for (int nth = 2; nth <= renames; ++nth)
        for (const auto& [op, backNth] :
             {std::pair{TFileOp::Create, 2}, {TFileOp::Write, 2}, {TFileOp::Rename, nth + 1}}) {
            SCOPED_TRACE("rename " + std::to_string(nth) + ", then " + FaultSteps_Name(op) + " " +
                         std::to_string(backNth));
            Prepare();
            FileFault_Reset();
            FileFault_Plan(TFileOp::Rename, nth);
            FileFault_Plan(op, backNth);
            EXPECT_FALSE(Put(concerned));
            FileFault_Reset();
            EXPECT_EQ(concerned, Names);
            EXPECT_EQ(Whole(), "old");  // no record, no scratch file left
            EXPECT_TRUE(Recover());
            EXPECT_EQ(Whole(), "old");
        }
}

// A rename that fails, the "back" record that cannot be written and the
// first put-back failing too, each in turn: the failure names every member,
// a "back" record stays where its second write goes through, and the next
// recovery puts every member back, with or without it: no member is left
// with the set's contents and its own only as its ".old", for the next set
// to move another file aside over.
TEST_F(FileSetTest, ARollBackThatCannotPutAMemberBackLeavesItForTheRecovery) {
    std::vector<std::string> concerned;
    // The set's renames: its record (1), then each member aside and its new
    // contents in (A: 2 and 3, B: 4 and 5, C: 6). From 3 on, A stands aside.
    for (int nth = 3; nth <= 6; ++nth)
        for (const bool byRename : {false, true})
            for (const bool again : {false, true}) {
                SCOPED_TRACE("rename " + std::to_string(nth) + ", the record's " +
                             (byRename ? "rename" : "create") + (again ? ", twice" : ""));
                Prepare();
                FileFault_Reset();
                FileFault_Plan(TFileOp::Rename, nth);
                // The record's turn: its scratch file (the set's own was
                // the first) or its rename; then the put-back of A.
                FileFault_Plan(byRename ? TFileOp::Rename : TFileOp::Create, byRename ? nth + 1 : 2);
                FileFault_Plan(TFileOp::Rename, byRename ? nth + 2 : nth + 1);
                if (again) FileFault_Plan(TFileOp::Create, 3);
                EXPECT_FALSE(Put(concerned));
                FileFault_Reset();
                EXPECT_EQ(concerned, Names);
                EXPECT_EQ(FileSet_Pending(dir), !again);
                EXPECT_EQ(folder.Read("set/A.625.old"), Before.at("A.625"));
                EXPECT_TRUE(Recover());
                EXPECT_EQ(Whole(), "old");
            }
}

// A record that goes forward takes only a scratch file of the size it
// holds: one of another size (or none: damaged media) is not the set's, and
// a member already moved aside for it keeps its old contents.
TEST_F(FileSetTest, AScratchFileOfAnotherSizeNeverGoesIn) {
    TFileSetRecord record;
    for (const std::string& name : Names)
        record.Members.push_back({name, Before.count(name) > 0, static_cast<std::int64_t>(After.at(name).size())});
    for (const bool movedAside : {false, true})
        for (const char* scratch : {"another A", ""}) {
            SCOPED_TRACE(std::string(movedAside ? "moved aside, " : "in place, ") + (*scratch ? scratch : "none"));
            Prepare();
            folder.Write(std::string("set/") + FileSet_RecordName, FileSetRecord_Format(record));
            if (*scratch) folder.Write("set/A.625.new", scratch);
            else folder.Remove("set/A.625.new");
            if (movedAside) {
                folder.Write("set/A.625.old", Before.at("A.625"));
                folder.Remove("set/A.625");
            }
            EXPECT_TRUE(Recover());
            EXPECT_EQ(folder.Read("set/A.625"), "old A");
            EXPECT_EQ(folder.Read("set/B.625"), "new BBB");
            EXPECT_EQ(folder.Read("set/C.625"), "new C");
            EXPECT_FALSE(folder.Exists("set/A.625.old"));
        }
}

// A member that stands only as its ".old" (its renames had begun when the
// record was damaged, or it is gone) is put back whatever the record says.
TEST_F(FileSetTest, AMemberLeftOnlyAsItsOldIsPutBack) {
    const std::string record = std::string("set/") + FileSet_RecordName;
    const struct {
        const char* Case;
        std::string Record;  // "": none
    } cases[] = {
        {"no record", ""},
        {"a record that does not check", "FileSet 1\nforward\n1 6 A.625\nsum 0000000000000000\n"},
        {"a record naming another file", FileSetRecord_Sealed("FileSet 1\nback\n1 6 A.625\n0 6 ../x\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        Prepare();
        folder.Write("set/A.625.old", Before.at("A.625"));
        folder.Remove("set/A.625");
        if (!c.Record.empty()) folder.Write(record, c.Record);
        EXPECT_TRUE(Recover());
        EXPECT_EQ(Whole(), "old");
    }
}

}  // namespace
