/*
 * Lists each data file once, pairing its record file with the name of its copy in a backup folder
 * and the range of record counts a copy may hold. The helpers check a copy's count against that
 * range, or cut a file's count to it.
 */
#include "store/DataFiles.h"

#include <algorithm>
#include <cstring>

#include "store/Denpyou.h"
#include "store/Hinsyu.h"
#include "store/Jisya.h"
#include "store/Kokyaku.h"
#include "store/Syouhin.h"
#include "store/Tanni.h"

const TDataFile DataFile_Kokyaku{&Kokyaku_File, "Kokyaku.625", 0};
// Start-up and the exit keep records beyond the 100 entries: so does a copy.
const TDataFile DataFile_Hinsyu{&Hinsyu_File, "Hinsyu.625", Hinsyu_Max};
const TDataFile DataFile_Syouhin{&Syouhin_File, "Syouhin.625", 0};
const TDataFile DataFile_Denpyou{&Denpyou_File, "Denpyou.625", 0};
// The own-company copy must hold exactly one record: 0 or 2 both fail DataFile_CopyHolds.
const TDataFile DataFile_Jisya{&Jisya_File, "Jisya.625", 1, 1};
const TDataFile DataFile_Tanni{&Tanni_File, "Tanni.625", 1, Tanni_Max};

namespace {
const TDataFile* const All[] = {&DataFile_Kokyaku, &DataFile_Hinsyu, &DataFile_Syouhin,
                                &DataFile_Denpyou, &DataFile_Jisya,  &DataFile_Tanni};
}  // namespace

std::span<const TDataFile* const> DataFiles() { return All; }

const char* DataFile_Name(const TRecordFile& file) {
    const char* slash = std::strrchr(file.FileName, '\\');
    // A name without a backslash is returned whole.
    return slash ? slash + 1 : file.FileName;
}

bool DataFile_CopyHolds(const TDataFile& file, int count) {
    return count >= file.MinCount && (file.MaxCount == 0 || count <= file.MaxCount);
}

int DataFile_CopyCount(const TDataFile& file, int count) {
    // A MaxCount of 0 means no cap, so every record goes into the copy.
    return file.MaxCount == 0 ? count : std::min(count, file.MaxCount);
}
