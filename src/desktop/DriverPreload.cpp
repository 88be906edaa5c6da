/*
 * Opens a list of shared libraries one after another on a worker thread and keeps the handles of
 * those that opened. The handles belong to the worker until Wait joins it, which is why both the
 * count and the destructor wait first and no lock is needed. A library that fails to open is
 * skipped without a report.
 */
#include "desktop/DriverPreload.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kGlDispatch = "libGL.so.1";
constexpr const char* kMesaVendor = "libGLX_mesa.so.0";
constexpr const char* kMesaDriver = "swrast_dri.so";

// Where Mesa looks for its DRI driver: the first folder LIBGL_DRIVERS_PATH names, else the dri
// folder beside its GLX library.
std::string MesaDriverFolder() {
    if (const char* path = std::getenv("LIBGL_DRIVERS_PATH"); path && *path) {
        const std::string folders = path;
        return folders.substr(0, folders.find(':'));
    }
    // RTLD_NOLOAD yields a handle only if the vendor library is already in the process, so it must
    // come before the driver in the list.
    void* vendor = dlopen(kMesaVendor, RTLD_LAZY | RTLD_NOLOAD);
    if (!vendor) return {};
    link_map* map = nullptr;
    std::string folder;
    if (dlinfo(vendor, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
        const std::string file = map->l_name;
        // For example, /usr/lib/libGLX_mesa.so.0 gives /usr/lib/dri.
        const size_t slash = file.rfind('/');
        if (slash != std::string::npos) folder = file.substr(0, slash) + "/dri";
    }
    dlclose(vendor);
    return folder;
}

}  // namespace

// The thread starts inside the initialiser list, so worker_ must stay the last member declared:
// Load uses both vectors at once.
DriverPreload::DriverPreload(std::vector<Library> libraries)
    : libraries_(std::move(libraries)), worker_([this] { Load(); }) {}

DriverPreload::~DriverPreload() {
    Wait();
    for (void* handle : handles_) dlclose(handle);
}

std::vector<DriverPreload::Library> DriverPreload::MesaLibraries() {
    return {{kGlDispatch}, {kMesaVendor}, {kMesaDriver, true}};
}

int DriverPreload::LoadedCount() {
    Wait();
    return static_cast<int>(handles_.size());
}

void DriverPreload::Load() {
    for (const Library& library : libraries_) {
        std::string name = library.name;
        if (library.inMesaDriverFolder) {
            // Known only once the vendor library is loaded.
            const std::string folder = MesaDriverFolder();
            if (folder.empty()) continue;
            name = folder + "/" + name;
        }
        if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) handles_.push_back(handle);
    }
}

void DriverPreload::Wait() {
    if (worker_.joinable()) worker_.join();
}
