/*
 * Builds the paths of the backup copies from the chosen folder, decides whether a folder can take
 * a run, and counts records in the copies there. A folder is ready only when it is non-empty, fits
 * the folder record, and is an existing directory. The folder record itself is written through
 * BackupFolder_Save.
 */
#include "settings/backup/BackupFiles.h"

#include "platform/File.h"
#include "settings/backup/BackupCopy.h"
#include "store/BackupFolder.h"
#include "ui/Message.h"

namespace {
// Only looked for, never written by the program.
constexpr const char* LastExecDay_Name = "LastExecDay.620";
constexpr const char* FolderRecord_Name = "Data\\BackupFolder.500";
}  // namespace

std::string BackUp_FolderPath(const std::string& folder) { return Platform_AsIs(folder); }
std::string BackUp_Path(const std::string& folder, const char* name) { return Platform_InFolder(folder, name); }

bool BackUp_FolderFits(const std::string& folder) { return folder.size() <= BackupFolder_RecLen; }

bool BackUp_FolderReady(const std::string& folder) {
    // The cheap empty and length checks come first, so Dir_Exists only touches the file system for
    // a folder the record could hold.
    return !folder.empty() && BackUp_FolderFits(folder) && Dir_Exists(BackUp_FolderPath(folder));
}

int BackUp_CountFile(const std::string& folder, const TBackupFile& file) {
    return TCopySource(File_OpenRead(BackUp_Path(folder, file.Name)), file.Data->RecLen).Count;
}

bool BackUp_CheckFolder(const std::string& folder, TBackupCounts& counts) {
    // Opening the file is the whole test; its contents are never read, and the descriptor is
    // closed at once.
    const int fd = File_OpenRead(BackUp_Path(folder, LastExecDay_Name));
    if (fd >= 0) {
        File_Close(fd);
        return false;
    }
    counts.Kokyaku = BackUp_CountFile(folder, Backup_Kokyaku);
    counts.Syouhin = BackUp_CountFile(folder, Backup_Syouhin);
    counts.Denpyou = BackUp_CountFile(folder, Backup_Denpyou);
    return true;
}

std::string BackUp_WriteFolderRecord(const std::string& folder) {
    // A failed save is reported only when the record file exists, so a missing record never makes
    // the run fail.
    if (BackupFolder_Save(folder.c_str()) || !File_Exists(FolderRecord_Name)) return {};
    return Message_NotSavedText(FolderRecord_Name);
}

std::string BackUp_NotRead(const char* name) { return Message_NotReadText(name); }
