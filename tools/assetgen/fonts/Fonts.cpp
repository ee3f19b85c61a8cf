/*
 * Copies installed system fonts into the asset root after checking that each can show the
 * characters the game needs. Every row of the table goes through the same steps: read the whole
 * file, look up the needed characters in its character map, write the bytes out unchanged. The
 * first font that fails ends the run, with a message that names its source path.
 */
#include "Fonts.h"

#include "FileOutput.h"
#include "TrueTypeCmap.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// One font to copy. `needed` lists the characters that must have a glyph; others may be missing
// without an error.
struct FontCopy {
    const char* source;  // as installed by the Debian package named in `package`
    const char* package;
    const char* target;  // below the asset root
    std::u32string_view needed;
};

// The score board shows "best/current" in LED segments; the seven-segment faces have no
// slash, the fourteen-segment ones do.
constexpr FontCopy kFonts[] = {
    {"/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf", "fonts-dseg", "fonts/ledboard.ttf", U"0123456789/"},
    {"/usr/share/fonts/truetype/nanum/NanumPen.ttf", "fonts-nanum-extra", "fonts/NanumPen.ttf",
     U"0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
};

bool readFile(const char* path, std::vector<std::uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

std::string printable(const std::u32string& characters) {
    std::string text;
    for (char32_t code : characters) {
        text += code < 0x80 ? std::string(1, static_cast<char>(code)) : "U+" + std::to_string(code);
    }
    return text;
}

bool checkGlyphs(const FontCopy& font, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::string reason;
    // No value means that the font's tables could not be read; an empty string means that every
    // needed character was found.
    const auto missing = missingCharacters(bytes, font.needed, reason);
    if (!missing) {
        error = std::string("damaged font ") + font.source + ": " + reason;
        return false;
    }
    if (!missing->empty()) {
        error = std::string("font ") + font.source + " has no glyph for \"" + printable(*missing) + "\"";
        return false;
    }
    return true;
}

bool installFont(const std::filesystem::path& outRoot, const FontCopy& font, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // An empty file counts as unreadable, so it gets the hint about the package instead of a
    // message about damaged tables.
    if (!readFile(font.source, bytes) || bytes.empty()) {
        error = std::string("cannot read font ") + font.source + " (install the Debian package " + font.package + ")";
        return false;
    }
    // Checked before writing, so a font that lacks a glyph does not reach the asset root.
    if (!checkGlyphs(font, bytes, error)) {
        return false;
    }
    return writeFileBytes((outRoot / font.target).string(), bytes, error);
}

}  // namespace

// Fonts copied before a failure stay in place.
bool installFonts(const std::string& outRoot, std::string& error) {
    for (const FontCopy& font : kFonts) {
        if (!installFont(outRoot, font, error)) {
            return false;
        }
    }
    return true;
}
