// The desktop program of the game.
#include "App/StartHook.h"
#include "DesktopMain.h"

int main(int argc, char** argv) { return desktop::runMain(argc, argv, createApplication); }
