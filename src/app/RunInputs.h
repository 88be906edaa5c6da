#pragma once

#include <memory>
#include <optional>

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
    // The frame time a replayed recording names for the frame just fed; nothing for the run's own.
    std::optional<float> FrameTime() const { return script_ ? script_->FrameTime() : std::nullopt; }

private:
    std::unique_ptr<InputScriptPlayer> script_;
    std::unique_ptr<Autoplay> autoplay_;
};
