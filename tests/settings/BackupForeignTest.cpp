// A backup folder is foreign input: what stands at the names of its copies
// and scratch files (a link to a file of the user's, a link to nowhere, a
// FIFO) never makes the program act outside that folder, through the
// screen as a user reaches it: the folder counted, a save, a restore.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "store/DataFiles.h"
#include "store/FileSet.h"
#include "store/FileSetRecord.h"
#include "store/Tanni.h"
#include "tests/app/ShellFixture.h"
#include "tools/Headless.h"

namespace {

namespace fs = std::filesystem;

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The names a run reads or writes in the backup folder, as they stand on
// the disk: every data file's copy (store/DataFiles.h) and the two CSV
// files.
const std::vector<std::string> Copies = [] {
    std::vector<std::string> names;
    for (const TDataFile* file : DataFiles()) names.emplace_back(file->Name);
    names.push_back(U8(u8"見積顧客.CSV"));
    names.push_back(U8(u8"見積商品.CSV"));
    return names;
}();

std::string ReadHost(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry below root: its kind, a link's target, a file's bytes.
std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const fs::path p = e.path();
        std::string what;
        if (fs::is_symlink(fs::symlink_status(p))) what = "link " + fs::read_symlink(p).string();
        else if (fs::is_directory(p)) what = "folder";
        else {
            what = "file " + ReadHost(p.string());
        }
        tree[p.lexically_relative(root).string()] = what;
    }
    return tree;
}

// A file of the user's outside the backup folder, whose size is whole
// records of every data file: a copy that followed a link to it would pass
// every check. (Read at the first use, after the record files' own start.)
const std::string& Foreign() {
    static const std::string foreign = [] {
        std::size_t size = 1;
        for (const TDataFile* file : DataFiles()) size = std::lcm(size, static_cast<std::size_t>(file->Data->RecLen));
        return std::string(size, 'X');
    }();
    return foreign;
}

class TForeignFolder {
public:
    THeadlessSession Session;
    std::string Usb() const { return Session.Folder() + "usb"; }
    std::string Outside() const { return Session.Folder() + "outside"; }

    TForeignFolder() {
        fs::create_directories(Usb());
        fs::create_directories(Outside());
        std::ofstream(Outside() + "/mine", std::ios::binary) << Foreign();
        std::string record = Usb();
        record.resize(255, ' ');
        Session.WriteFile("Data\\BackupFolder.500", record);
        Session.WriteFile("Data\\Kokyaku.620", Record(2000, {{1, "顧客"}}));
        Session.WriteFile("Data\\Syouhin.620", Record(300, {{1, "商品"}}));
        Session.WriteFile("Data\\Denpyou.620", Record(23000, {{0, "1"}, {1, "         1"}}));
        Session.WriteFile("Data\\Tanni.620", Record(10, {{0, "式"}}));
        Session.WriteFile("Data\\Jisya.620", Record(1000, {{40, "自社"}}));
    }
    // A link to the user's file, or to a name outside that does not exist.
    void Link(const std::string& name, bool dangling) {
        fs::create_symlink(Outside() + (dangling ? "/none-" + name : "/mine"), Usb() + "/" + name);
    }
    bool Click(const std::string& name) { return Session.Click(name); }
    void ShowScreen() {
        ASSERT_TRUE(Click("Label_Job_01"));
        ASSERT_TRUE(Click("Label_Job_07"));
    }
    std::string Caption(const std::string& name) { return Session.TextOf(name).value_or("<none>"); }
    std::map<std::string, std::string> Data() { return Tree(Session.Folder() + "Data"); }
    // Nothing of the user's file outside went into Data.
    void NothingForeignInData() {
        for (const auto& [name, what] : Data()) EXPECT_EQ(what.find(Foreign().substr(0, 100)), std::string::npos) << name;
    }
};

// The files a restore that brings nothing back leaves as they were (the
// units, categories and own company are written from memory first).
const char* const Untouched[] = {"Kokyaku.620", "Syouhin.620", "Denpyou.620"};

// What may stand at a name of the folder that is no file of its own.
struct TNoFile {
    const char* What;
    std::function<void(TForeignFolder&, const std::string&)> Make;
};
const TNoFile NoFiles[] = {
    {"a link to the user's file", [](TForeignFolder& f, const std::string& n) { f.Link(n, false); }},
    {"a link to nowhere", [](TForeignFolder& f, const std::string& n) { f.Link(n, true); }},
    {"a FIFO", [](TForeignFolder& f, const std::string& n) { ::mkfifo((f.Usb() + "/" + n).c_str(), 0600); }},
};

// A FIFO at a copy's name would hang a read that waits for a writer: the
// test ends rather than hangs.
class TAlarm {
public:
    TAlarm() { ::alarm(120); }
    ~TAlarm() { ::alarm(0); }
};

