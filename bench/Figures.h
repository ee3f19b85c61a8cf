#pragma once
#include <map>
#include <string>

namespace bench {

// What one measurement process reports: named numbers and texts, one "name value" line
// each on stdout, read back by the driver.
struct Figures {
    std::map<std::string, double> numbers;
    std::map<std::string, std::string> texts;

    void print() const;
    static Figures parse(const std::string& output);
};

}  // namespace bench
