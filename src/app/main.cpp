#include <cstdio>

#include "app/HeadlessRunner.h"
#include "platform/Application.h"
#include "scenes/SceneRegistry.h"

int main() {
    Application::Options options;
    options.echoLog = true;
    Application app(options);
    SceneRegistry::RegisterAll(app);
    app.LoadScene(0);
    std::printf("Fogstep has no window yet: running the headless runner for 10 seconds.\n");
    HeadlessRunner runner(app);
    runner.StepSeconds(10.0);
    std::printf("Ran %lld frames of scene '%s'.\n", runner.Frames(), app.ActiveSceneName().c_str());
    return 0;
}
