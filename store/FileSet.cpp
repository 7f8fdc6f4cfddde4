#include "store/FileSet.h"

#include <cstdint>

#include "platform/File.h"
#include "store/FileSetRecord.h"
#include "store/Record.h"

namespace {

std::string Old(const std::string& path) { return path + ".old"; }

std::string RecordPath(const std::string& folder) { return FileSet_Path(folder, FileSet_RecordName); }
std::string FolderPath(const std::string& folder) { return Platform_AsIs(folder); }

// The size of the regular file at path (never one a link names), -1 when
// none opens there.
std::int64_t SizeOf(const std::string& path) {
    const int fd = File_OpenRead(path);
    if (fd < 0) return -1;
    const std::int64_t size = File_Size(fd);
    File_Close(fd);
    return size;
}

// What stands at the record's name.
enum class TFound {
    None,     // nothing
    Damaged,  // no set's record: it does not check, names other files, is too long, or is no regular file
    Unread,   // a record that cannot be read now
    Whole,
};

// The record at path, read no further than a set of `names` can need.
TFound ReadRecord(const std::string& path, const std::vector<std::string>& names, TFileSetRecord& record) {
    if (!Path_Taken(path)) return TFound::None;
    const int fd = File_OpenRead(path);
    if (fd < 0) return File_Exists(path) ? TFound::Unread : TFound::Damaged;
    const std::int64_t size = File_Size(fd);
    const bool fits = size >= 0 && size <= FileSetRecord_Longest(names);
    std::string text(fits ? static_cast<size_t>(size) : 0, '\0');
    const bool read = fits && File_Read(fd, text.data(), size) == size;
    File_Close(fd);
    if (!fits) return size < 0 ? TFound::Unread : TFound::Damaged;
    if (!read) return TFound::Unread;
    const std::optional<TFileSetRecord> parsed = FileSetRecord_Parse(text, names);
    if (!parsed) return TFound::Damaged;
    record = *parsed;
    return TFound::Whole;
}

// How far a record's write went.
enum class TWritten { No, InPlace, Flushed };

// The record put in place whole: through its own scratch file, flushed,
// renamed, the folder flushed.
TWritten WriteRecord(const std::string& folder, const TFileSetRecord& record) {
    const std::string path = RecordPath(folder);
    const std::string scratch = Record_ScratchPath(path.c_str());
    const int fd = File_Create(scratch);
    if (fd < 0) return TWritten::No;
    const std::string text = FileSetRecord_Format(record);
    const auto size = static_cast<std::int64_t>(text.size());
    bool ok = File_Write(fd, text.data(), size) == size;
    ok = File_Sync(fd) && ok;
    ok = File_Close(fd) && ok;
    if (!ok || !File_Rename(scratch, path)) {
        File_Remove(scratch);
        return TWritten::No;
    }
    return Dir_Sync(FolderPath(folder)) ? TWritten::Flushed : TWritten::InPlace;
}

// Removes what stands at a name of the set's own (a file, or a link, FIFO
// or device, which only the name goes with); whether no file is left there.
// A folder there stays: it is nobody's set.
bool RemoveIfThere(const std::string& path) {
    return !Path_Taken(path) || File_Remove(path) || !File_Exists(path);
}

// The members back to what they held before, the scratch files gone. A
// member whose ".old" cannot be renamed back loses what the set put at its
// name instead, so that it stands only as its ".old": every later recovery
// (by a "back" or a "forward" record, or without one) puts that back, and
// no set moves another file aside over it, as it would over a member that
// stands.
bool Undo(const std::string& folder, const std::vector<TFileSetMember>& members) {
    bool ok = true;
    for (const TFileSetMember& m : members) {
        const std::string path = FileSet_Path(folder, m.Name);
        bool back = true;
        if (File_Exists(Old(path))) {
            back = File_Rename(Old(path), path);
            if (!back) RemoveIfThere(path);
        } else if (!m.Existed) {
            back = RemoveIfThere(path);
        }
        back = RemoveIfThere(Record_ScratchPath(path.c_str())) && back;
        ok = ok && back;
    }
    return Dir_Sync(FolderPath(folder)) && ok;
}

// The members' new contents in place (whichever renames are still to be
// done), the folder flushed. A member whose scratch file is gone (renamed
// into place already, or lost with damaged media) or of another size has no
// new contents of the set's: one moved aside for them keeps its old ones,
// rather than lose them with the ".old" files.
bool Redo(const std::string& folder, const std::vector<TFileSetMember>& members) {
    bool ok = true;
    for (const TFileSetMember& m : members) {
        const std::string path = FileSet_Path(folder, m.Name);
        const std::string scratch = Record_ScratchPath(path.c_str());
        if (SizeOf(scratch) != m.Size) {
            if (!File_Exists(path) && File_Exists(Old(path))) ok = File_Rename(Old(path), path) && ok;
            continue;
        }
        if (m.Existed && File_Exists(path) && !File_Exists(Old(path))) ok = File_Rename(path, Old(path)) && ok;
        ok = ok && File_Rename(scratch, path);
    }
    return Dir_Sync(FolderPath(folder)) && ok;
}

// The set is in: the old files go, then the record.
bool Clear(const std::string& folder, const std::vector<TFileSetMember>& members) {
    bool ok = true;
    for (const TFileSetMember& m : members) ok = RemoveIfThere(Old(FileSet_Path(folder, m.Name))) && ok;
    ok = ok && File_Remove(RecordPath(folder));
    return Dir_Sync(FolderPath(folder)) && ok;
}

// Without a record that holds, nothing tells which members moved; a member
// that stands only as its ".old" (a record damaged after its renames began)
// is put back, so that no file is missing. false, with `concerned` naming
// it, when one cannot be.
bool PutBackStrays(const std::string& folder, const std::vector<std::string>& names,
                   std::vector<std::string>& concerned) {
    bool moved = false;
    for (const std::string& name : names) {
        const std::string path = FileSet_Path(folder, name);
        if (File_Exists(path) || !File_Exists(Old(path))) continue;
        if (File_Rename(Old(path), path)) moved = true;
        else concerned.push_back(name);
    }
    return (!moved || Dir_Sync(FolderPath(folder))) && concerned.empty();
}

void AllConcerned(const std::vector<TFileSetMember>& members, std::vector<std::string>& concerned) {
    concerned.clear();
    for (const TFileSetMember& m : members) concerned.push_back(m.Name);
}

// A set that failed on its way in goes back: the record turned to "back"
// first, so that a kill from here on also ends with the old files. false
// when something could not be put back; the "back" record then stays for
// the recovery, written once more if its first write failed. A record that
// cannot be turned is still "forward": the members go back all the same,
// and the record after them, so that no later recovery puts in a set the
// user was told failed (a member not put back stands only as its ".old",
// which the recovery without a record puts back).
bool RollBack(const std::string& folder, TFileSetRecord record, std::vector<std::string>& concerned) {
    record.Forward = false;
    // Once the record says "back" (flushed or not), every member can go back.
    bool turned = WriteRecord(folder, record) != TWritten::No;
    const bool back = Undo(folder, record.Members);
    if (!back && !turned) turned = WriteRecord(folder, record) != TWritten::No;
    if (turned && !back) {
        AllConcerned(record.Members, concerned);
        return false;
    }
    File_Remove(RecordPath(folder));
    Dir_Sync(FolderPath(folder));
    if (!turned) AllConcerned(record.Members, concerned);
    return turned;
}

}  // namespace

