// The data maintenance scenarios (tests/scenarios/backup/*.txt), each run
// on a session of the test's own, then checked for what a script cannot say:
// every copy in the backup folder equal to its data file. Each script runs
// on its own as well (a CTest test per script, as the README runs one by
// hand); the scripts bind their backup folder from the session's places
// ({folder}/usb, or on a stick: {media}/STICK/Backup).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/DataFiles.h"
#include "tools/Headless.h"
#include "tools/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

const std::string ScriptDir = std::string(SYORI_SOURCE_DIR) + "/tests/scenarios/backup/";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct TRun {
    THeadlessSession& Session;
    std::string Usb;  // the backup folder the scripts bind, {folder}/usb (host path)
    std::string Data(const std::string& name) const { return Session.Folder() + "Data/" + name; }
};

// Every copy in the folder holds exactly what its data file holds.
void CopiesEqualData(const TRun& run) {
    for (const TDataFile* file : DataFiles()) {
        const std::string copy = ReadAll(run.Usb + "/" + file->Name);
        EXPECT_FALSE(copy.empty()) << file->Name;
        EXPECT_TRUE(copy == ReadAll(run.Data(DataFile_Name(*file->Data)))) << file->Name;
    }
}

struct TExtra {
    const char* Script;
    std::function<void(const TRun&)> After;
};
const TExtra Extras[] = {
    {"backup_save.txt", CopiesEqualData},
    {"backup_restore.txt", CopiesEqualData},
};

std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ScriptDir))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BackupScenario : public ::testing::TestWithParam<std::string> {};

TEST_P(BackupScenario, Runs) {
    const std::string name = GetParam();
    const std::string script = ReadAll(ScriptDir + name);
    const TExtra* extra = nullptr;
    for (const TExtra& e : Extras)
        if (name == e.Script) extra = &e;
    THeadlessSession session;
    const TRun run{session, session.Folder() + "usb"};

    std::ostringstream out;
    const TScenarioResult r = Scenario_Run(script, name, ScriptDir, session, out);
    EXPECT_EQ(r.Failed, 0) << out.str();
    EXPECT_GT(r.Passed, 0);
    if (extra && extra->After) extra->After(run);
}

INSTANTIATE_TEST_SUITE_P(Scripts, BackupScenario, ::testing::ValuesIn(Scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

}  // namespace
