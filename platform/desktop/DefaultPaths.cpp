/*
 * Works out default folders and a default language from the environment, the user database and the
 * path of the running program. Variables are read through the lookup passed in, so a caller can
 * supply its own values, and one set to an empty text counts as unset. No folder is created or
 * checked here.
 */
#include "DefaultPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

constexpr const char* kAppFolder = "sketch-hoops";
constexpr const char* kFallbackLanguage = "en";

bool isSet(const char* value) { return value && *value; }

std::string homeFolder(const EnvironmentLookup& environment) {
    if (const char* home = environment("HOME"); isSet(home)) {
        return home;
    }
    // getpwuid may reuse its storage at the next call; returning a std::string copies the folder
    // before that can happen.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : ".";
}

}  // namespace

EnvironmentLookup processEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

// Relative XDG paths are invalid by the XDG rules and are ignored.
std::string defaultDataDir(const EnvironmentLookup& environment) {
    if (const char* xdg = environment("XDG_DATA_HOME"); isSet(xdg) && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / kAppFolder).string();
    }
    return (std::filesystem::path(homeFolder(environment)) / ".local" / "share" / kAppFolder).string();
}

std::string languageOf(const std::string& localeName) {
    if (localeName.size() < 2 || !std::isalpha(static_cast<unsigned char>(localeName[0])) ||
        !std::isalpha(static_cast<unsigned char>(localeName[1]))) {
        return "";
    }
    // A third letter rules the name out: "kor" gives "", while "KO_kr" and "ko:en" give "ko".
    if (localeName.size() > 2 && std::isalpha(static_cast<unsigned char>(localeName[2]))) {
        return "";  // "C", "POSIX" and three-letter codes name no two-letter language
    }
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(localeName[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(localeName[1])))};
}

std::string defaultLanguage(const EnvironmentLookup& environment) {
    // The first variable set decides, even when it names no language: LANGUAGE="C" with
    // LANG="ko_KR.UTF-8" gives "en".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = environment(name); isSet(value)) {
            const std::string language = languageOf(value);
            return language.empty() ? kFallbackLanguage : language;
        }
    }
    return kFallbackLanguage;
}

std::string defaultAssetsDir(const char* argv0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // Without argv0 this is "<working directory>/.", whose parent is the working directory, so
        // "assets" is looked for there.
        executable = std::filesystem::absolute(argv0 ? argv0 : ".", error);
    }
    return (executable.parent_path() / "assets").string();
}

}  // namespace desktop
