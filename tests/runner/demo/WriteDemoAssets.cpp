// demo-assets FOLDER: prepares the asset folder of the demo binary's tests.
#include <cstdio>
#include <string>

#include "DemoAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo-assets FOLDER\n");
        return 2;
    }
    std::string error;
    if (!demo::writeDemoAssets(argv[1], error)) {
        std::fprintf(stderr, "demo-assets: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
