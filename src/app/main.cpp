#include "app/GameLauncher.h"

int main(int argc, char** argv) {
    return GameLauncher::Main(argc, argv);
}
