#pragma once

#include <memory>
#include <string>

#include "story/StoryCatalogueReader.h"

class Scene;
class SoundBank;
class TileEventUIHandler;
class Transform;

// The story event's screen on the HUD canvas: the text box with the narration and the outcome,
// the card panel with its four cards over their slots, the two choice buttons, the tap to
// continue; and the TileEventUIHandler with its card animation that runs them. Every button is
// named, so input scripts can press "Card0".."Card3", "ButtonChoice0", "ButtonChoice1" and
// "ButtonTapToContinue".
class StoryPanelBuilder {
public:
    static constexpr int kCards = 4;
    static constexpr int kChoices = 2;
    static constexpr StoryCatalogueReader::Presentation kPresentation{kCards, kChoices};
    static constexpr const char* kTapToContinueButton = "ButtonTapToContinue";
    static std::string CardName(int index) { return "Card" + std::to_string(index); }
    static std::string ChoiceButtonName(int index) { return "ButtonChoice" + std::to_string(index); }

    static TileEventUIHandler& Build(Scene& scene, Transform& canvas,
                                     const std::shared_ptr<const SoundBank>& sounds);
};
