// What a process that ended in the middle of a write may have left in Data,
// put right at start-up before any data file is read.
#pragma once

#include <string>
#include <vector>

// The data files a restore brings back go into Data as one set
// (store/FileSet.h): the folder (a host path) and the names of the files
// such a set may hold ("Kokyaku.620", ...).
std::string Recovery_DataFolder();
std::vector<std::string> Recovery_DataNames();
// Finishes a set of data files a killed restore left in Data (forward or
// back as its record says), silently. false, with `concerned` naming its
// files, when it could not be finished: the set may be half in place, and
// nothing of Data is to be read.
bool Recovery_FinishFileSet(std::vector<std::string>& concerned);
// Rolls back the journal of every data file that still has one
// (store/Journal.h): the record being written gets its old bytes back.
// The names of the journals far larger than their files ("Tanni.620.jnl"):
// no journal of the program's, removed unread, for the user to be told.
std::vector<std::string> Recovery_RollBackJournals();
// Removes the scratch files of rewrites that never finished: the temporary
// names the program itself writes beside its files ("Data\Kokyaku.620.new",
// "Data\Denpyou.del.new", "Data\Kokyaku.del.new", "Data\Syouhin.del.new",
// "Data\BackupFolder.500.new").
// Data files, ".del" copies and every other file in Data are left alone, as
// is a scratch name that holds no regular file, and the data files' scratch
// files while a set of them is still recorded (its recovery failed). (A
// link, FIFO or device at a data file's scratch name has gone before, with
// the set's recovery: Recovery_FinishFileSet.)
void Recovery_RemoveScratchFiles();
