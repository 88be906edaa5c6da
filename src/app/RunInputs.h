#pragma once

#include <memory>

#include "app/Autoplay.h"
#include "app/InputScriptPlayer.h"

class Application;

// Everything that plays the game in place of a person: a replayed input script and the
// built-in player. Fed once before every frame, windowed or headless.
class RunInputs {
public:
    void SetScript(std::unique_ptr<InputScriptPlayer> script) { script_ = std::move(script); }
    void SetAutoplay(std::unique_ptr<Autoplay> autoplay) { autoplay_ = std::move(autoplay); }
    void Feed(Application& app, double seconds);

private:
    std::unique_ptr<InputScriptPlayer> script_;
    std::unique_ptr<Autoplay> autoplay_;
};
