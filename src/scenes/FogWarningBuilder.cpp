/*
 * Builds a banded overlay along the four screen edges and a silent looping sound on one root
 * object, then hands both to a FogWarning component. The root has to exist first, since the bands
 * hang under it and the component needs the finished group and audio source. Each band image
 * carries a fixed share of the fade, while the one panel group above them starts at alpha zero and
 * hides them together.
 */
#include "scenes/FogWarningBuilder.h"

#include <string>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/CamFollow.h"
#include "player/FogWarning.h"
#include "scenes/SoundBank.h"
#include "scenes/UiKit.h"

namespace {

constexpr Color kFogTint = Color::FromBytes(112, 128, 158);
// Narrow bands, so the steps between them blur into one soft fade.
constexpr int kBands = 12;
constexpr float kBandWidth = 22.0f;

// One edge of the screen: where it lies and which way its bands step inwards.
struct Edge {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 inward;
};

constexpr Edge kEdges[] = {
    {"Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}},
    {"Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 0.0f}},
    {"Bottom", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}},
    {"Top", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -1.0f}},
};

// Full strength at the screen's edge, falling off quickly towards the middle.
float BandAlpha(int band) {
    // Band 0 gives 1, band 6 gives 0.5 squared, or 0.25, and band 11 gives about 0.007, so the
    // last step into the clear middle hardly shows. The cast keeps the division in floating point;
    // with integers the quotient would be 0 for every band.
    const float outside = 1.0f - static_cast<float>(band) / kBands;
    return outside * outside;
}

void AddEdgeBands(Scene& scene, Transform& parent, const Edge& edge) {
    const bool vertical = edge.inward.x != 0.0f;
    for (int band = 0; band < kBands; ++band) {
        RectTransform& strip =
            RectTransform::Create(scene, std::string("FogTint") + edge.name + std::to_string(band), &parent);
        strip.anchorMin = edge.anchorMin;
        strip.anchorMax = edge.anchorMax;
        // The pivot sits on the edge the band grows from.
        strip.pivot = {edge.inward.x < 0.0f ? 1.0f : 0.0f, edge.inward.y < 0.0f ? 1.0f : 0.0f};
        if (vertical)
            strip.pivot.y = 0.5f;
        else
            strip.pivot.x = 0.5f;
        // Offsets are whole band widths, so neighbours touch without overlapping: on the left edge
        // band 3 runs from 66 to 88, and all twelve reach 264 inwards.
        strip.anchoredPosition = edge.inward * (kBandWidth * static_cast<float>(band));
        // The anchors already span the whole side, so a size of zero along it means full length;
        // only the thickness is given.
        strip.sizeDelta = vertical ? Vec2{kBandWidth, 0.0f} : Vec2{0.0f, kBandWidth};
        UiKit::AddImage(strip.gameObject(), kFogTint.WithAlpha(BandAlpha(band))).raycastTarget = false;
    }
}

}  // namespace

FogWarning& FogWarningBuilder::Build(Scene& scene, Transform& hudCanvas, CamFollow& fog,
                                     const std::shared_ptr<const SoundBank>& sounds) {
    RectTransform& root = RectTransform::Create(scene, kName, &hudCanvas);
    root.StretchToParent();
    // HitFeedbackBuilder also inserts its layers at index 0, so whichever is built later ends up
    // underneath.
    root.transform().SetSiblingIndex(0);
    PanelGroup& group = root.gameObject().AddComponent<PanelGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    for (const Edge& edge : kEdges) AddEdgeBands(scene, root.transform(), edge);

    AudioSource& rumble = root.gameObject().AddComponent<AudioSource>();
    rumble.playOnAwake = false;
    rumble.loop = true;
    rumble.volume = 0.0f;
    // Without a sound bank the source stays without a clip, and the tint is wired up just the
    // same.
    if (sounds) rumble.clip = sounds->FogRumble();

    FogWarning& warning = root.gameObject().AddComponent<FogWarning>();
    warning.fog = &fog;
    warning.tint = &group;
    warning.rumble = &rumble;
    return warning;
}
