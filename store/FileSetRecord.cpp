/*
 * Turns a set's record into text and back. FileSetRecord_Format writes the magic line, "forward"
 * or "back" and one line per member, and FileSetRecord_Sealed appends the checksum line of that
 * body. FileSetRecord_Parse finds that last line and recomputes it, then reads the lines back and
 * holds the members to the folder's names. FileSetRecord_Longest bounds the text, so a caller can
 * refuse to read further.
 */
#include "store/FileSetRecord.h"

#include <cstdio>

namespace {

constexpr const char* Magic = "FileSet 1";
constexpr const char* Forward = "forward";
constexpr const char* Back = "back";

// The most digits a member's size may have (no overflow on reading it).
constexpr size_t SizeDigits = 18;

std::uint64_t Checksum(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Always 21 characters: "sum ", 16 lowercase hex digits and a newline. Parse compares the record's
// whole tail with it, so any text after this line fails.
std::string SumLine(const std::string& body) {
    char sum[40];
    std::snprintf(sum, sizeof sum, "sum %016llx\n", static_cast<unsigned long long>(Checksum(body)));
    return sum;
}

// Whether the members are files a set of the folder may hold, each once.
// Anything else (a path that climbs out, a name the folder's sets never
// hold) is no set's: a folder anyone can write may hold a record made to
// look whole.
bool OwnMembers(const std::vector<TFileSetMember>& members, const std::vector<std::string>& names) {
    std::vector<bool> taken(names.size(), false);
    for (const TFileSetMember& m : members) {
        size_t k = 0;
        while (k < names.size() && names[k] != m.Name) ++k;
        // A name outside `names`, or one already seen, rejects the whole record.
        if (k == names.size() || taken[k]) return false;
        taken[k] = true;
    }
    return true;
}

}  // namespace

std::string FileSetRecord_Format(const TFileSetRecord& record) {
    std::string body = std::string(Magic) + "\n" + (record.Forward ? Forward : Back) + "\n";
    for (const TFileSetMember& m : record.Members)
        body += std::string(m.Existed ? "1 " : "0 ") + std::to_string(m.Size) + " " + m.Name + "\n";
    return FileSetRecord_Sealed(body);
}

std::string FileSetRecord_Sealed(const std::string& body) { return body + SumLine(body); }

// Sized with "forward", the longer direction word, and 18 digits for every size. For names {"A"}
// that is 18 for the two head lines, 21 for the sum line and 23 for the member line, 62 in all.
std::int64_t FileSetRecord_Longest(const std::vector<std::string>& names) {
    const std::string head = std::string(Magic) + "\n" + Forward + "\n";
    size_t size = head.size() + SumLine(head).size();
    for (const std::string& name : names) size += 2 + SizeDigits + 1 + name.size() + 1;
    return static_cast<std::int64_t>(size);
}

std::optional<TFileSetRecord> FileSetRecord_Parse(const std::string& text, const std::vector<std::string>& names) {
    const size_t sumAt = text.rfind("sum ");
    // The sum line must start a line, so the body is either empty or ends in a newline, and the
    // split below finds a newline for every line.
    if (sumAt == std::string::npos || (sumAt > 0 && text[sumAt - 1] != '\n')) return std::nullopt;
    const std::string body = text.substr(0, sumAt);
    if (text.substr(sumAt) != SumLine(body)) return std::nullopt;
    std::vector<std::string> lines;
    for (size_t at = 0; at < body.size();) {
        const size_t end = body.find('\n', at);
        lines.push_back(body.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() < 2 || lines[0] != Magic || (lines[1] != Forward && lines[1] != Back)) return std::nullopt;
    TFileSetRecord record;
    record.Forward = lines[1] == Forward;
    for (size_t k = 2; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        // The size runs from index 2 to the next space. For "1 1024 X" it is 1024, with Existed
        // true and the name "X". No digits, or more than 18, rejects the line.
        const size_t space = line.find(' ', 2);
        if (line.size() < 5 || (line[0] != '0' && line[0] != '1') || line[1] != ' ' || space == std::string::npos ||
            space == 2 || space > 2 + SizeDigits)
            return std::nullopt;
        TFileSetMember m;
        m.Existed = line[0] == '1';
        for (size_t i = 2; i < space; ++i) {
            if (line[i] < '0' || line[i] > '9') return std::nullopt;
            m.Size = m.Size * 10 + (line[i] - '0');
        }
        m.Name = line.substr(space + 1);
        record.Members.push_back(m);
    }
    if (!OwnMembers(record.Members, names)) return std::nullopt;
    return record;
}
