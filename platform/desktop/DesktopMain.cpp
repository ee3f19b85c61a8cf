#include "DesktopMain.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DefaultPaths.h"
#include "HeadlessMode.h"
#include "ReplayVerification.h"
#include "WindowMode.h"

namespace desktop {

int runMain(int argc, char** argv, const engine::ApplicationFactory& createApplication) {
    // A file-size limit then shows as a write error, named by what was writing, instead
    // of killing the game in the middle of a save or a shot.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLineResult parsed = parseCommandLine(arguments, processEnvironment(), defaultAssetsDir(argv[0]));
    if (!parsed.ok()) {
        std::fprintf(stderr, "sketch-hoops: %s\n%s\n", parsed.error.c_str(), kUsageLine);
        return 2;
    }
    const CommandLine& commandLine = parsed.commandLine;
    if (commandLine.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (commandLine.version) {
        std::printf("sketch-hoops %s\n", SKETCH_VERSION);
        return 0;
    }
    if (!commandLine.shareCodePath.empty()) {
        return printShareCode(commandLine);
    }
    if (!commandLine.verifyPath.empty()) {
        return runVerification(commandLine, createApplication);
    }
    return commandLine.headless ? runHeadless(commandLine, createApplication)
                                : runWindow(commandLine, createApplication);
}

}  // namespace desktop
