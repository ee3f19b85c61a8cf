#pragma once
#include <functional>
#include <string>

namespace desktop {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
EnvironmentLookup processEnvironment();

// $XDG_DATA_HOME/sketch-hoops, else ~/.local/share/sketch-hoops.
std::string defaultDataDir(const EnvironmentLookup& environment);
// The first two letters of LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set),
// lower case; "en" when none names a language.
std::string defaultLanguage(const EnvironmentLookup& environment);
// The "assets" folder next to the running executable.
std::string defaultAssetsDir(const char* argv0);

// "ko_KR.UTF-8" -> "ko"; "" when the text does not start with two letters.
std::string languageOf(const std::string& localeName);

}  // namespace desktop
