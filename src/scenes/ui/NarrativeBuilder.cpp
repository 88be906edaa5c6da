/*
 * Puts a stretched veil with one centred text on the HUD canvas and gives the Narrative component
 * pointers to both the image and the text. The panel is left switched on.
 */
#include "scenes/ui/NarrativeBuilder.h"

#include "frontend/Narrative.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LandscapeScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

void NarrativeBuilder::Build(Scene& scene, Transform& hudCanvas) {
    RectTransform& veil = RectTransform::Create(scene, "Narrative", &hudCanvas);
    veil.StretchToParent();
    Image& background = UiKit::AddImage(veil.gameObject(), UiKit::kInk.WithAlpha(0.82f));
    RectTransform& line =
        UiKit::Place(scene, "TextNarrative", veil.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 400.0f});
    // The scaler sits on the text's object alone, so the veil keeps its plain stretch over the
    // canvas.
    line.gameObject().AddComponent<LandscapeScaler>();
    Text& text = UiKit::AddText(line.gameObject(), kLine, 64.0f);
    text.bold = false;
    // Narrative is added last, once the image and the text it points to exist.
    Narrative& narrative = veil.gameObject().AddComponent<Narrative>();
    narrative.panel = &background;
    narrative.textNarrative = &text;
}
