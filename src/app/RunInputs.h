#pragma once

#include <memory>

#include "app/InputScriptPlayer.h"

class Application;

// Everything that plays the game in place of a person: a replayed input script and, later,
// the built-in player. Fed once before every frame, windowed or headless.
class RunInputs {
public:
    void SetScript(std::unique_ptr<InputScriptPlayer> script) { script_ = std::move(script); }
    void Feed(Application& app, double seconds);

private:
    std::unique_ptr<InputScriptPlayer> script_;
};
