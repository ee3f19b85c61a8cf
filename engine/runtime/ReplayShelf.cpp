/*
 * Keeps a limited number of replays as numbered files, the number alone giving their age. The
 * first keep() has makeRoom() prepare the folder, drop the oldest files and choose the next
 * number; once that succeeds, the path stays, so later calls write the same session's file again.
 * newest() needs no shelf object and picks the highest number.
 */
#include "runtime/ReplayShelf.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/DurableFile.h"

namespace engine {

namespace {

constexpr std::string_view kPrefix = "session-";
constexpr std::string_view kSuffix = ".replay";
constexpr int kNumberDigits = 6;

// The session number a file of the shelf carries in its name; 0 for any other file.
unsigned long numberOf(const std::string& name) {
    // The length test leaves at least one character between prefix and suffix.
    // "session-000042.replay" gives 42.
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return 0;
    }
    const char* first = name.data() + kPrefix.size();
    const char* last = name.data() + name.size() - kSuffix.size();
    unsigned long number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last ? number : 0;
}

std::string nameOf(unsigned long number) {
    char digits[32];
    // Pads to six digits but cuts nothing: 42 becomes 000042, 1234567 stays whole.
    std::snprintf(digits, sizeof digits, "%0*lu", kNumberDigits, number);
    return std::string(kPrefix) + digits + std::string(kSuffix);
}

// The numbers of the sessions on the shelf, oldest first.
std::vector<unsigned long> sessionsIn(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<unsigned long> numbers;
    // Both the constructor and increment() report through the error code, so a folder that cannot
    // be read ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (const unsigned long number = numberOf(it->path().filename().string()); number > 0) {
            numbers.push_back(number);
        }
    }
    // A directory is listed in no particular order, and callers rely on the highest number being
    // last.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

ReplayShelf::ReplayShelf(std::string folder, std::size_t kept) : folder_(std::move(folder)), kept_(kept) {}

bool ReplayShelf::makeRoom(std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder_, failure);
    // Not listed when the folder could not be made, so that the first failure is the one reported.
    const std::vector<unsigned long> sessions = failure ? std::vector<unsigned long>{} : sessionsIn(folder_, failure);
    if (failure) {
        error = "the folder cannot be used: " + failure.message();
        return false;
    }
    // One place is for the new session. With 3 kept and sessions 4, 5, 6 and 7, the loop removes 4
    // and 5, and the new file is 8. A limit of 0 acts like 1.
    const std::size_t older = kept_ > 0 ? kept_ - 1 : 0;
    for (std::size_t i = 0; i + older < sessions.size(); ++i) {
        // A file that cannot be removed does not stop the new session; this failure is not looked
        // at.
        std::filesystem::remove(std::filesystem::path(folder_) / nameOf(sessions[i]), failure);
    }
    path_ = (std::filesystem::path(folder_) / nameOf(sessions.empty() ? 1 : sessions.back() + 1)).string();
    return true;
}

std::string ReplayShelf::newest(const std::string& folder) {
    std::error_code error;
    const std::vector<unsigned long> sessions = sessionsIn(folder, error);
    return error || sessions.empty() ? "" : (std::filesystem::path(folder) / nameOf(sessions.back())).string();
}

// A failure is named once; later keeps go on trying, quietly.
bool ReplayShelf::keep(const std::string& replay) {
    // Only the length is compared, so the replay has to grow whenever it changes: a different text
    // of the same length would not be written.
    if (hasWritten_ && replay.size() == written_) {
        return true;
    }
    std::string error;
    if ((path_.empty() && !makeRoom(error)) || !writeDurably(folder_, path_, replay, error)) {
        if (!failed_) {
            std::fprintf(stderr, "sketch-hoops: cannot keep the replay in %s: %s\n", folder_.c_str(), error.c_str());
        }
        failed_ = true;
        return false;
    }
    // Noted only after a successful write, so a failed one is tried again on the next call even if
    // the replay has not grown.
    written_ = replay.size();
    hasWritten_ = true;
    return true;
}

}  // namespace engine
