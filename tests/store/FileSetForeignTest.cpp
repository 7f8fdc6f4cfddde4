// A set's folder anyone can write (a backup stick): a record with a right
// checksum that names files elsewhere, links at the set's names, a record far
// longer than any set's and records mutated at random. None of it reaches a
// file outside the folder, and what the folder's own set holds ends old or
// new.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "store/FileSet.h"
#include "store/FileSetRecord.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> Names = {"A.625", "B.625", "C.625"};

// What stands outside the set's folder, under names a record might climb to:
// files, ".new" files of the size the records give, ".old" files.
const std::map<std::string, std::string> Outside = {
    {"out/A.625", "user's"}, {"out/A.625.new", "decoy!"}, {"out/A.625.old", "user's old"},
    {"out/x", "user's x"},   {"out/x.new", "decoy!"},     {"out/x.old", "user's old x"},
};
constexpr int DecoySize = 6;

class FileSetForeignTest : public ::testing::Test {
protected:
    FileSetForeignTest() {
        for (const auto& [path, bytes] : Outside) folder.Write(path, bytes);
        Prepare();
    }
    // A and B there, their new contents and C's in scratch files of the
    // decoys' size, a link to the outside folder and another set's files.
    void Prepare() const {
        folder.Remove("set");
        folder.MakeDir("set");
        folder.Write("set/A.625", "old A");
        folder.Write("set/B.625", "old B");
        for (const std::string& name : Names) folder.Write("set/" + name + ".new", New(name));
        folder.Write("set/D.625.new", "decoy!");
        fs::create_directory_symlink(folder.Path("out"), folder.Path("set/lnk"));
    }
    // Every file outside the set's folder, links as their targets.
    std::map<std::string, std::string> Tree() const {
        std::map<std::string, std::string> tree;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Root())) {
            const std::string path = entry.path().lexically_relative(folder.Root()).string();
            if (path.starts_with("set")) continue;
            tree[path] = entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                         : entry.is_regular_file() ? folder.Read(path)
                                                   : "";
        }
        return tree;
    }
    bool Recover() const {
        std::vector<std::string> concerned;
        return FileSet_Recover(dir, Names, concerned);
    }
    static std::string New(const std::string& name) { return "new " + name.substr(0, 1) + "!"; }
    // Each member old or new (C was not there before); `gone`: or removed,
    // as a record of the folder's own may say.
    void ExpectOldOrNew(bool gone = false) const {
        for (const std::string& name : Names) {
            const std::string now = folder.Read("set/" + name);
            const std::string old = name == "C.625" ? "" : "old " + name.substr(0, 1);
            EXPECT_TRUE(now == old || now == New(name) || (gone && now.empty())) << name << ": " << now;
        }
    }

    TestFolder folder;
    const std::string dir = folder.Path("set");
    const std::string record = std::string("set/") + FileSet_RecordName;
};

// Records with a right checksum, each with a member that is no file of the
// set (beside one that is): forward, a climbing name's ".new" would be
// renamed over it and its ".old" removed; back, it would be removed or its
// ".old" renamed over it. Nothing is acted on, not even the set's own
// member: the set's scratch files go as without a record.
TEST_F(FileSetForeignTest, ARecordNamingAnyOtherFileActsOnNothing) {
    const std::string out = folder.Path("out");
    const std::string size = std::to_string(DecoySize);
    const std::vector<std::string> strangers = {
        "../out/x",   "../out/A.625", out + "/x", "lnk/x",  "lnk/A.625", "..\\out\\x", "..", ".", "",
        "D.625",      "a.625",        "A.625 ",   "A.625/", "/",
    };
    std::vector<std::string> members;
    for (const std::string& stranger : strangers)
        for (const char* existed : {"1 ", "0 "}) members.push_back(existed + size + " " + stranger);
    // A name twice, and more members than a set has.
    members.push_back("1 " + size + " A.625\n1 " + size + " A.625");
    members.push_back("1 " + size + " A.625\n1 " + size + " B.625\n0 " + size + " C.625\n1 " + size + " A.625");
    const auto before = Tree();
    for (const char* direction : {"forward", "back"})
        for (const std::string& member : members) {
            SCOPED_TRACE(std::string(direction) + " / " + member);
            Prepare();
            folder.Write(record,
                         FileSetRecord_Sealed(std::string("FileSet 1\n") + direction + "\n1 " + size + " B.625\n" +
                                              member + "\n"));
            EXPECT_TRUE(Recover());
            EXPECT_TRUE(Tree() == before);
            EXPECT_EQ(folder.Read("set/A.625"), "old A");
            EXPECT_EQ(folder.Read("set/B.625"), "old B");
            EXPECT_FALSE(folder.Exists("set/C.625"));
            EXPECT_FALSE(folder.Exists("set/B.625.new"));
            EXPECT_FALSE(folder.Exists(record));
        }
}

