/*
 * Finds a cut font from its table directory alone, without reading the tables. fontFileDamage()
 * takes the file's size and the longest start a directory can need; fontDamage() checks the
 * signature, the directory's length and the end of each table, and returns the first problem.
 */
#include "runtime/FontFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kTableRecord = 16;
// The table count is a two-byte field, so no directory is longer than 12 + 65535 * 16 = 1048572
// bytes.
constexpr std::size_t kLargestDirectory = kDirectoryHeader + 0xFFFF * kTableRecord;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the cast, a byte from 0x80 up could be sign-extended and overwrite the higher
        // bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

bool isFontTag(std::uint32_t tag) {
    return tag == 0x00010000u || tag == 0x74727565u /* true */ || tag == 0x4F54544Fu /* OTTO */;
}

}  // namespace

std::string fontDamage(std::string_view start, std::uintmax_t fileSize) {
    if (start.size() < kDirectoryHeader || !isFontTag(bigEndian(start, 0, 4))) {
        return "not a TrueType or OpenType font";
    }
    const std::size_t tables = bigEndian(start, 4, 2);
    if (tables == 0 || start.size() < kDirectoryHeader + tables * kTableRecord) {
        return "cut short inside its table directory";
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = kDirectoryHeader + i * kTableRecord;
        // Added in 64 bits: offset 0xFFFFFFF0 and length 0x20 end at 0x100000010, where 32 bits
        // would wrap to 0x10 and pass the check.
        const std::uint64_t end = std::uint64_t{bigEndian(start, record + 8, 4)} + bigEndian(start, record + 12, 4);
        if (end > fileSize) {
            return "cut short: its '" + std::string(start.substr(record, 4)) + "' table ends at byte " +
                   std::to_string(end) + " of " + std::to_string(fileSize);
        }
    }
    return "";
}

std::string fontFileDamage(const std::string& path) {
    // Opened at the end so that tellg() gives the size, hence the seek back before reading.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size < 0) {
        return "cannot be read";
    }
    std::string start(std::min<std::size_t>(static_cast<std::size_t>(size), kLargestDirectory), '\0');
    file.seekg(0);
    if (!file.read(start.data(), static_cast<std::streamsize>(start.size()))) {
        return "cannot be read";
    }
    return fontDamage(start, static_cast<std::uintmax_t>(size));
}

}  // namespace engine
