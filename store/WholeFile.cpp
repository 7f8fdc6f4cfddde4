/*
 * Reads a whole file into a vector through the platform file calls; WholeFile_Read is the read
 * with no size limit, true only on Read.
 */
#include "store/WholeFile.h"

#include <limits>

#include "platform/File.h"

bool WholeFile_Read(const char* path, std::vector<char>& image) {
    return WholeFile_ReadAtMost(path, std::numeric_limits<std::int64_t>::max(), image) == TWholeFile::Read;
}

TWholeFile WholeFile_ReadAtMost(const char* path, std::int64_t most, std::vector<char>& image) {
    const int fd = File_OpenRead(path);
    if (fd < 0) return TWholeFile::NotRead;
    const std::int64_t size = File_Size(fd);
    TWholeFile result = size < 0 ? TWholeFile::NotRead : size > most ? TWholeFile::TooLarge : TWholeFile::Read;
    if (result == TWholeFile::Read) {
        image.resize(static_cast<size_t>(size));
        // A short read reports NotRead, with image left at the file's size.
        if (File_Read(fd, image.data(), size) != size) result = TWholeFile::NotRead;
    }
    File_Close(fd);
    return result;
}
