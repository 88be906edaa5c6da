#include "app/GameLauncher.h"

// The program of a build without a window: it plays --headless runs only.
int main(int argc, char** argv) {
    return GameLauncher::Main(argc, argv, {});
}