// Links at the record's, the members', their scratch and ".old" names,
// pointing out of the folder: none is followed, the record at the link is
// none, and only a link itself is ever removed.
TEST_F(FileSetForeignTest, LinksAtTheSetsNamesAreNeverFollowed) {
    const std::string size = std::to_string(DecoySize);
    const std::string whole = FileSetRecord_Sealed("FileSet 1\nforward\n1 " + size + " A.625\n");
    folder.Write("out/record", whole);
    const auto before = Tree();
    const struct {
        const char* Link;
        const char* Target;
        const char* Direction;  // of the record in the folder; nullptr: the link is the record
    } cases[] = {
        {"FileSet.rec", "out/record", nullptr}, {"A.625.new", "out/A.625.new", "forward"},
        {"A.625.old", "out/A.625.old", "forward"}, {"A.625.old", "out/A.625.old", "back"},
        {"C.625", "out/x", "back"},               {"C.625.new", "out/x.new", "forward"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Link) + " -> " + c.Target);
        Prepare();
        const std::string link = std::string("set/") + c.Link;
        folder.Remove(link);
        fs::create_symlink(folder.Path(c.Target), folder.Path(link));
        if (c.Direction)
            folder.Write(record, FileSetRecord_Sealed(std::string("FileSet 1\n") + c.Direction + "\n1 " + size +
                                                      " A.625\n1 " + size + " B.625\n0 " + size + " C.625\n"));
        EXPECT_TRUE(Recover());
        EXPECT_TRUE(Tree() == before);
        ExpectOldOrNew();
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path(record))));
    }
}

// A record far longer than any set's (sparse: it takes no room) is not
// read: the recovery goes on as without one. The longest a set can have is.
TEST_F(FileSetForeignTest, ARecordLongerThanAnySetsIsNotRead) {
    folder.Resize(record, std::int64_t{2} << 40);  // 2 TB
    EXPECT_TRUE(Recover());
    EXPECT_FALSE(folder.Exists(record));
    EXPECT_FALSE(folder.Exists("set/A.625.new"));

    Prepare();
    std::string body = "FileSet 1\nforward\n";
    for (const std::string& name : Names) body += "1 999999999999999999 " + name + "\n";
    const std::string longest = FileSetRecord_Sealed(body);
    ASSERT_EQ(static_cast<std::int64_t>(longest.size()), FileSetRecord_Longest(Names));
    folder.Write(record, longest);
    EXPECT_TRUE(Recover());
    // Taken as the set's: no scratch file of that size, so none went in, and
    // the scratch files stay as a record going forward leaves them.
    EXPECT_EQ(folder.Read("set/A.625"), "old A");
    EXPECT_TRUE(folder.Exists("set/A.625.new"));
}

// Records mutated at random, sealed with a right checksum most of the time:
// whatever one says, nothing outside the folder changes, and no member
// holds anything but its old or new contents.
TEST_F(FileSetForeignTest, AMutatedRecordNeverReachesOutside) {
    const std::string size = std::to_string(DecoySize);
    const std::vector<std::string> pieces = {
        "../out/x", "lnk/", "A.625", "B.625", "C.625", "/", "\\", "..", "\n", " ", "1 ", "0 ", size,
        "forward",  "back", "\n1 " + size + " ../out/A.625", "\n0 " + size + " lnk/x", "\n1 " + size + " A.625",
    };
    const std::string seed = "FileSet 1\nforward\n1 " + size + " A.625\n1 " + size + " B.625\n0 " + size + " C.625\n";
    const auto before = Tree();
    std::mt19937 random(20261212);
    auto below = [&](size_t n) { return n ? static_cast<size_t>(random() % n) : 0; };
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string body = seed;
        for (int k = 0, edits = 1 + static_cast<int>(below(4)); k < edits; ++k) {
            const size_t at = below(body.size() + 1);
            switch (below(4)) {
            case 0: body.insert(at, pieces[below(pieces.size())]); break;
            case 1: body.erase(at, 1 + below(8)); break;
            case 2: if (at < body.size()) body[at] = static_cast<char>(random()); break;
            case 3: body.replace(at, below(12), pieces[below(pieces.size())]); break;
            }
        }
        Prepare();
        folder.Write(record, below(10) ? FileSetRecord_Sealed(body) : body);
        Recover();
        ASSERT_TRUE(Tree() == before) << body;
        ExpectOldOrNew(true);
    }
}

}  // namespace
