#include "DesktopMain.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DefaultPaths.h"
#include "HeadlessMode.h"
#include "ReplayVerification.h"
#include "StopSignals.h"
#include "WindowMode.h"
#include "core/DurableFile.h"

namespace desktop {

namespace {

// Whatever went to the standard output (the help, the autoplay's summary) is part of the
// result: when it cannot be written, the run has failed, as with any other output.
int withStandardOutputWritten(int result) {
    const bool flushed = std::fflush(stdout) == 0;
    const int flushError = errno;
    if (flushed && !std::ferror(stdout)) {
        return result;
    }
    std::fprintf(stderr, "sketch-hoops: cannot write the standard output: %s\n",
                 flushed ? "an earlier write failed" : std::strerror(flushError));
    return result == 0 ? 1 : result;
}

// The recording replaces its file every few seconds: refused before the run when what is
// there is no file of its own to replace.
bool recordingPathUsable(const std::string& path) {
    std::string error;
    if (path.empty() || engine::isReplaceableFile(path, error)) {
        return true;
    }
    std::fprintf(stderr,
                 "sketch-hoops: --record-input %s: %s; the recording goes only to a regular file or a new one\n",
                 path.c_str(), error.c_str());
    return false;
}

int runParsed(const CommandLine& commandLine, const engine::ApplicationFactory& createApplication) {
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
    if (!recordingPathUsable(commandLine.recordInputPath)) {
        return 2;
    }
    return commandLine.headless ? runHeadless(commandLine, createApplication)
                                : runWindow(commandLine, createApplication);
}

}  // namespace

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
    const int result = withStandardOutputWritten(runParsed(parsed.commandLine, createApplication));
    endByNotedSignal();
    return result;
}

}  // namespace desktop
