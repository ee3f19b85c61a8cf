// The one way saved progress is read, kept aside and written: shared by the key-value
// store and the host's record files.
#include "core/SavedFile.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "core/DurableFile.h"
#include "core/Log.h"
#include "core/RegularFile.h"

namespace engine {

namespace {

constexpr int kMostAsideNames = 1000;

// Renames the file at `path` to "<path>.damaged-<time>", or "-<time>-2", "-3"... when a
// file set aside earlier has that name. The new name, or "" with `error` set.
std::string renameAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + std::to_string(std::time(nullptr));
    for (int n = 1; n <= kMostAsideNames; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat existing {};
        if (::lstat(aside.c_str(), &existing) == 0) {
            continue;
        }
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            error = std::strerror(errno);
            return "";
        }
        return aside;
    }
    error = "every name for it is taken";
    return "";
}

}  // namespace

SavedFile::SavedFile(std::string directory, std::string path, std::size_t largest, const Wording& wording) :
    directory_(std::move(directory)), path_(std::move(path)), largest_(largest), wording_(wording) {}

std::string SavedFile::titled() const {
    std::string name = wording_.name;
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

bool SavedFile::read(std::string& contents) {
    std::string reason;
    switch (readRegularFile(path_, largest_, contents, reason)) {
        case FileReadStatus::Read: return true;
        case FileReadStatus::Missing: return false;
        case FileReadStatus::Unreadable:
            // Nothing is known of what it holds: it is neither set aside nor written over.
            writable_ = false;
            log("%s file \"%s\" cannot be read (%s); %s, and nothing is saved over it", titled().c_str(), path_.c_str(),
                reason.c_str(), wording_.withoutReading);
            return false;
        case FileReadStatus::TooLarge: break;
    }
    setAside(reason);
    return false;
}

void SavedFile::setAside(const std::string& reason, const std::string& outcome) {
    std::string error;
    const std::string aside = renameAside(path_, error);
    if (aside.empty()) {
        log("%s file \"%s\" is unusable (%s) and could not be set aside (%s); %s", titled().c_str(), path_.c_str(),
            reason.c_str(), error.c_str(), outcome.c_str());
    } else {
        log("%s file \"%s\" is unusable (%s); kept as \"%s\", %s", titled().c_str(), path_.c_str(), reason.c_str(),
            aside.c_str(), outcome.c_str());
    }
}

bool SavedFile::save(const std::string& contents) const {
    if (!writable_) {
        log("Not writing %s file \"%s\": it could not be read, so it is left as it is", wording_.name, path_.c_str());
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(directory_, code);
    std::string error;
    if (code) {
        error = code.message();
    } else if (writeDurably(directory_, path_, contents, error)) {
        return true;
    }
    log("Cannot write %s file \"%s\": %s", wording_.name, path_.c_str(), error.c_str());
    return false;
}

}  // namespace engine
