/*
 * Turns the program's arguments into a CommandLine, and builds the help text from the same option
 * table. parseCommandLine looks each argument up in kOptions, lets that row's store write the
 * value, and notes the row in a list of given options. Once all arguments are read, that list
 * serves the check of modes and shows which fields still need a default. The first error found is
 * the one reported; an empty error text means success. sessionSettingsOf then copies over the
 * fields that an engine session takes.
 */
#include "CommandLine.h"

#include "host/ReplaySharing.h"

#include "core/FloatText.h"
#include "core/QuotedExcerpt.h"
#include "runtime/TextWords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <string_view>

namespace desktop {

const char* const kUsageLine = "usage: sketch-hoops [--headless] [options]  (sketch-hoops --help lists them)";

namespace {

constexpr engine::Size kHeadlessSize{1920, 1080};
constexpr engine::Size kWindowSize{1280, 720};
constexpr float kDefaultAutoplayAccuracy = 0.7f;

// A trace needs the headless runner's fixed clock, or a replay's steps in the window.
enum class Mode { Both, HeadlessOnly, WindowOnly, HeadlessOrReplay };

// Each handler stores its value and returns false when the value is malformed.
using Store = std::function<bool(CommandLine&, std::string_view value)>;

// One row of the option table. The names and help are views, so they must point at text that
// outlives the table, as string literals do. A row with empty help is accepted on the command line
// but left out of the help text.
struct OptionKind {
    std::string_view name;
    std::string_view valueName;  // "" for a switch; "[=VALUE]" for a value that may be left out
    Mode mode;
    std::string_view help;
    Store store;
};

// The whole text must be the number: "12" passes, while "12x", "" and a value too large for Number
// fail. from_chars takes no leading space or plus sign, and no minus sign for an unsigned Number,
// so "-1" is refused as a seed rather than wrapped round.
template <class Number>
bool parseNumber(std::string_view text, Number& number) {
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && status == std::errc() && end == text.data() + text.size();
}

// Being no template, this overload is preferred for a float, so parseAccuracy reads its value
// through the engine's own float parser.
bool parseNumber(std::string_view text, float& number) { return engine::parseFloat(text, number); }

// Makes the store for an option that takes a path or other free text. An empty value, as in
// "--trace=", is refused, so an empty field can stand for "not given" in the later checks.
Store text(std::string CommandLine::*member) {
    return [member](CommandLine& line, std::string_view value) {
        line.*member = std::string(value);
        return !value.empty();
    };
}

bool parseAccuracy(std::string_view text, std::optional<float>& accuracy) {
    float value = kDefaultAutoplayAccuracy;
    // No value keeps the default of 0.7. The range test is written as a negation so that NaN, for
    // which both comparisons are false, is refused along with 1.5 or -0.1.
    if (!text.empty() && (!parseNumber(text, value) || !(value >= 0.0f && value <= 1.0f))) {
        return false;
    }
    accuracy = value;
    return true;
}

bool hasOptionalValue(const OptionKind& option) { return option.valueName.starts_with("["); }

Store flag(bool CommandLine::*member) {
    // The assignment yields true, which doubles as the handler's report of success.
    return [member](CommandLine& line, std::string_view) { return line.*member = true; };
}

constexpr std::array<std::string_view, 2> kBoardSchemes{"http://", "https://"};

// "http://" or "https://", then a host.
bool isBoardAddress(std::string_view url) {
    return std::any_of(kBoardSchemes.begin(), kBoardSchemes.end(), [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size();
    });
}

// The array size must match the number of rows. Too small a size does not compile; too large a one
// leaves blank rows at the end, whose empty name an empty argument would match and whose empty
// store would throw when called. The help text lists the rows in this order.
const std::array<OptionKind, 25> kOptions{{
    {"--headless", "", Mode::Both, "run without a window: software renderer, fixed clock",
     flag(&CommandLine::headless)},
    {"--size", "WxH", Mode::Both, "frame size in pixels (1920x1080 headless, 1280x720 window)",
     [](CommandLine& line, std::string_view v) { return engine::parseWindowSize(v, line.size); }},
    {"--data-dir", "DIR", Mode::Both, "folder of the stored progress ($XDG_DATA_HOME/sketch-hoops)",
     text(&CommandLine::dataDir)},
    {"--assets", "DIR", Mode::Both, "asset folder (\"assets\" next to the executable)", text(&CommandLine::assetsDir)},
    {"--lang", "CODE", Mode::Both, "language: en, ko, ... (from the environment)",
     [](CommandLine& line, std::string_view v) {
         line.language = languageOf(std::string(v));
         return !line.language.empty();
     }},
    {"--seed", "N", Mode::Both, "repeatable random draws",
     [](CommandLine& line, std::string_view v) {
         std::uint32_t seed = 0;
         const bool ok = parseNumber(v, seed);
         line.seed = seed;
         return ok;
     }},
    {"--mute", "", Mode::Both, "no sound", flag(&CommandLine::mute)},
    {"--fullscreen", "", Mode::WindowOnly, "full-screen window", flag(&CommandLine::fullscreen)},
    {"--record-input", "FILE", Mode::Both, "record the session's inputs as a replay (a headless script)",
     text(&CommandLine::recordInputPath)},
    {"--replay", "FILE", Mode::WindowOnly, "play a recorded session back in the window, its touches shown",
     text(&CommandLine::replayPath)},
    {"--share-page", "URL", Mode::Both, "the page a copied replay link opens (the one scripts/play --web serves)",
     text(&CommandLine::sharePage)},
    {"--board", "URL", Mode::WindowOnly,
     "the world board's address (http://HOST:PORT), shown beside this device's best scores",
     [](CommandLine& line, std::string_view v) {
         line.boardUrl = v;
         return isBoardAddress(v);
     }},
    {"--host-refuse-achievements", "", Mode::Both, "the desktop host refuses every achievement report (tests)",
     flag(&CommandLine::refuseAchievements)},
    {"--script", "FILE", Mode::HeadlessOnly, "input script: one \"<frame> <command>\" a line",
     text(&CommandLine::scriptPath)},
    {"--trace", "FILE", Mode::HeadlessOrReplay, "write the trace (JSON Lines) to FILE", text(&CommandLine::tracePath)},
    {"--frames", "N", Mode::HeadlessOnly, "stop after N frames",
     [](CommandLine& line, std::string_view v) {
         unsigned long frames = 0;
         const bool ok = parseNumber(v, frames);
         line.frames = frames;
         return ok;
     }},
    {"--autoplay", "[=ACCURACY]", Mode::HeadlessOnly,
     "a scripted player: aims the release at 72.5 % of the gauge, ACCURACY 0..1 (0.7)",
     [](CommandLine& line, std::string_view v) { return parseAccuracy(v, line.autoplayAccuracy); }},
    {"--record", "DIR", Mode::HeadlessOnly, "write every 6th frame (10 fps) as PNG into DIR, and DIR.gif with ffmpeg",
     text(&CommandLine::recordDir)},
    {"--skip-drawing", "", Mode::HeadlessOnly, "draw only the frames that are shot or recorded (faster)",
     flag(&CommandLine::skipDrawing)},
    {"--simulate", "", Mode::HeadlessOnly, "only simulate: decode no picture, draw nothing (no shots)",
     flag(&CommandLine::simulate)},
    {"--verify", "FILE", Mode::Both,
     "play the session in FILE (share code or replay) as fast as it goes; print its games as JSON",
     text(&CommandLine::verifyPath)},
    {"--share-code", "FILE", Mode::Both, "print the share code of the replay in FILE",
     text(&CommandLine::shareCodePath)},
    {"--help", "", Mode::Both, "print this help", flag(&CommandLine::help)},
    {"--version", "", Mode::Both, "print the version", flag(&CommandLine::version)},
    {"-h", "", Mode::Both, "", flag(&CommandLine::help)},
}};

// Names must match in full, with no abbreviations. The pointer leads into the constant table and
// so stays valid while the list of given options is in use.
const OptionKind* findOption(std::string_view name) {
    auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const OptionKind& o) { return o.name == name; });
    return found == kOptions.end() ? nullptr : &*found;
}

