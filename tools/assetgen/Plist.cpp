/*
 * Builds the text of a format 2 sprite sheet plist from the packed frames. The small helpers turn
 * rectangles, sizes and offsets into brace-delimited strings, and keyString wraps them as key and
 * string pairs. Each frame records its place in the texture along with its place in the original
 * canvas, so a reader can put the trimmed part back where it was drawn.
 */
#include "Plist.h"

#include <algorithm>
#include <sstream>

namespace assetgen {
namespace {

std::string rectText(PackedRect p, Size s) {
    std::ostringstream o;
    o << "{{" << p.x << ',' << p.y << "},{" << s.width << ',' << s.height << "}}";
    return o.str();
}

std::string sizeText(Size s) {
    std::ostringstream o;
    o << '{' << s.width << ',' << s.height << '}';
    return o.str();
}

// The kept part's centre from the canvas's centre, y up, as the format measures it:
// half texels where the trimmed margins differ by an odd count.
std::string offsetText(const PlistFrame& f) {
    // A kept part starting at 10 and 61 wide on a canvas 100 wide gives 10 + 30.5 - 50 = -9.5,
    // left of the centre.
    const double x = f.kept.x + f.size.width / 2.0 - f.canvas.width / 2.0;
    // kept.y counts down from the top, so the signs are reversed: a part at 10 and 60 high on a
    // canvas 100 high gives 50 - 10 - 30 = 10, above the centre.
    const double y = f.canvas.height / 2.0 - f.kept.y - f.size.height / 2.0;
    std::ostringstream o;
    o << '{' << x << ',' << y << '}';
    return o.str();
}

// Replaces the characters that would break element text; quotes can stay, as no value is put in an
// attribute.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

void keyString(std::ostringstream& o, const std::string& indent, const std::string& key, const std::string& value) {
    o << indent << "<key>" << escaped(key) << "</key>\n" << indent << "<string>" << escaped(value) << "</string>\n";
}

}  // namespace

std::string sheetPlist(const std::vector<PlistFrame>& frames, const std::string& textureFileName, Size texture) {
    std::vector<PlistFrame> sorted = frames;
    // Sorting a copy by name makes the output independent of the order of the frames, as long as
    // the names differ.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n"
      << "<dict>\n"
      << "    <key>frames</key>\n"
      << "    <dict>\n";
    const std::string in = "            ";
    for (const PlistFrame& f : sorted) {
        o << "        <key>" << escaped(f.name) << "</key>\n"
          << "        <dict>\n";
        keyString(o, in, "frame", rectText(f.place, f.size));
        keyString(o, in, "offset", offsetText(f));
        // Always false, because writeSheet copies frames into the texture upright.
        o << in << "<key>rotated</key>\n" << in << "<false/>\n";
        // The same size as in "frame", but placed by the trimmed corner in the canvas instead of
        // the position in the texture.
        keyString(o, in, "sourceColorRect", rectText(f.kept, f.size));
        keyString(o, in, "sourceSize", sizeText(f.canvas));
        o << "        </dict>\n";
    }
    o << "    </dict>\n"
      << "    <key>metadata</key>\n"
      << "    <dict>\n"
      << "        <key>format</key>\n"
      << "        <integer>2</integer>\n";
    keyString(o, "        ", "realTextureFileName", textureFileName);
    keyString(o, "        ", "size", sizeText(texture));
    keyString(o, "        ", "textureFileName", textureFileName);
    o << "    </dict>\n"
      << "</dict>\n"
      << "</plist>\n";
    return o.str();
}

}  // namespace assetgen
