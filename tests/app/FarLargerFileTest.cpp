// A file far larger than its format can hold (sparse) is damaged
// input: the start and the exit read no more of it than the format holds,
// go on, and lose nothing the file keeps.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "settings/backup/BackupScreen.h"
#include "store/Tanni.h"
#include "tests/app/ShellFixture.h"

namespace {

// Beyond what any machine running the tests could hold in memory.
constexpr std::int64_t FarLarger = std::int64_t{64} << 30;

// The file's bytes, then a hole up to FarLarger.
void WriteSparse(THeadlessSession& session, const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(session.WriteFile(path, bytes));
    const int fd = ::open(session.HostPath(path).c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, FarLarger), 0);
    ::close(fd);
}

std::string Units(const char* first) {
    std::string units = Record(10, {{0, first}});
    for (int i = 1; i < Tanni_Max; ++i) units += Record(10);
    return units;
}

// The remembered folder (told, and none chosen), a journal beside the unit
// file (damaged: told, removed, the file as it was), the unit list and the
// categories (their entries read, the exit's save written over them in
// place: what lies after them stays). The exit writes a unit added.
TEST(FarLargerFile, StopsNeitherTheStartNorTheExit) {
    const struct {
        const char* Path;
        std::string Bytes;  // before the hole
        const char* Told;   // at start-up, or ""
    } cases[] = {
        {"Data\\BackupFolder.500", "/media/usb", "BackupFolder.500を読み込めませんでした。"},
        {"Data\\Tanni.620.jnl", "RECJRNL2", "Tanni.620.jnlを読み込めませんでした。"},
        {"Data\\Tanni.620", Units("m"), ""},
        {"Data\\Hinsyu.620", Record(100, {{1, "Beta"}, {51, "  1"}}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        THeadlessSession session;
        ASSERT_TRUE(session.WriteFile("Data\\Tanni.620", Units("m")));
        WriteSparse(session, c.Path, c.Bytes);
        ASSERT_TRUE(session.Start());
        EXPECT_EQ(session.Messages(), *c.Told ? std::vector<std::string>{c.Told} : std::vector<std::string>{});
        EXPECT_STREQ(BackUp_Folder, "");
        EXPECT_EQ(std::string(Tanni_List[0], 1), "m");
        Tanni_Add("kg    ");
        ASSERT_TRUE(session.Click("Label_Job_10"));
        EXPECT_TRUE(session.Exited());
        EXPECT_EQ(session.Messages().size(), *c.Told ? 1u : 0u);
        EXPECT_EQ(session.ReadFileAt("Data\\Tanni.620", 0, 20), Record(10, {{0, "m"}}) + Record(10, {{0, "kg"}}));
        if (std::string(c.Path) == "Data\\Tanni.620.jnl") {
            EXPECT_FALSE(session.FileExists(c.Path));
            continue;
        }
        EXPECT_EQ(session.FileSize(c.Path), FarLarger);
    }
}

}  // namespace
