#include "store/BackupFolder.h"

#include <cstring>
#include <vector>

#include "platform/File.h"
#include "store/Record.h"
#include "store/WholeFile.h"

namespace {
constexpr const char* FileName = BackupFolder_FileName;
}

bool BackupFolder_Load(char* folder) {
    char record[BackupFolder_RecLen];
    std::memset(record, ' ', sizeof record);
    std::vector<char> image;
    const TWholeFile read = WholeFile_ReadAtMost(FileName, BackupFolder_RecLen, image);
    // An empty file reads as blanks (and stays empty): there is nothing to copy.
    if (read == TWholeFile::Read && !image.empty()) std::memcpy(record, image.data(), image.size());
    // Told only of a file that stands there (not of a folder, a FIFO ...).
    const bool missing = read == TWholeFile::NotRead && !File_Exists(FileName);
    if (read == TWholeFile::NotRead) Record_CreateMissing(FileName, record, sizeof record);
    int len = static_cast<int>(strnlen(record, sizeof record));
    while (len > 0 && record[len - 1] == ' ') --len;
    // A relative path would name a place that depends on where the program
    // runs, never a folder the user picked.
    if (record[0] != '/') len = 0;
    std::memcpy(folder, record, static_cast<size_t>(len));
    folder[len] = '\0';
    return read == TWholeFile::Read || missing;
}

bool BackupFolder_Save(const char* folder) {
    char record[BackupFolder_RecLen];
    size_t len = strnlen(folder, sizeof record);
    std::memset(record, ' ', sizeof record);
    std::memcpy(record, folder, len);
    // Never created; and a write that fails part way must not leave half a
    // path for the next start to read.
    int fd = File_OpenReadWrite(FileName);
    if (fd < 0) return false;
    File_Close(fd);
    return Record_SaveFile(FileName, record, sizeof record);
}