// Links at every copy's and every scratch file's name, to the user's file
// and to nowhere, or FIFOs there: the folder counts no copy, a save replaces
// them with its own files (the scratch files' removed as leftovers), and a
// restore then brings the saved copies back; nothing outside changes.
TEST(BackupForeignFolder, LinksOrFifosAtEveryNameAreReplacedNeverFollowed) {
    const TAlarm alarm;
    for (const TNoFile& kind : NoFiles) {
        SCOPED_TRACE(kind.What);
        TForeignFolder f;
        for (const std::string& name : Copies) {
            kind.Make(f, name);
            kind.Make(f, name + ".new");
        }
        const auto outside = Tree(f.Outside());
        const auto data = f.Data();
        ASSERT_TRUE(f.Session.Start());
        f.ShowScreen();
        EXPECT_EQ(f.Caption("Label_BK_KokyakuDs") + f.Caption("Label_BK_SyouhinDs") + f.Caption("Label_BK_DenpyouDs"),
                  "000");

        ASSERT_TRUE(f.Click("Label_Panel_BackUp_F1"));
        EXPECT_EQ(f.Caption("Label_DataSyori_Nokori"), "処理が完了しました");
        EXPECT_EQ(Tree(f.Outside()), outside);
        for (const std::string& name : Copies) {
            SCOPED_TRACE(name);
            struct stat st {};
            ASSERT_EQ(::lstat((f.Usb() + "/" + name).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_FALSE(fs::exists(fs::symlink_status(f.Usb() + "/" + name + ".new")));
        }
        EXPECT_EQ(ReadHost(f.Usb() + "/Kokyaku.625"), ReadHost(f.Session.Folder() + "Data/Kokyaku.620"));

        ASSERT_TRUE(f.Click("Labe_ToPC_FromUSB"));
        ASSERT_TRUE(f.Click("Label_Panel_BackUp_F1"));
        EXPECT_EQ(f.Caption("Label_DataSyori_Nokori"), "処理が完了しました");
        EXPECT_EQ(Tree(f.Outside()), outside);
        for (const char* name : Untouched) EXPECT_EQ(f.Data().at(name), data.at(name)) << name;
        f.NothingForeignInData();
        EXPECT_EQ(std::string(Tanni_List[0], 2), "式");
        EXPECT_TRUE(f.Session.Messages().empty());
    }
}

// A copy that is a link (to the user's file or to nowhere) or a FIFO is a
// damaged copy: not counted, and a restore leaves it out as it leaves out a
// copy that cannot be read, with every group ticked or none (the own
// company and the units always take part); nothing of it reaches Data.
TEST(BackupForeignFolder, ACopyThatIsNoFileIsDamaged) {
    const TAlarm alarm;
    for (const TNoFile& kind : NoFiles) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(std::string(kind.What) + (ticked ? ", every group" : ", no group"));
            TForeignFolder f;
            for (const std::string& name : Copies) kind.Make(f, name);
            const auto outside = Tree(f.Outside());
            const auto data = f.Data();
            ASSERT_TRUE(f.Session.Start());
            f.ShowScreen();
            EXPECT_EQ(f.Caption("Label_BK_KokyakuDs") + f.Caption("Label_BK_SyouhinDs") +
                          f.Caption("Label_BK_DenpyouDs"),
                      "000");
            ASSERT_TRUE(f.Click("Labe_ToPC_FromUSB"));
            if (!ticked) {
                ASSERT_TRUE(f.Click("Label_Panel_BackUp_F3"));
            }
            ASSERT_TRUE(f.Click("Label_Panel_BackUp_F1"));
            EXPECT_EQ(f.Caption("Label_DataSyori_Nokori"),
                      ticked ? "Kokyaku.625を読み込めませんでした。" : "Tanni.625を読み込めませんでした。");
            EXPECT_EQ(Tree(f.Outside()), outside);
            for (const char* name : Untouched) EXPECT_EQ(f.Data().at(name), data.at(name)) << name;
            f.NothingForeignInData();
            EXPECT_EQ(std::string(Tanni_List[0], 2), "式");
        }
    }
}

// A whole record of the folder's own set (a save killed after it, or one
// made so) naming a copy where a FIFO stands: the recovery puts the copy in
// over that name, so that the stick's saves and restores go on.
TEST(BackupForeignFolder, ASetGoesInOverAFifoAtItsName) {
    const TAlarm alarm;
    TForeignFolder f;
    const std::string copy = Record(2000, {{1, "写し"}});
    std::ofstream(f.Usb() + "/Kokyaku.625.new", std::ios::binary) << copy;
    ASSERT_EQ(::mkfifo((f.Usb() + "/Kokyaku.625").c_str(), 0600), 0);
    std::ofstream(f.Usb() + "/" + FileSet_RecordName, std::ios::binary)
        << FileSetRecord_Format({true, {{"Kokyaku.625", false, static_cast<std::int64_t>(copy.size())}}});
    ASSERT_TRUE(f.Session.Start());
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(f.Usb() + "/Kokyaku.625")));
    EXPECT_EQ(ReadHost(f.Usb() + "/Kokyaku.625"), copy);
    EXPECT_FALSE(fs::exists(fs::symlink_status(f.Usb() + "/" + FileSet_RecordName)));
    f.ShowScreen();
    ASSERT_TRUE(f.Click("Label_Panel_BackUp_F1"));
    EXPECT_EQ(f.Caption("Label_DataSyori_Nokori"), "処理が完了しました");
    ASSERT_TRUE(f.Click("Labe_ToPC_FromUSB"));
    ASSERT_TRUE(f.Click("Label_Panel_BackUp_F1"));
    EXPECT_EQ(f.Caption("Label_DataSyori_Nokori"), "処理が完了しました");
    EXPECT_TRUE(f.Session.Messages().empty());
}

}  // namespace
