// A program folder with data files and a backup folder "usb" inside it (so
// that a full disk planned for the program folder reaches the copies too),
// for the backup's data side, without a window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "settings/backup/BackupFiles.h"
#include "store/DataFiles.h"
#include "tests/store/StoreTest.h"

// UTF-8 text in a file compiled with CP932 literals: names on the disk.
inline std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Customer record n's bytes with its name.
inline std::string KokyakuRec(const std::string& name) {
    return Rec(Kokyaku_RecLen, {{Kokyaku_FieldOffset[KokyakuField_Name_1], name}});
}
// A document record numbered n, created in year y.
inline std::string DenpyouRec(int n, const std::string& year = "2024") {
    return Rec(Denpyou_RecLen, {{0, "1"},
                                {Denpyou_FieldOffset[DenpyouField_No], std::to_string(n)},
                                {Denpyou_FieldOffset[DenpyouField_MakeYear], year}});
}

// "Kokyaku.620" ...
inline std::string DataName(const TDataFile& file) { return DataFile_Name(*file.Data); }
// The names of every data file (store/DataFiles.h) or of every copy, as a
// folder lists them.
inline std::vector<std::string> AllNames(bool copies = false) {
    std::vector<std::string> names;
    for (const TDataFile* file : DataFiles()) names.push_back(copies ? file->Name : DataName(*file));
    std::sort(names.begin(), names.end());
    return names;
}

class BackupTest : public ::testing::Test {
protected:
    BackupTest() {
        folder.MakeDir("usb");
        usb = folder.Path("usb");
        // Nothing that an earlier test loaded is written by a run's memory
        // step until this test starts its data.
        Hinsyu_Loaded = Jisya_Loaded = Tanni_Loaded = false;
    }
    // The data files a start finds, every one of the table
    // (store/DataFiles.h): customers, categories, products, documents,
    // units, own company, and any other as a few records marked by the tag;
    // or the same as copies in the folder. The copies' names differ from
    // the data files'.
    void WriteData(int customers, int products, int documents, bool asCopies = false) {
        const std::string tag = asCopies ? "控" : "";
        for (const TDataFile* file : DataFiles()) {
            const std::string path = asCopies ? "usb/" + std::string(file->Name) : "Data/" + DataName(*file);
            folder.Write(path, Bytes(*file, tag, customers, products, documents));
        }
    }
    std::string Copy(const std::string& name) const { return folder.Read("usb/" + name); }
    std::string Data(const std::string& name) const { return folder.Read("Data/" + name); }

    TestFolder folder;
    std::string usb;

private:
    static std::string Bytes(const TDataFile& file, const std::string& tag, int customers, int products,
                             int documents) {
        if (&file == &DataFile_Kokyaku)
            return Recs(customers, [&](int i) { return KokyakuRec(tag + "顧客" + std::to_string(i + 1)); });
        if (&file == &DataFile_Hinsyu)
            return Recs(Hinsyu_Max, [&](int i) {
                return Rec(Hinsyu_RecLen, {{1, i < 3 ? tag + "品種" + std::to_string(i) : ""}});
            });
        if (&file == &DataFile_Syouhin)
            return Recs(products, [&](int i) { return Rec(Syouhin_RecLen, {{1, tag + "商品" + std::to_string(i + 1)}}); });
        if (&file == &DataFile_Denpyou)
            return Recs(documents, [&](int i) { return DenpyouRec(i + 1, tag.empty() ? "2024" : "2023"); });
        if (&file == &DataFile_Tanni)
            return Recs(Tanni_Max, [&](int i) { return Rec(Tanni_RecLen, {{0, i ? "" : tag + "式"}}); });
        if (&file == &DataFile_Jisya) return Rec(Jisya_RecLen, {{0, tag + "自社"}});
        const int count = DataFile_CopyCount(file, std::max(file.MinCount, 2));
        return Recs(count, [&](int i) { return Rec(file.Data->RecLen, {{0, tag + std::to_string(i + 1)}}); });
    }
};
