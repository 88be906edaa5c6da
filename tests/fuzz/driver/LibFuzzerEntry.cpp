// The libFuzzer entry point of one target, chosen when the fuzz build compiles it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzTargets.h"

namespace {

const FuzzTargets::Target& ThisTarget() {
    // Looked up at the first input and kept, since libFuzzer calls the entry point once for every
    // input.
    static const FuzzTargets::Target* target = FuzzTargets::Find(FOGSTEP_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", FOGSTEP_FUZZ_TARGET);
        std::abort();
    }
    return *target;
}

}  // namespace

// The bytes are not null-terminated, so they are passed on with their size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string broken = ThisTarget().run(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", FOGSTEP_FUZZ_TARGET, broken.c_str());
        // libFuzzer takes an abort for a crash and keeps the input that led to it.
        std::abort();
    }
    return 0;
}