std::string quoted(std::string_view text) { return engine::quotedExcerpt(text); }

std::string badValue(const OptionKind& option, std::string_view value) {
    return "bad value " + quoted(value) + " for " + std::string(option.name) + " (expected " +
           std::string(option.valueName) + ")";
}

// Options of one mode given in the other are refused rather than silently ignored.
std::string modeError(const std::vector<const OptionKind*>& given, const CommandLine& line) {
    // Read after all arguments are stored, so the order on the command line does not matter:
    // "--script f --headless" is as good as "--headless --script f". The same holds for --replay,
    // which lets --trace be used in the window.
    const bool headless = line.headless;
    for (const OptionKind* option : given) {
        const bool needsHeadless =
            option->mode == Mode::HeadlessOnly || (option->mode == Mode::HeadlessOrReplay && line.replayPath.empty());
        if (needsHeadless && !headless) {
            return std::string(option->name) + " needs --headless";
        }
        if (option->mode == Mode::WindowOnly && headless) {
            return std::string(option->name) + " is not available with --headless";
        }
    }
    return "";
}

void fillDefaults(CommandLine& line, const std::vector<const OptionKind*>& given, const EnvironmentLookup& environment,
                  const std::string& defaultAssets) {
    auto wasGiven = [&](std::string_view name) {
        return std::any_of(given.begin(), given.end(), [&](const OptionKind* o) { return o->name == name; });
    };
    // These three marks stay in the result, so that a caller can still tell a chosen value from a
    // default once the fields are filled.
    line.sizeGiven = wasGiven("--size");
    line.dataDirGiven = wasGiven("--data-dir");
    line.languageGiven = wasGiven("--lang");
    // The default size depends on the mode, which is known only after the last argument has been
    // read.
    if (!line.sizeGiven) line.size = line.headless ? kHeadlessSize : kWindowSize;
    if (!line.dataDirGiven) line.dataDir = defaultDataDir(environment);
    if (!wasGiven("--assets")) line.assetsDir = defaultAssets;
    if (!wasGiven("--share-page")) line.sharePage = host::kDefaultSharePage;
    if (!line.languageGiven) line.language = defaultLanguage(environment);
}