std::string FileSet_Path(const std::string& folder, const std::string& name) {
    return Platform_InFolder(folder, name);
}

bool FileSet_Put(const std::string& folder, const std::vector<std::string>& names,
                 std::vector<std::string>& concerned) {
    concerned.clear();
    TFileSetRecord record;
    // Every scratch file on the disk before the record says it is the set's:
    // a crash after the record must find the new contents whole.
    for (const std::string& name : names) {
        const std::string path = FileSet_Path(folder, name);
        const int fd = File_OpenRead(Record_ScratchPath(path.c_str()));
        const std::int64_t size = File_Size(fd);
        const bool flushed = fd >= 0 && File_Sync(fd);
        File_Close(fd);
        if (!flushed) {
            FileSet_Discard(folder, names);
            concerned.push_back(name);
            return false;
        }
        record.Members.push_back({name, File_Exists(path), size});
    }
    switch (WriteRecord(folder, record)) {
    case TWritten::Flushed:
        break;
    case TWritten::InPlace:
        // The record is there: the scratch files are the set's now.
        RollBack(folder, record, concerned);
        AllConcerned(record.Members, concerned);
        return false;
    case TWritten::No:
        FileSet_Discard(folder, names);
        AllConcerned(record.Members, concerned);
        return false;
    }
    for (const TFileSetMember& m : record.Members) {
        const std::string path = FileSet_Path(folder, m.Name);
        if ((m.Existed && !File_Rename(path, Old(path))) || !File_Rename(Record_ScratchPath(path.c_str()), path)) {
            RollBack(folder, record, concerned);
            if (concerned.empty()) concerned.push_back(m.Name);
            return false;
        }
    }
    if (!Dir_Sync(FolderPath(folder))) {
        RollBack(folder, record, concerned);
        AllConcerned(record.Members, concerned);
        return false;
    }
    Clear(folder, record.Members);
    return true;
}

void FileSet_Discard(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveIfThere(Record_ScratchPath(FileSet_Path(folder, name).c_str()));
}

bool FileSet_Recover(const std::string& folder, const std::vector<std::string>& names,
                     std::vector<std::string>& concerned) {
    concerned.clear();
    const std::string path = RecordPath(folder);
    RemoveIfThere(Record_ScratchPath(path.c_str()));
    TFileSetRecord record;
    switch (ReadRecord(path, names, record)) {
    case TFound::Unread:
        concerned.push_back(FileSet_RecordName);
        return false;
    case TFound::None:
    case TFound::Damaged: {
        // No member the record names is acted on: only the folder's own
        // strays put back and scratch files removed.
        const bool whole = PutBackStrays(folder, names, concerned);
        FileSet_Discard(folder, names);
        return whole && RemoveIfThere(path);
    }
    case TFound::Whole:
        break;
    }
    const bool done = record.Forward ? Redo(folder, record.Members) && Clear(folder, record.Members)
                                     : Undo(folder, record.Members) && RemoveIfThere(path);
    if (!done) AllConcerned(record.Members, concerned);
    return done;
}

bool FileSet_Pending(const std::string& folder) { return Path_Taken(RecordPath(folder)); }
