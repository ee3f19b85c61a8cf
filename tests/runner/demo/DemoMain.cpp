// The desktop program with the demo in place of the game.
#include "DesktopMain.h"
#include "demo/DemoApplication.h"

int main(int argc, char** argv) { return desktop::runMain(argc, argv, demo::createApplication); }
