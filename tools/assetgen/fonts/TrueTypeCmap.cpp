/*
 * Looks characters up in the raw bytes of a TrueType font to find those without a glyph. The
 * search narrows step by step: the table directory gives the cmap table, that table's records give
 * a Unicode subtable in format 4, and its segments give the glyph index. All reads go through
 * FontReader, so a truncated or inconsistent file shows up as an empty optional, which each step
 * passes on.
 */
#include "TrueTypeCmap.h"

namespace {

constexpr std::uint16_t kPlatformUnicode = 0;
constexpr std::uint16_t kPlatformWindows = 3;
constexpr std::uint16_t kWindowsUnicodeBmp = 1;
constexpr std::uint16_t kSegmentMapFormat = 4;

// Big-endian reads that report running past the end instead of reading beyond it.
class FontReader {
public:
    explicit FontReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The value is put together byte by byte, so it does not depend on the byte order of the
    // machine: 0x01 0x02 reads as 0x0102.
    std::optional<std::uint16_t> u16(std::size_t at) const {
        if (at + 2 > bytes_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }

    std::optional<std::uint32_t> u32(std::size_t at) const {
        const auto high = u16(at);
        const auto low = u16(at + 2);
        if (!high || !low) {
            return std::nullopt;
        }
        // The high half is widened before the shift so that its bits move within an unsigned
        // 32-bit value.
        return static_cast<std::uint32_t>(*high) << 16 | *low;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// Returns the table's offset from the start of the file, or nothing when the table is absent or
// the directory is cut short. `tag` must have at least four characters.
std::optional<std::size_t> findTable(const FontReader& font, std::string_view tag) {
    const auto tableCount = font.u16(4);
    for (std::size_t i = 0; tableCount && i < *tableCount; ++i) {
        // The directory follows a 12-byte header in records of 16 bytes, each with the tag at 0
        // and the offset at 8.
        const std::size_t record = 12 + 16 * i;
        const auto name = font.u32(record);
        const auto offset = font.u32(record + 8);
        if (!name || !offset) {
            return std::nullopt;
        }
        const std::uint32_t wantedName = static_cast<std::uint32_t>(tag[0]) << 24 |
                                         static_cast<std::uint32_t>(tag[1]) << 16 |
                                         static_cast<std::uint32_t>(tag[2]) << 8 | static_cast<std::uint32_t>(tag[3]);
        if (*name == wantedName) {
            return *offset;
        }
    }
    return std::nullopt;
}

// Takes the first suitable subtable in file order. The result is an offset from the start of the
// file, whereas the records count from the start of the cmap table.
std::optional<std::size_t> findUnicodeSegmentMap(const FontReader& font, std::size_t cmap) {
    const auto subtableCount = font.u16(cmap + 2);
    for (std::size_t i = 0; subtableCount && i < *subtableCount; ++i) {
        const std::size_t record = cmap + 4 + 8 * i;
        const auto platform = font.u16(record);
        const auto encoding = font.u16(record + 2);
        const auto offset = font.u32(record + 4);
        if (!platform || !encoding || !offset) {
            return std::nullopt;
        }
        // Every encoding of the Unicode platform is accepted, but for Windows only the one for the
        // Basic Multilingual Plane.
        const bool unicode =
            *platform == kPlatformUnicode || (*platform == kPlatformWindows && *encoding == kWindowsUnicodeBmp);
        // An unreadable format compares unequal, so such a subtable is passed over and the search
        // goes on.
        if (unicode && font.u16(cmap + *offset) == kSegmentMapFormat) {
            return cmap + *offset;
        }
    }
    return std::nullopt;
}

// Glyph index of `code` in a format-4 map, 0 when unmapped, nothing when the map is damaged.
std::optional<std::uint16_t> glyphOf(const FontReader& font, std::size_t map, char32_t code) {
    // The map stores twice the segment count, which is the size in bytes of each of the four
    // parallel arrays. That is why the loop below steps by 2.
    const auto doubledSegments = font.u16(map + 6);
    if (!doubledSegments) {
        return std::nullopt;
    }
    // Format 4 holds 16-bit codes only, so anything higher is unmapped, not damaged.
    if (code > 0xFFFF) {
        return 0;
    }
    const std::size_t ends = map + 14;
    // The extra 2 skips a padding word between the end codes and the start codes.
    const std::size_t starts = ends + *doubledSegments + 2;
    const std::size_t deltas = starts + *doubledSegments;
    const std::size_t rangeOffsets = deltas + *doubledSegments;
    for (std::size_t segment = 0; segment < *doubledSegments; segment += 2) {
        const auto end = font.u16(ends + segment);
        const auto start = font.u16(starts + segment);
        const auto delta = font.u16(deltas + segment);
        const auto rangeOffset = font.u16(rangeOffsets + segment);
        if (!end || !start || !delta || !rangeOffset) {
            return std::nullopt;
        }
        // Segments are sorted by end code, so the first one that ends at or after `code` is the
        // only one that can hold it. If it starts later, the code lies in a gap.
        if (code > *end) {
            continue;
        }
        if (code < *start) {
            return 0;
        }
        if (*rangeOffset == 0) {
            // The sum wraps at 16 bits, which lets a delta act as a negative number: 0x30 + 0xFFE3
            // = 0x10013 becomes glyph 0x13.
            return static_cast<std::uint16_t>(code + *delta);
        }
        // A range offset counts from its own position in the file, so that position is part of the
        // sum. Each code past the segment's start moves on by one 2-byte entry.
        const auto glyph = font.u16(rangeOffsets + segment + *rangeOffset + 2 * (code - *start));
        if (!glyph) {
            return std::nullopt;
        }
        // Glyph 0 means missing and must stay 0; adding the delta would make it look like a real
        // glyph.
        return *glyph == 0 ? 0 : static_cast<std::uint16_t>(*glyph + *delta);
    }
    return 0;
}

}  // namespace

std::optional<std::u32string> missingCharacters(std::span<const std::uint8_t> bytes, std::u32string_view wanted,
                                                std::string& error) {
    const FontReader font(bytes);
    const auto cmap = findTable(font, "cmap");
    if (!cmap) {
        error = "no character map table";
        return std::nullopt;
    }
    const auto map = findUnicodeSegmentMap(font, *cmap);
    if (!map) {
        error = "no readable Unicode character map";
        return std::nullopt;
    }
    // The result keeps the order of `wanted`, and a character listed twice there is reported
    // twice.
    std::u32string missing;
    for (char32_t code : wanted) {
        const auto glyph = glyphOf(font, *map, code);
        // A damaged map ends the whole check, while a character without a glyph is only collected.
        if (!glyph) {
            error = "damaged character map";
            return std::nullopt;
        }
        if (*glyph == 0) {
            missing.push_back(code);
        }
    }
    return missing;
}
