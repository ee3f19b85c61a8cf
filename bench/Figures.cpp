/*
 * Writes figures as lines of text and reads them back, so that a measuring process can hand its
 * results to another through a pipe.
 */
#include "Figures.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace bench {

namespace {
constexpr char kTextMark = '=';  // "name =text" marks a text, "name 1.5" a number
}

void Figures::print() const {
    for (const auto& [name, value] : numbers) {
        std::printf("%s %.9g\n", name.c_str(), value);
    }
    for (const auto& [name, text] : texts) {
        std::printf("%s %c%s\n", name.c_str(), kTextMark, text.c_str());
    }
    std::fflush(stdout);
}

Figures Figures::parse(const std::string& output) {
    Figures figures;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first space splits, so a text may contain spaces but a name may not: "renderer
        // =opengl (x)" gives the text "opengl (x)".
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || space + 1 == line.size()) {
            continue;
        }
        const std::string name = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        if (value[0] == kTextMark) {
            figures.texts[name] = value.substr(1);
        } else {
            figures.numbers[name] = std::strtod(value.c_str(), nullptr);
        }
    }
    return figures;
}

}  // namespace bench
