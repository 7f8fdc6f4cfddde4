// A restore told failed whose put-back of the data files failed too: the
// set is half in place in Data, its "back" record waiting. The screens
// never read it so: the set is finished before they load Data again (the
// user then works on the files as the failure said), or, when it still
// cannot be, the program says so and ends, as a start that cannot finish it
// does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileFault.h"
#include "store/FileSet.h"
#include "tests/app/ShellFixture.h"

namespace {

// Customers "saved" backed up to a folder "usb" of the session's, then
// "changed" in Data, with the backup screen shown for the restore.
void SaveThenChange(THeadlessSession& session, const std::string& saved, const std::string& changed) {
    ASSERT_TRUE(session.WriteFile("Data\\Kokyaku.620", saved));
    std::string usb = session.Folder() + "usb";
    std::filesystem::create_directory(usb);
    usb.resize(255, ' ');
    ASSERT_TRUE(session.WriteFile("Data\\BackupFolder.500", usb));
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(session.Click("Label_Job_07"));
    ASSERT_TRUE(session.Click("Label_Panel_BackUp_F1"));
    ASSERT_EQ(session.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
    ASSERT_TRUE(session.WriteFile("Data\\Kokyaku.620", changed));
}

// The restore from "usb" with the renames counted from its F1 failing.
void RestoreWithRenamesFailing(THeadlessSession& session, const std::vector<int>& renames) {
    for (const int n : renames) FileFault_Plan(TFileOp::Rename, n);
    ASSERT_TRUE(session.Click("Labe_ToPC_FromUSB"));
    ASSERT_TRUE(session.Click("Label_Panel_BackUp_F1"));
    FileFault_Reset();
}

// The restore told failed, the program going on over the user's customers,
// nothing of the set left in Data.
void ExpectToldFailedAndPutBack(THeadlessSession& session, const std::string& changed) {
    EXPECT_FALSE(session.Exited());
    EXPECT_TRUE(session.Messages().empty());
    EXPECT_NE(session.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
    EXPECT_EQ(session.ReadFile("Data\\Kokyaku.620"), changed);
    EXPECT_FALSE(session.FileExists("Data\\Kokyaku.620.old"));
    EXPECT_FALSE(session.FileExists(std::string("Data\\") + FileSet_RecordName));
}

TEST(RestoreToldFailure, AHalfPutBackSetIsNeverReadByTheScreens) {
    const std::string saved = Record(2000, {{1, "控顧客"}}), changed = Record(2000, {{1, "新顧客"}});
    for (const bool stillFails : {false, true}) {
        SCOPED_TRACE(stillFails ? "its put-back failing again" : "its put-back going through");
        THeadlessSession session;
        ASSERT_NO_FATAL_FAILURE(SaveThenChange(session, saved, changed));

        // The set's renames: its record, then each member aside and its new
        // contents in (customers 2 and 3, categories 4 and 5). The
        // categories' new contents do not go in; of the roll-back (its
        // record 6), the customers' put-back fails; and, once more, the
        // first put-back of the set's recovery (9, after the categories' 8).
        ASSERT_NO_FATAL_FAILURE(
            RestoreWithRenamesFailing(session, stillFails ? std::vector<int>{5, 7, 9} : std::vector<int>{5, 7}));
        if (stillFails) {
            EXPECT_TRUE(session.Exited());
            const std::vector<std::string> told = {
                "Kokyaku.620、Hinsyu.620、Syouhin.620、Denpyou.620、Tanni.620、Jisya.620を読み込めませんでした。"};
            EXPECT_EQ(session.Messages(), told);
            EXPECT_TRUE(session.FileExists(std::string("Data\\") + FileSet_RecordName));
            continue;
        }
        ExpectToldFailedAndPutBack(session, changed);
    }
}

// A restore whose rename fails, whose "back" record cannot be written and
// whose first put-back of the customers fails too, its second write of the
// record going through or failing as well: the restore is told failed, and
// the customers are put back before the screens read Data again (by the
// record, or without one from their ".old"); none is left with the copy's
// customers and the user's own only as their ".old", for the next restore
// to move the copy's aside over.
TEST(RestoreToldFailure, ACustomerFileNotPutBackIsNeverLeftOnlyAsItsOld) {
    const std::string saved = Record(2000, {{1, "控顧客"}}), changed = Record(2000, {{1, "新顧客"}});
    for (const bool recordFailsAgain : {false, true}) {
        SCOPED_TRACE(recordFailsAgain ? "no \"back\" record written" : "the \"back\" record written the second time");
        THeadlessSession session;
        ASSERT_NO_FATAL_FAILURE(SaveThenChange(session, saved, changed));

        // The set's renames: its record (1), the customers aside and in (2,
        // 3), the categories aside (4) and in (5, failing); the "back"
        // record's (6, failing); the customers' put-back (7, failing), the
        // categories' (8); the record's second write (9).
        ASSERT_NO_FATAL_FAILURE(RestoreWithRenamesFailing(
            session, recordFailsAgain ? std::vector<int>{5, 6, 7, 9} : std::vector<int>{5, 6, 7}));
        ExpectToldFailedAndPutBack(session, changed);
        // The next restore goes in whole.
        ASSERT_TRUE(session.Click("Label_Panel_BackUp_F1"));
        EXPECT_EQ(session.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
        EXPECT_EQ(session.ReadFile("Data\\Kokyaku.620"), saved);
        EXPECT_FALSE(session.FileExists("Data\\Kokyaku.620.old"));
    }
}

}  // namespace
