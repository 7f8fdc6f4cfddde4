#include "store/Recovery.h"

#include "platform/File.h"
#include "store/BackupFolder.h"
#include "store/DataFiles.h"
#include "store/Denpyou.h"
#include "store/FileSet.h"
#include "store/Journal.h"
#include "store/Kokyaku.h"
#include "store/Syouhin.h"

std::string Recovery_DataFolder() { return Platform_HostPath("Data"); }

std::vector<std::string> Recovery_DataNames() {
    std::vector<std::string> names;
    for (const TDataFile* file : DataFiles()) names.emplace_back(DataFile_Name(*file->Data));
    return names;
}

bool Recovery_FinishFileSet(std::vector<std::string>& concerned) {
    return FileSet_Recover(Recovery_DataFolder(), Recovery_DataNames(), concerned);
}

std::vector<std::string> Recovery_RollBackJournals() {
    std::vector<std::string> tooLarge;
    auto rollBack = [&tooLarge](const char* path) {
        bool damaged = false;
        Journal_RollBack(path, &damaged);
        if (damaged) tooLarge.push_back(Journal_Path(path));
    };
    for (const TDataFile* file : DataFiles()) rollBack(file->Data->FileName);
    // The backup folder's record is written in place under a journal where
    // no scratch file can be made; a kill then leaves half a path behind it.
    rollBack(BackupFolder_FileName);
    return tooLarge;
}

void Recovery_RemoveScratchFiles() {
    auto removeScratch = [](const char* path) {
        const std::string scratch = Record_ScratchPath(path);
        if (File_Exists(scratch)) File_Remove(scratch);
    };
    // A set's scratch files are its new contents until its record goes.
    if (!FileSet_Pending(Recovery_DataFolder()))
        for (const TDataFile* file : DataFiles()) removeScratch(file->Data->FileName);
    removeScratch(Denpyou_ScratchName);
    removeScratch(Kokyaku_ScratchName);
    removeScratch(Syouhin_ScratchName);
    removeScratch(BackupFolder_FileName);
}
