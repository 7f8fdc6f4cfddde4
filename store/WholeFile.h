// A whole file read into memory in one go: what the record files and their
// journals both need, kept apart from either so that neither includes the
// other.
#pragma once

#include <cstdint>
#include <vector>

// image := the whole file at path. false when it does not open or cannot be
// read whole.
bool WholeFile_Read(const char* path, std::vector<char>& image);

// How a read of a file that may hold no more than a known size ended.
enum class TWholeFile { Read, NotRead, TooLarge };
// image := the whole file at path when it holds at most `most` bytes. A
// larger one is damaged input: nothing of it is read, whatever its size.
TWholeFile WholeFile_ReadAtMost(const char* path, std::int64_t most, std::vector<char>& image);
