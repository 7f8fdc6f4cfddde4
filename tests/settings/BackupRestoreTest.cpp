// The restore: the copies back over the data files, each checked first; a
// copy that is missing, damaged or cannot be read whole changes no data file.
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/FileFault.h"
#include "store/Str.h"
#include "settings/backup/BackupRestore.h"
#include "settings/backup/BackupRun.h"
#include "store/DataFiles.h"
#include "tests/settings/BackupFixture.h"

namespace {

// The group of the run a data file goes back with: a file not named here
// goes with the own company and the units, in every run.
TBackupGroup GroupOf(const TDataFile& file) {
    if (&file == &DataFile_Kokyaku) return TBackupGroup::Kokyaku;
    if (&file == &DataFile_Hinsyu || &file == &DataFile_Syouhin) return TBackupGroup::Syouhin;
    if (&file == &DataFile_Denpyou) return TBackupGroup::Denpyou;
    return TBackupGroup::Etc;
}

// The copies of one set of data, other data in the files: the restore
// brings back every file byte for byte (the categories with a line feed at
// every record's end), whatever was cut short or changed since.
TEST_F(BackupTest, RestoreBringsBackEveryFile) {
    WriteData(4, 3, 2, true);
    std::string hinsyu = Copy("Hinsyu.625");
    hinsyu[Hinsyu_RecLen - 1] = ' ';  // a copy made elsewhere, without its line feed
    folder.Write("usb/Hinsyu.625", hinsyu);
    std::vector<std::pair<std::string, std::string>> saved;  // a data file's name, the bytes it takes back
    for (const TDataFile* file : DataFiles()) saved.emplace_back(DataName(*file), Copy(file->Name));
    WriteData(9, 1, 5);
    folder.Write("Data/Kokyaku.620", Data("Kokyaku.620") + "cut");

    std::vector<int> figures;
    const TBackupResult r = BackUp_RestoreKokyaku(usb, [&](int p) { figures.push_back(p); });
    EXPECT_EQ(r.Failure, "");
    EXPECT_EQ(r.Count, 4);
    EXPECT_EQ(r.Ds, 4);
    EXPECT_EQ(figures, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(BackUp_Restore(usb, {}, {}), "");
    for (auto [name, want] : saved) {
        if (name == "Hinsyu.620") want[Hinsyu_RecLen - 1] = '\n';
        EXPECT_TRUE(Data(name) == want) << name;
    }
    EXPECT_EQ(folder.List("Data"), AllNames());
}

// Each copy is checked before anything is written: one that is missing,
// holds a cut-short record or too few records is not restored, and the
// categories and products go together or not at all. A copy missing of a
// file that older sticks lack (TDataFile::OlderSticksLack) is no failure:
// that file alone stays.
TEST_F(BackupTest, RestoreSkipsACopyThatFailsItsCheck) {
    struct TCase {
        std::string What;
        std::string Copy;   // the copy damaged
        std::int64_t Size;  // its new size in bytes; -1: removed
        TBackupGroup Group;
        std::string Failure;
    };
    std::vector<TCase> cases = {
        {"customers cut short", "Kokyaku.625", 3 * Kokyaku_RecLen + 10, TBackupGroup::Kokyaku,
         "Kokyaku.625を読み込めませんでした。"},
        {"documents cut short", "Denpyou.625", Denpyou_RecLen - 1, TBackupGroup::Denpyou,
         "Denpyou.625を読み込めませんでした。"},
        {"99 categories", "Hinsyu.625", 99 * Hinsyu_RecLen, TBackupGroup::Syouhin, "Hinsyu.625を読み込めませんでした。"},
        {"products cut short", "Syouhin.625", 2 * Syouhin_RecLen + 1, TBackupGroup::Syouhin,
         "Syouhin.625を読み込めませんでした。"},
        {"no own company", "Jisya.625", 0, TBackupGroup::Etc, "Jisya.625を読み込めませんでした。"},
        {"no units", "Tanni.625", 0, TBackupGroup::Etc, "Tanni.625を読み込めませんでした。"},
        // More records than the file ever holds: not read (a few GB, sparse).
        {"two own companies", "Jisya.625", 2 * Jisya_RecLen, TBackupGroup::Etc, "Jisya.625を読み込めませんでした。"},
        {"own company far larger", "Jisya.625", 4'000'000'000, TBackupGroup::Etc, "Jisya.625を読み込めませんでした。"},
        {"101 units", "Tanni.625", 101 * Tanni_RecLen, TBackupGroup::Etc, "Tanni.625を読み込めませんでした。"},
        {"units far larger", "Tanni.625", 4'000'000'000, TBackupGroup::Etc, "Tanni.625を読み込めませんでした。"},
    };
    // Each copy missing: told, its group kept; of a file older sticks lack,
    // that file kept without a word.
    for (const TDataFile* file : DataFiles())
        cases.push_back({std::string(file->Name) + " missing", file->Name, -1,
                         file->OlderSticksLack ? TBackupGroup::Etc : GroupOf(*file),
                         file->OlderSticksLack ? "" : BackUp_NotRead(file->Name)});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        WriteData(4, 3, 2, true);
        if (c.Size < 0) folder.Remove("usb/" + c.Copy);
        else folder.Resize("usb/" + c.Copy, c.Size);
        WriteData(9, 1, 5);
        std::vector<std::string> before;
        for (const TDataFile* file : DataFiles()) before.push_back(Data(DataName(*file)));
        EXPECT_EQ(BackUp_Restore(usb, {}, {}), c.Failure);
        // The failing group's files keep their records (of the last step,
        // the file concerned alone); the others are restored.
        for (size_t k = 0; k < DataFiles().size(); ++k) {
            const TDataFile& file = *DataFiles()[k];
            const bool kept = c.Group == TBackupGroup::Etc ? file.Name == c.Copy : GroupOf(file) == c.Group;
            EXPECT_EQ(Data(DataName(file)) == before[k], kept) << file.Name;
        }
        EXPECT_EQ(folder.List("Data"), AllNames());
    }
}

// A data file added after sticks were saved without it, marked in the
// table as one older sticks lack: a restore from such a stick takes the
// other files and leaves it as it is, without a word. A copy of it, where a
// stick has one, is checked and taken as any other; anything else at its
// name is told. A file without the mark whose copy is missing is told, as
// the first version's are. (A file of the test's own, by a name no data file
// has, so that the cases hold whatever files the table marks.)
TEST_F(BackupTest, AFileAnOlderStickLacksStaysAsItIs) {
    static const int widths[] = {9};
    static TRecordFile extra = Record_Define("Data\\Extra.620", 10, 1, widths);
    const TDataFile later{&extra, "Extra.625", 1, 0, true};
    const TDataFile every{&extra, "Extra.625", 1};
    const TDataFile single{&extra, "Extra.625", 1, 1, true};  // one record kept, as the own company
    const std::string mine = Rec(10, {{0, "自分の"}}), saved = Rec(10, {{0, "控の"}}) + Rec(10, {{0, "控2"}});
    const std::string notRead = "Extra.625を読み込めませんでした。";
    enum class TCopy { None, Saved, CutShort, Link, DanglingLink, Fifo, FarLarger };
    const struct {
        const char* What;
        const TDataFile& File;
        TCopy Copy;
        std::string Failure;
    } cases[] = {
        {"a stick saved before it existed", later, TCopy::None, ""},
        {"a stick saved with it", later, TCopy::Saved, ""},
        {"its copy cut short", later, TCopy::CutShort, notRead},
        {"a link at its copy's name", later, TCopy::Link, notRead},
        {"a dangling link at its copy's name", later, TCopy::DanglingLink, notRead},
        {"a FIFO at its copy's name", later, TCopy::Fifo, notRead},
        {"a copy far larger than the program writes", single, TCopy::FarLarger, notRead},
        {"a file every stick has, its copy missing", every, TCopy::None, notRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        folder.Remove("usb");
        folder.MakeDir("usb");
        WriteData(4, 3, 2, true);
        const std::string copy = folder.Path("usb/Extra.625");
        switch (c.Copy) {
            case TCopy::None: break;
            case TCopy::Saved: folder.Write("usb/Extra.625", saved); break;
            case TCopy::CutShort: folder.Write("usb/Extra.625", saved.substr(0, 15)); break;
            case TCopy::Link:
                folder.Write("elsewhere.625", saved);
                ASSERT_EQ(::symlink(folder.Path("elsewhere.625").c_str(), copy.c_str()), 0);
                break;
            case TCopy::DanglingLink:
                ASSERT_EQ(::symlink(folder.Path("nowhere.625").c_str(), copy.c_str()), 0);
                break;
            case TCopy::Fifo: ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); break;
            case TCopy::FarLarger:  // 4 GB, sparse
                folder.Write("usb/Extra.625", saved);
                ASSERT_EQ(::truncate(copy.c_str(), off_t{1} << 32), 0);
                break;
        }
        WriteData(9, 1, 5);
        folder.Write("Data/Extra.620", mine);
        TRestoreSet set = BackUp_RestoreSet();
        const TDataFile* const files[] = {&DataFile_Tanni, &c.File};
        const TBackupResult r = BackUp_RestoreEach(usb, set, files);
        EXPECT_EQ(r.Failure, c.Failure);
        EXPECT_EQ(r.Skipped, !c.Failure.empty());
        EXPECT_EQ(BackUp_PutRestoreSet(set), "");
        EXPECT_TRUE(Data("Tanni.620") == Copy("Tanni.625"));
        EXPECT_TRUE(Data("Extra.620") == (c.Copy == TCopy::Saved ? saved : mine));
        folder.Remove("Data/Extra.620");
        EXPECT_EQ(folder.List("Data"), AllNames());  // no scratch file left
    }
}

// What lives only in memory goes to its files before a restore, so that the
// reload after it keeps what the user had of every file the restore leaves:
// the categories of a run without them, the units whose copy fails.
TEST_F(BackupTest, RestoreWritesWhatIsOnlyInMemoryFirst) {
    WriteData(3, 2, 2, true);
    folder.Write("usb/Tanni.625", "cut short");
    WriteData(1, 1, 1);
    Store_StartData();
    Str_Pad("新品種", Hinsyu_Name[5], 40, 0);
    Str_Pad("ｍ", Tanni_List[1], 6, 0);
    EXPECT_EQ(BackUp_Restore(usb, {.Syouhin = false}, {}), BackUp_NotRead("Tanni.625"));
    EXPECT_EQ(Data("Hinsyu.620").substr(5 * Hinsyu_RecLen + 1, 6), "新品種");
    EXPECT_EQ(Data("Tanni.620").substr(Tanni_RecLen, 6), Rec(7, {{0, "ｍ"}}).substr(0, 6));
    EXPECT_TRUE(Data("Kokyaku.620") == Copy("Kokyaku.625"));
    EXPECT_TRUE(Data("Jisya.620") == Copy("Jisya.625"));
}

// A copy that reads short, or a data file that cannot be written whole,
// leaves the data file as it was.
TEST_F(BackupTest, RestoreThatCannotFinishChangesNoDataFile) {
    WriteData(2, 3, 300, true);  // documents: more than one block of the copy
    WriteData(1, 1, 1);
    const std::string documents = Data("Denpyou.620"), categories = Data("Hinsyu.620"), products = Data("Syouhin.620");
    const struct {
        const char* What;
        int ReadNth;  // 0: reads go through
        std::int64_t ReadBytes, DiskLeft;  // DiskLeft -1: no full disk
        const char* Failure;
    } cases[] = {
        {"the first read of the copy cut short", 1, 5, -1, "Denpyou.625を読み込めませんでした。"},
        {"the second read of the copy cut short", 2, 100, -1, "Denpyou.625を読み込めませんでした。"},
        {"the disk full at once", 0, 0, 0, "Denpyou.620を保存できませんでした。"},
        {"the disk full part way", 0, 0, 250LL * Denpyou_RecLen, "Denpyou.620を保存できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        FileFault_Reset();
        if (c.ReadNth > 0) FileFault_Plan(TFileOp::Read, c.ReadNth, c.ReadBytes);
        if (c.DiskLeft >= 0) FileFault_DiskFull(c.DiskLeft);
        const TBackupResult r = BackUp_RestoreDenpyou(usb, nullptr);
        FileFault_Reset();
        EXPECT_EQ(r.Failure, c.Failure);
        EXPECT_EQ(r.Count, 0);
        EXPECT_TRUE(Data("Denpyou.620") == documents);
        EXPECT_EQ(folder.List("Data"), AllNames());  // no scratch file left
    }
    // The categories written whole, the disk then full for the products:
    // neither replaces its data file.
    FileFault_DiskFull(Hinsyu_Max * Hinsyu_RecLen + 100);
    EXPECT_EQ(BackUp_RestoreHinsyuSyouhin(usb, nullptr).Failure, "Syouhin.620を保存できませんでした。");
    FileFault_Reset();
    EXPECT_TRUE(Data("Hinsyu.620") == categories);
    EXPECT_TRUE(Data("Syouhin.620") == products);
    EXPECT_EQ(folder.List("Data"), AllNames());
}

// What a save writes, the restore takes whole: data files at the edges of
// what start-up takes (101 categories, the 101st kept by start-up and the
// exit; one unit record; no customers, products or documents) go into
// the folder and come back byte for byte over other data.
TEST_F(BackupTest, WhatASaveWritesTheRestoreTakesWhole) {
    WriteData(0, 0, 0);
    const std::string extra = Rec(Hinsyu_RecLen, {{1, "百一番目"}, {51, "101"}});
    folder.Write("Data/Hinsyu.620", Data("Hinsyu.620") + extra);
    folder.Write("Data/Tanni.620", Rec(Tanni_RecLen, {{0, "式"}}));
    Store_StartData();
    EXPECT_EQ(BackUp_Save(usb, {}, {}), "");
    ASSERT_EQ(Data("Hinsyu.620").size(), 101u * Hinsyu_RecLen);
    EXPECT_EQ(Data("Hinsyu.620").substr(100 * Hinsyu_RecLen), extra);
    std::vector<std::pair<std::string, std::string>> saved;
    for (const TDataFile* file : DataFiles()) {
        const std::string name = DataFile_Name(*file->Data);
        saved.emplace_back(name, Data(name));
    }
    WriteData(2, 2, 2);
    EXPECT_EQ(BackUp_Restore(usb, {}, {}), "");
    for (const auto& [name, bytes] : saved) EXPECT_TRUE(Data(name) == bytes) << name;
}

// A unit file or an own-company file longer than the program keeps (its
// start-up reads the first 100 units, the first record) is saved with those
// records, which the restore takes back: the save goes through, and no copy
// is one its restore would refuse.
TEST_F(BackupTest, AFileLongerThanTheProgramKeepsIsSavedAsItReadsIt) {
    WriteData(0, 0, 0);
    const std::string units = Data("Tanni.620"), own = Data("Jisya.620");
    ASSERT_EQ(units.size(), std::size_t{Tanni_Max} * Tanni_RecLen);
    folder.Write("Data/Tanni.620", units + Rec(Tanni_RecLen, {{0, "余分"}}));
    folder.Write("Data/Jisya.620", own + Rec(Jisya_RecLen, {{40, "二件目"}}));
    Store_StartData();
    EXPECT_EQ(BackUp_Save(usb, {}, {}), "");
    EXPECT_TRUE(Copy("Tanni.625") == units);
    EXPECT_EQ(Copy("Jisya.625").size(), own.size());
    EXPECT_EQ(BackUp_Restore(usb, {}, {}), "");
    EXPECT_TRUE(Data("Tanni.620") == units);
    EXPECT_EQ(Data("Jisya.620").size(), own.size());
}

// A save never calls a copy saved that its restore would refuse: a data
// file with fewer records than the restore takes (one that start-up could
// not read, so that nothing of it lives in memory to be written first)
// fails the save, and every copy there before stays, restorable.
TEST_F(BackupTest, ASaveRefusesACopyItsRestoreWouldRefuse) {
    const struct {
        const char* Data;
        std::int64_t Size;  // its new size in bytes
        const char* Failure;
    } cases[] = {
        {"Hinsyu.620", (Hinsyu_Max - 1) * Hinsyu_RecLen, "Hinsyu.625を保存できませんでした。"},
        {"Jisya.620", Jisya_RecLen - 1, "Jisya.625を保存できませんでした。"},
        {"Tanni.620", 0, "Tanni.625を保存できませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Data);
        folder.Remove("usb");
        folder.MakeDir("usb");
        WriteData(2, 2, 2);
        ASSERT_EQ(BackUp_Save(usb, {}, {}), "");
        const std::vector<std::string> copies = folder.List("usb");
        std::vector<std::string> before;
        for (const std::string& name : copies) before.push_back(Copy(name));
        folder.Resize("Data/" + std::string(c.Data), c.Size);
        Hinsyu_Loaded = Jisya_Loaded = Tanni_Loaded = false;
        EXPECT_EQ(BackUp_Save(usb, {}, {}), c.Failure);
        ASSERT_EQ(folder.List("usb"), copies);
        for (size_t k = 0; k < copies.size(); ++k) EXPECT_TRUE(Copy(copies[k]) == before[k]) << copies[k];
        EXPECT_EQ(BackUp_Restore(usb, {}, {}), "");
    }
}

// The files of what lives in memory are written by a save or a restore only
// when their bytes differ from the file's: unchanged, each stays the very
// file it was; changed, it is written.
TEST_F(BackupTest, MemoryFilesAreWrittenOnlyWhenTheyDiffer) {
    WriteData(1, 1, 1);
    folder.Write("Data/BackupFolder.500", usb + Blanks(255 - usb.size()));
    Store_StartData();
    ASSERT_EQ(BackUp_Save(usb, {}, {}), "");  // the memory's files now as it holds them
    const char* const files[] = {"Data/Hinsyu.620", "Data/Tanni.620", "Data/BackupFolder.500"};
    auto inodes = [&] {
        std::vector<ino_t> all;
        for (const char* f : files) {
            struct stat st{};
            EXPECT_EQ(::stat(folder.Path(f).c_str(), &st), 0) << f;
            all.push_back(st.st_ino);
        }
        return all;
    };
    const std::vector<ino_t> before = inodes();
    EXPECT_EQ(BackUp_Save(usb, {}, {}), "");
    EXPECT_EQ(inodes(), before);
    // The restore leaves the categories (not ticked); the units come from
    // their copy through the restore's set.
    EXPECT_EQ(BackUp_Restore(usb, {.Syouhin = false}, {}), "");
    EXPECT_EQ(inodes()[0], before[0]);
    EXPECT_EQ(inodes()[2], before[2]);

    Str_Pad("新品種", Hinsyu_Name[5], 40, 0);
    EXPECT_EQ(BackUp_Restore(usb, {.Syouhin = false}, {}), "");
    EXPECT_EQ(Data("Hinsyu.620").substr(5 * Hinsyu_RecLen + 1, 6), "新品種");
    const std::string other = folder.Path("usb2");
    folder.MakeDir("usb2");
    EXPECT_EQ(BackUp_Save(other, {false, false, false}, {}), "");
    EXPECT_EQ(Data("BackupFolder.500"), other + Blanks(255 - other.size()));
}

}  // namespace
