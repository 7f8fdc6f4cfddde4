// Files of one folder that take their new contents together: all of them or
// none, also when the process is killed at any point on the way (the copies
// of a backup, the data files a restore brings back).
//
// Each member's new contents are first written whole to its scratch file
// ("Kokyaku.625.new", Record_ScratchPath). FileSet_Put forces each scratch
// file to the disk, then writes the set's record in the folder
// ("FileSet.rec", store/FileSetRecord.h: the members, whether each was there
// before, the size of its scratch file, a checksum), which is the point from
// which the set goes in; then every member is moved aside
// ("Kokyaku.625.old") and its scratch file renamed into its place, and the
// folder is flushed. Only then do the old files and the record go. A rename
// or flush that fails turns the record to "back" and puts every member back.
// FileSet_Recover, run before anything reads the folder, finishes what a
// killed process left: forward or back as the record says; without a record
// no member was touched, and the scratch files are removed.
//
// The folder may be one anyone can write (a backup stick). A record that
// does not check, names anything but the files a set of the folder may hold
// (each once), is longer than such a set's or is no regular file is no
// set's: nothing it names is acted on, and it is read no further than a set
// needs. Every file is reached by its name in the folder (FileSet_Path), so
// that a link standing at a member's, scratch, ".old" or the record's name is
// never followed.
#pragma once

#include <string>
#include <vector>

// The record's name in the folder.
inline constexpr const char* FileSet_RecordName = "FileSet.rec";

// The file `name` (CP932, as the program spells it) of a folder (a host
// path), as the file functions take it.
std::string FileSet_Path(const std::string& folder, const std::string& name);

// The scratch files of the members `names` go in as one set. true when
// every member holds its new contents (the old files and the record are
// then removed, or left for FileSet_Recover when a removal failed). false
// when the set did not go in: every member as it was and the scratch files
// gone, or, when putting a member back failed too, a "back" record left for
// the next FileSet_Recover to finish (that member standing only as its
// ".old", which FileSet_Recover puts back also where no "back" record could
// be written); never a record that would put the set in later. `concerned` gets the members the failure is about: the one
// whose scratch file could not be flushed or whose rename failed, or all of
// them.
bool FileSet_Put(const std::string& folder, const std::vector<std::string>& names,
                 std::vector<std::string>& concerned);
// Removes the members' scratch files (a set given up before it went in).
void FileSet_Discard(const std::string& folder, const std::vector<std::string>& names);
// Finishes a set a killed process or a failed roll-back left in the folder:
// the record read, each member forward to its new contents or back to its
// old ones as it says (forward, a member whose scratch file is not the
// set's keeps or gets back its old contents), the old files and the record
// removed. Without a
// record that holds (none, or one that is no set's, which is removed), a
// member of `names` (every name a set of the folder may hold) that stands
// only as its ".old" is put back, and the scratch files of `names` and of
// the record are removed. Safe to be killed and run again. true when the
// folder is free of a record; otherwise `concerned` names the record's
// members (or the record, when it cannot be read, or the member that
// could not be put back).
bool FileSet_Recover(const std::string& folder, const std::vector<std::string>& names,
                     std::vector<std::string>& concerned);
// Whether a record stands in the folder (one that checks or not).
bool FileSet_Pending(const std::string& folder);
