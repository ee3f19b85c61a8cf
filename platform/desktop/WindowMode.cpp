#include "WindowMode.h"

#include <cstdio>

namespace desktop {

int runWindow(const CommandLine& /*commandLine*/) {
    std::fprintf(stderr, "window mode is not built yet\n");
    return 1;
}

}  // namespace desktop
