// The data files in Data, listed once. Whatever handles every data file
// reads this table: start-up's recovery (their journals rolled back, their
// scratch files removed, a restore's set of them finished), the backup
// folder's recovery (the copies a save's set may hold) and a restore's set
// (which files are read again after it), and the tests that go over every
// data file (backup, kill, fuzz). The backup and the restore copy a
// file in the step of its group (settings/backup/BackupSave, BackupRestore),
// which names the file by its entry here.
// "Data\BackupFolder.500" is no data file: it names the backup folder and is
// never copied; start-up's recovery takes it on its own (store/Recovery).
#pragma once

#include <span>

#include "store/Record.h"

struct TDataFile {
    TRecordFile* Data;  // "Data\Kokyaku.620" ...
    const char* Name;   // its copy in a backup folder: "Kokyaku.625" ...
    // The whole records a copy must hold for the restore to take it. The
    // program never leaves its file with fewer (the categories and units
    // are written with all their entries, the own company with its record
    // once loaded), so a copy with fewer is damaged; and a save never counts
    // such a copy as saved.
    int MinCount;
    // The most a copy may hold, when not 0: the files of which the program
    // keeps a fixed number of records (the units' list, the own company's
    // record). A larger copy is damaged, and is not read; a save copies no
    // more than these, the records the program reads.
    int MaxCount = 0;
    // A file added after sticks were saved without it: a stick saved before
    // it existed has nothing at its copy's name, and a restore from such a
    // stick leaves the data file as it is, without a word, while the other
    // files go back. A copy there is checked and taken as any other's, and
    // anything else at its name (a link, a FIFO) is told. The files of the
    // first version never have it: a stick without one of them is told.
    bool OlderSticksLack = false;
};

extern const TDataFile DataFile_Kokyaku, DataFile_Hinsyu, DataFile_Syouhin, DataFile_Denpyou, DataFile_Jisya,
    DataFile_Tanni;

// Every data file, in the order of the backup's groups.
std::span<const TDataFile* const> DataFiles();

// A data file's name without its folder ("Kokyaku.620").
const char* DataFile_Name(const TRecordFile& file);

// Whether a copy of count whole records is one the restore takes.
bool DataFile_CopyHolds(const TDataFile& file, int count);
// The records of a data file of count records that go into its copy.
int DataFile_CopyCount(const TDataFile& file, int count);
