#include "desktop/DriverPreload.h"

#include <gtest/gtest.h>

namespace {

// The preload is a guess at what the context will load: a wrong guess must cost nothing but the
// time, never an error, and a right one must really load.
TEST(DriverPreload, LoadsWhatIsThereAndPassesOverWhatIsNot) {
    struct Case {
        const char* what;
        std::vector<DriverPreload::Library> libraries;
        int loaded;
    };
    const std::vector<Case> cases = {
        {"nothing asked", {}, 0},
        {"a library that is there", {{"libm.so.6"}}, 1},
        {"one that is not", {{"libfogstep-no-such-driver.so.0"}}, 0},
        {"a driver file Mesa's folder does not hold", {{"fogstep-no-such_dri.so", true}}, 0},
        {"the missing between the present",
         {{"libm.so.6"}, {"libfogstep-no-such-driver.so.0"}, {"libdl.so.2"}},
         2},
    };
    for (const Case& c : cases) {
        DriverPreload preload(c.libraries);
        EXPECT_EQ(preload.LoadedCount(), c.loaded) << c.what;
    }
}

}  // namespace
