#include "FlushedStates.h"

#include <sstream>

namespace robustness {

namespace {

// The text of a field of one flat trace line: a string without its quotes, or a literal.
std::optional<std::string> fieldOf(const std::string& line, const std::string& name) {
    const std::string label = "\"" + name + "\":";
    const std::size_t at = line.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::size_t begin = at + label.size();
    if (line[begin] == '"') {
        const std::size_t end = line.find('"', begin + 1);
        return line.substr(begin + 1, end - begin - 1);
    }
    const std::size_t end = line.find_first_of(",}", begin);
    return line.substr(begin, end - begin);
}

}  // namespace

std::vector<std::optional<StoreValues>> flushedStates(const std::optional<StoreValues>& initial,
                                                      const std::string& traceText) {
    std::vector<std::optional<StoreValues>> states{initial};
    StoreValues current = initial.value_or(StoreValues{});
    std::istringstream lines(traceText);
    std::string line;
    // A last line without its end was cut by the kill and is not part of the record.
    while (std::getline(lines, line) && !lines.eof()) {
        const std::optional<std::string> event = fieldOf(line, "ev");
        if (event == "store") {
            current[fieldOf(line, "key").value_or("")] = fieldOf(line, "value").value_or("");
        } else if (event == "store_flush") {
            states.emplace_back(current);
        }
    }
    return states;
}

std::vector<std::optional<StoreValues>> statesPossibleAfterKill(const std::vector<std::optional<StoreValues>>& states) {
    if (states.size() < 2) {
        return states;
    }
    return {states.end() - 2, states.end()};
}

}  // namespace robustness
