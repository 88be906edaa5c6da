/*
 * Builds a canvas with a see-through rounded panel near the bottom centre and a line of text
 * stretched over it. Both the canvas and the text are handed back, so a scene can put more on the
 * same canvas.
 */
#include "scenes/prototypes/ControlsHintBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kBottomCentre{0.5f, 0.0f};
constexpr Color kBacking{UiKit::kInk.r, UiKit::kInk.g, UiKit::kInk.b, 0.6f};

}  // namespace

ControlsHintBuilder::Hint ControlsHintBuilder::Build(Scene& scene, const std::string& howToPlay) {
    RectTransform& root = RectTransform::Create(scene, "ControlsCanvas");
    root.gameObject().AddComponent<Canvas>();
    // Placed by its centre, 150 above the bottom edge and 210 tall, the panel reaches from 45 to
    // 255.
    RectTransform& backing = UiKit::Place(scene, "ControlsBacking", root.transform(), kBottomCentre,
                                          {0.0f, 150.0f}, {1000.0f, 210.0f});
    UiKit::AddImage(backing.gameObject(), kBacking, Image::kRounded);
    RectTransform& line = RectTransform::Create(scene, "TextControls", &backing.transform());
    line.StretchToParent();
    Text& text = UiKit::AddText(line.gameObject(), howToPlay, 40.0f);
    return {&root.transform(), &text};
}
