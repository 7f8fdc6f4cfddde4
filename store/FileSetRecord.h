// The text of a set's record (store/FileSet.h): a magic line, "forward" or
// "back", a line for each member ("1 <size> <name>": whether it was there
// before the set, its scratch file's size, its name) and a checksum line.
// The checksum tells a record cut short or damaged on the way; it proves
// nothing about who wrote it, so a record is also held to the names a set of
// its folder may hold and to the length such a set's record can have.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TFileSetMember {
    std::string Name;
    bool Existed = false;   // the file was there before the set
    std::int64_t Size = 0;  // its scratch file's size: a scratch file of another size is not the set's
};

struct TFileSetRecord {
    bool Forward = true;
    std::vector<TFileSetMember> Members;
};

std::string FileSetRecord_Format(const TFileSetRecord& record);
// The lines of a record (its body) followed by their checksum line.
std::string FileSetRecord_Sealed(const std::string& body);
// The longest record a set of `names` can have: a longer one is no set's.
std::int64_t FileSetRecord_Longest(const std::vector<std::string>& names);
// The record the text holds; none when it does not check, or names anything
// but files of `names`, each at most once.
std::optional<TFileSetRecord> FileSetRecord_Parse(const std::string& text, const std::vector<std::string>& names);
