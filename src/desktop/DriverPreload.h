#pragma once

#include <string>
#include <thread>
#include <vector>

// Opens the OpenGL driver's libraries on a worker thread while the launcher reads its content and
// SDL starts, so that the window's context finds them loaded and relocated instead of loading
// them itself (most of that is the software rasterizer's compiler library). Nothing waits for it
// and nothing depends on it: a library that is missing, or a driver other than the one guessed,
// leaves the context to load what it needs as it always did.
//
// The process's loader lock is held while a library loads, and starting a thread takes it too:
// start the preload after the program's own threads are made, or they wait for it.
class DriverPreload {
public:
    struct Library {
        std::string name;  // a soname, a path, or a file name in Mesa's driver folder
        bool inMesaDriverFolder = false;
    };

    // Loads the given libraries in order.
    explicit DriverPreload(std::vector<Library> libraries);
    // Waits for the worker and lets go of the libraries: those the context uses stay loaded.
    ~DriverPreload();
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    // The libraries the desktop's GL context opens through glvnd and Mesa: the dispatch library
    // SDL loads, Mesa's GLX vendor library, and Mesa's DRI driver beside it, one file for every
    // Mesa driver (LIBGL_DRIVERS_PATH moves it, as it moves Mesa's own search).
    static std::vector<Library> MesaLibraries();

    // How many of the libraries opened; waits for the worker first.
    int LoadedCount();

private:
    void Load();
    void Wait();

    std::vector<Library> libraries_;
    std::vector<void*> handles_;
    std::thread worker_;
};
