/*
 * Wraps store/FileSet.h for backup runs: a set goes in through FileSet_Put or is given up through
 * FileSet_Discard, and any failure becomes one message naming the files concerned. BackUp_SetNames
 * lists every name a save may put into the folder, which BackUp_SettleFolder hands to
 * FileSet_Recover.
 */
#include "settings/backup/BackupSet.h"

#include "settings/backup/BackupCsv.h"
#include "settings/backup/BackupFiles.h"
#include "store/DataFiles.h"
#include "store/FileSet.h"
#include "ui/Message.h"

std::string BackUp_PutSet(const TBackupSet& set) {
    std::vector<std::string> concerned;
    // FileSet_Put fills concerned; the text names only those files.
    return FileSet_Put(set.Folder, set.Names, concerned) ? std::string() : BackUp_NotSavedText(concerned);
}

void BackUp_DiscardSet(const TBackupSet& set) { FileSet_Discard(set.Folder, set.Names); }

std::string BackUp_NotSavedText(const std::vector<std::string>& names) {
    return Message_NotSavedText(Message_Names(names).c_str());
}

std::vector<std::string> BackUp_SetNames() {
    // The two CSV names come first, then each data file's Name in DataFiles() order.
    std::vector<std::string> names{Csv_KokyakuName, Csv_SyouhinName};
    for (const TDataFile* file : DataFiles()) names.emplace_back(file->Name);
    return names;
}

std::string BackUp_SettleFolder(const std::string& folder) {
    // A folder that is not ready gives "" and nothing is recovered.
    if (!BackUp_FolderReady(folder)) return {};
    std::vector<std::string> concerned;
    return FileSet_Recover(folder, BackUp_SetNames(), concerned) ? std::string() : BackUp_NotSavedText(concerned);
}
