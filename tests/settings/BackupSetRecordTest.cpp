// Set records made by someone else, in the backup folder (a stick anyone
// can write) and in Data, met by the program where it reads them: at
// start-up, when the data maintenance screen reaches the folder, at a save
// and at a restore. Whatever they name, nothing outside their folder
// changes, the program starts and its runs go through.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "store/FileSet.h"
#include "store/FileSetRecord.h"
#include "tests/app/ShellFixture.h"

namespace {

namespace fs = std::filesystem;

// Files beside the program's folders, under the names of their sets'
// members, with ".new" files of the size the records give and ".old" ones.
const std::map<std::string, std::string> Outside = {
    {"outside/Kokyaku.625", "user's"}, {"outside/Kokyaku.625.new", "decoy!"}, {"outside/Kokyaku.625.old", "old"},
    {"outside/Denpyou.620", "user's"}, {"outside/Denpyou.620.new", "decoy!"}, {"outside/Denpyou.620.old", "old"},
};

std::map<std::string, std::string> OutsideNow(const THeadlessSession& session) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(session.Folder() + "outside")) {
        const std::string path = "outside/" + entry.path().filename().string();
        files[path] = session.ReadFile(path).value_or("(no file)");
    }
    return files;
}

TEST(BackupSetRecord, ACraftedRecordActsOnNothingOutsideItsFolder) {
    const struct {
        const char* What;
        std::string Body;  // "": a record of 2 TB (sparse)
    } records[] = {
        // Forward: each ".new" beside would be renamed over its file.
        {"forward", "FileSet 1\nforward\n1 6 ../outside/Kokyaku.625\n1 6 ../outside/Denpyou.620\n"},
        // Back: the user's documents removed, an ".old" put over a file.
        {"back", "FileSet 1\nback\n0 0 ../Data/Denpyou.620\n1 0 ../outside/Kokyaku.625\n0 0 ../outside/Denpyou.620\n"},
        {"far too long", ""},
    };
    const std::string documents = Record(23000, {{0, "1"}, {1, "         1"}});
    for (const auto& r : records) {
        SCOPED_TRACE(r.What);
        THeadlessSession session;
        for (const auto& [path, bytes] : Outside) ASSERT_TRUE(session.WriteFile(path, bytes));
        ASSERT_TRUE(session.WriteFile("Data\\Denpyou.620", documents));
        std::string usb = session.Folder() + "usb";
        fs::create_directory(usb);
        usb.resize(255, ' ');
        ASSERT_TRUE(session.WriteFile("Data\\BackupFolder.500", usb));
        // The record put in both folders before each step.
        auto plant = [&] {
            for (const char* folder : {"usb/", "Data/"}) {
                const std::string path = std::string(folder) + FileSet_RecordName;
                if (!r.Body.empty()) {
                    ASSERT_TRUE(session.WriteFile(path, FileSetRecord_Sealed(r.Body)));
                } else {
                    const int fd = ::open(session.HostPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                    ASSERT_GE(fd, 0);
                    ASSERT_EQ(::ftruncate(fd, off_t{2} << 40), 0);
                    ::close(fd);
                }
            }
        };
        auto untouched = [&](const char* step) {
            EXPECT_EQ(OutsideNow(session), Outside) << step;
            EXPECT_EQ(session.ReadFile("Data\\Denpyou.620"), documents) << step;
        };
        plant();
        ASSERT_TRUE(session.Start());
        untouched("start");
        plant();
        ASSERT_TRUE(session.Click("Label_Job_07"));
        untouched("screen");
        plant();
        ASSERT_TRUE(session.Click("Label_Panel_BackUp_F1"));
        EXPECT_EQ(session.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
        untouched("save");
        plant();
        ASSERT_TRUE(session.Click("Labe_ToPC_FromUSB"));
        ASSERT_TRUE(session.Click("Label_Panel_BackUp_F1"));
        EXPECT_EQ(session.TextOf("Label_DataSyori_Nokori"), "処理が完了しました");
        untouched("restore");
        EXPECT_TRUE(session.Messages().empty());
    }
}

}  // namespace
