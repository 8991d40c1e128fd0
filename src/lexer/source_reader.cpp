/*
 * Loads a whole file in stages: the path must name a regular file, its bytes are read in binary
 * mode, and a leading mark is removed before line endings are joined.
 */
#include "source_reader.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Text mode: CR LF becomes LF; a carriage return elsewhere stays.
std::string joinCrLf(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR is skipped; the next pass copies its LF. So "a\r\r\nb" becomes "a\r\nb", and
        // a CR that is the last byte stays.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

}  // namespace

std::optional<std::string> readSourceFile(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0) bytes.erase(0, byteOrderMark.size());
    return joinCrLf(bytes);
}