// The trace file is emptied as the run starts: naming the script there would wipe it.
std::string sameFileError(const CommandLine& line) {
    // No command line that passes modeError has both: --script needs --headless, and --replay is
    // refused with it.
    const std::string& script = line.replayPath.empty() ? line.scriptPath : line.replayPath;
    if (line.tracePath.empty() || script.empty()) {
        return "";
    }
    std::error_code ignored;
    const auto resolved = [&](const std::string& path) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, ignored), ignored);
    };
    // equivalent finds one file behind two names, such as a symbolic or hard link, but only when
    // the files exist. Comparing the resolved paths also catches two spellings of a path that does
    // not exist yet, such as "a.txt" and "./a.txt". Errors from either are dropped and do not stop
    // the run.
    const bool same =
        std::filesystem::equivalent(line.tracePath, script, ignored) || resolved(line.tracePath) == resolved(script);
    const char* what = line.replayPath.empty() ? "script" : "replay";
    return same ? "--trace names the " + std::string(what) + " file itself (" + line.tracePath + ")" : "";
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments, const EnvironmentLookup& environment,
                                   const std::string& defaultAssets) {
    CommandLineResult result;
    std::vector<const OptionKind*> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // Only the first equals sign divides name from value: "--assets=a=b" gives "--assets" and
        // "a=b". Without one, find returns npos and the name is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const OptionKind* option = findOption(name);
        if (!option) {
            result.error = (argument.starts_with("-") ? "unknown option " : "unexpected argument ") + quoted(argument);
            return result;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (!option->valueName.empty() && !hasOptionalValue(*option)) {
            if (i + 1 == arguments.size()) {
                result.error = std::string(option->name) + " needs a value (" + std::string(option->valueName) + ")";
                return result;
            }
            // The next argument is taken as the value whatever it looks like, even if it starts
            // with a dash, and the loop then steps past it.
            value = arguments[++i];
        }
        // Tests for the sign itself, not for an empty value, so that "--mute=" is refused too.
        if (option->valueName.empty() && equals != std::string_view::npos) {
            result.error = std::string(option->name) + " takes no value";
            return result;
        }
        // An option given twice runs its store twice, and the later value replaces the earlier
        // one.
        if (!option->store(result.commandLine, value)) {
            result.error = badValue(*option, value);
            return result;
        }
        given.push_back(option);
    }
    result.error = modeError(given, result.commandLine);
    if (result.error.empty()) {
        result.error = sameFileError(result.commandLine);
    }
    if (result.error.empty() && result.commandLine.simulate && !result.commandLine.recordDir.empty()) {
        result.error = "--record needs drawing, which --simulate leaves out";
    }
    // Also runs when one of the checks above has set an error, but not after the early returns in
    // the loop, which leave the defaults unfilled.
    fillDefaults(result.commandLine, given, environment, defaultAssets);
    return result;
}

engine::SessionSettings sessionSettingsOf(const CommandLine& commandLine,
                                          engine::ApplicationFactory createApplication) {
    engine::SessionSettings settings;
    settings.createApplication = std::move(createApplication);
    settings.windowSize = commandLine.size;
    settings.assetRoot = commandLine.assetsDir;
    settings.dataDir = commandLine.dataDir;
    settings.language = commandLine.language;
    settings.mute = commandLine.mute;
    settings.seed = commandLine.seed;
    return settings;
}

// How the window is played, besides the mouse or a touch screen.
constexpr const char* kPlayKeys =
    "\nin the window:\n"
    "  Space or Enter    held, the ball button held; in a menu, its first button (start, retry,\n"
    "                    resume, or \"no\" to a question)\n"
    "  Escape            back: the exit menu, or closes what is open\n"
    "  F11               full screen on and off\n"
    "  gamepad           A as Space, B as Escape, Start pauses and resumes\n";

std::string helpText() {
    std::string help = "usage: sketch-hoops [--headless] [options]\n\noptions:\n";
    for (const OptionKind& option : kOptions) {
        if (option.help.empty()) {
            continue;
        }
        std::string left = "  " + std::string(option.name);
        if (!option.valueName.empty()) {
            left += (hasOptionalValue(option) ? "" : " ") + std::string(option.valueName);
        }
        // Pads the left column to 20 characters, or to two spaces beyond a longer entry. "
        // --mute" has 8 characters and grows to 20; "  --host-refuse-achievements" has 28 and
        // grows to 30, so its help starts further right but never touches the name.
        left.resize(std::max<std::size_t>(left.size() + 2, 20), ' ');
        help += left + std::string(option.help);
        if (option.mode == Mode::HeadlessOnly) help += " [headless]";
        if (option.mode == Mode::HeadlessOrReplay) help += " [headless, or with --replay]";
        if (option.mode == Mode::WindowOnly) help += " [window]";
        help += '\n';
    }
    return help + kPlayKeys;
}

}  // namespace desktop
