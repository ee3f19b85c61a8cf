#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DefaultPaths.h"
#include "HeadlessMode.h"
#include "WindowMode.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const desktop::CommandLineResult parsed =
        desktop::parseCommandLine(arguments, desktop::processEnvironment(), desktop::defaultAssetsDir(argv[0]));
    if (!parsed.ok()) {
        std::fprintf(stderr, "sketch-hoops: %s\n%s\n", parsed.error.c_str(), desktop::kUsageLine);
        return 2;
    }
    const desktop::CommandLine& commandLine = parsed.commandLine;
    if (commandLine.help) {
        std::fputs(desktop::helpText().c_str(), stdout);
        return 0;
    }
    if (commandLine.version) {
        std::printf("sketch-hoops %s\n", SKETCH_VERSION);
        return 0;
    }
    return commandLine.headless ? desktop::runHeadless(commandLine) : desktop::runWindow(commandLine);
}
