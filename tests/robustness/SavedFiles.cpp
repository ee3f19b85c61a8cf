/*
 * Parses saved XML files strictly and lists a folder's files by name, so that tests can judge what
 * a run left behind. Both readers load the file through one helper, walk the entries under the
 * root element and give up at the first bad one. A failed read returns an empty optional and puts
 * the reason in `problem`; a successful one leaves `problem` untouched, so a caller can pass one
 * string through several reads and test it once.
 */
#include "SavedFiles.h"

#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace robustness {

namespace {

std::optional<pugi::xml_document> parseWholeFile(const std::filesystem::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "missing";
        return std::nullopt;
    }
    std::stringstream contents;
    contents << in.rdbuf();
    const std::string text = contents.str();
    if (text.empty()) {
        problem = "empty";
        return std::nullopt;
    }
    // Built in place because a pugixml document cannot be copied.
    std::optional<pugi::xml_document> document(std::in_place);
    // load_buffer parses a copy of its own, so the document outlives `text`.
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
    if (!parsed) {
        problem = std::string("not XML: ") + parsed.description() + " at byte " + std::to_string(parsed.offset);
        return std::nullopt;
    }
    return document;
}

// Accepts a decimal int only if it fills the whole text: "12" passes, while "", "+12", " 12",
// "12x" and a number beyond int fail.
bool isNumber(const std::string& text, int& value) {
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && status == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<StoreValues> readStoreFile(const std::filesystem::path& path, std::string& problem) {
    std::optional<pugi::xml_document> document = parseWholeFile(path, problem);
    if (!document) {
        return std::nullopt;
    }
    const pugi::xml_node root = document->child("store");
    if (!root) {
        problem = "no <store> element";
        return std::nullopt;
    }
    StoreValues values;
    for (const pugi::xml_node entry : root.children("entry")) {
        const std::string type = entry.attribute("type").value();
        const std::string value = entry.attribute("value").value();
        int number = 0;
        // An entry of another type, or with no type at all, is bad too; a missing attribute reads
        // as "".
        const bool valid =
            type == "int" ? isNumber(value, number) : type == "bool" && (value == "true" || value == "false");
        if (!valid) {
            problem = "bad entry " + std::string(entry.attribute("key").value());
            return std::nullopt;
        }
        // The checked text is kept, not the number; if a key occurs twice, the later entry wins.
        values[entry.attribute("key").value()] = value;
    }
    return values;
}

std::optional<std::vector<int>> readLeaderboardFile(const std::filesystem::path& path, std::string& problem) {
    std::optional<pugi::xml_document> document = parseWholeFile(path, problem);
    if (!document) {
        return std::nullopt;
    }
    const pugi::xml_node root = document->child("leaderboard");
    if (!root) {
        problem = "no <leaderboard> element";
        return std::nullopt;
    }
    // A root without entries gives an empty list, which is still a successful read.
    std::vector<int> scores;
    for (const pugi::xml_node entry : root.children("entry")) {
        int score = 0;
        if (!isNumber(entry.attribute("score").value(), score)) {
            problem = "bad score " + std::string(entry.attribute("score").value());
            return std::nullopt;
        }
        scores.push_back(score);
    }
    return scores;
}

std::vector<std::filesystem::path> savedFilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    // With the error code, a folder that does not exist yet yields no items instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(dir, ignored)) {
        const std::string name = item.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with(".tmp") && name.find(".damaged-") == std::string::npos) {
            files.push_back(item.path());
        }
    }
    return files;
}

std::vector<std::filesystem::path> setAsideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& item : std::filesystem::directory_iterator(dir, ignored)) {
        if (item.path().filename().string().find(".damaged-") != std::string::npos) {
            files.push_back(item.path());
        }
    }
    return files;
}

// Text for failure messages: a bestscore of 12 gives "{ bestscore=12 }", an empty map "{ }".
std::string describe(const std::optional<StoreValues>& values) {
    if (!values) {
        return "(no file)";
    }
    std::string text = "{";
    for (const auto& [key, value] : *values) {
        text += " " + key + "=" + value;
    }
    return text + " }";
}

}  // namespace robustness
