/*
 * Builds the HUD's fog warning as one object carrying a PanelGroup, a looping AudioSource and the
 * FogWarning that drives both. The edge tint and the mist are children of the group, so its single
 * alpha fades them together. Everything starts clear and silent, and the FogWarning is wired last
 * with the fog it watches.
 */
#include "scenes/ui/FogWarningBuilder.h"

#include <string>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/CamFollow.h"
#include "player/FogWarning.h"
#include "scenes/Palette.h"
#include "scenes/SoundBank.h"
#include "scenes/ui/ScreenEdgeBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

// A cold glow, deepest along the bottom, where the fog comes from.
constexpr ScreenEdgeBuilder::Look kColdEdge{
    .color = {}, .bands = 14, .left = 230.0f, .right = 230.0f, .bottom = 420.0f, .top = 150.0f};
constexpr Color kMist = Color::FromBytes(232, 240, 252);
constexpr float kPuffAlpha = 0.75f;

// Where a puff of mist sits: its centre pinned to a point on the screen's rectangle (given as
// fractions of it), pushed out by offset, and how wide it is, in reference pixels.
struct Puff {
    Vec2 anchor;
    Vec2 offset;
    float diameter;
};

// Centres lie on or beyond the screen's edge, so only part of each puff shows. The first is 460
// wide and pushed down 40, so it rises 230 - 40 = 190 pixels above the bottom.
constexpr Puff kPuffs[] = {
    {{0.0f, 0.0f}, {0.0f, -40.0f}, 460.0f},   {{0.22f, 0.0f}, {0.0f, -90.0f}, 400.0f},
    {{0.45f, 0.0f}, {0.0f, -60.0f}, 440.0f},  {{0.68f, 0.0f}, {0.0f, -100.0f}, 400.0f},
    {{0.9f, 0.0f}, {0.0f, -50.0f}, 460.0f},   {{0.0f, 0.24f}, {-90.0f, 0.0f}, 320.0f},
    {{0.0f, 0.48f}, {-120.0f, 0.0f}, 260.0f}, {{1.0f, 0.3f}, {100.0f, 0.0f}, 320.0f},
    {{1.0f, 0.55f}, {120.0f, 0.0f}, 240.0f},
};

void AddMist(Scene& scene, Transform& parent) {
    int count = 0;
    for (const Puff& puff : kPuffs) {
        RectTransform& circle = UiKit::Place(scene, "FogMist" + std::to_string(count++), parent, puff.anchor,
                                             puff.offset, {puff.diameter, puff.diameter});
        UiKit::AddImage(circle.gameObject(), kMist.WithAlpha(kPuffAlpha), Image::kSoft).raycastTarget = false;
    }
}

}  // namespace

FogWarning& FogWarningBuilder::Build(Scene& scene, Transform& hudCanvas, CamFollow& fog,
                                     const std::shared_ptr<const SoundBank>& sounds) {
    RectTransform& root = RectTransform::Create(scene, kName, &hudCanvas);
    root.StretchToParent();
    // First among the canvas's children, so the rest of the HUD draws over it.
    root.transform().SetSiblingIndex(0);
    PanelGroup& group = root.gameObject().AddComponent<PanelGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    ScreenEdgeBuilder::Look look = kColdEdge;
    look.color = Palette::Of(scene.app()).fogEdge;
    ScreenEdgeBuilder::Build(scene, root.transform(), "FogTint", look);
    // After the tint, so that the puffs lie on top of it.
    AddMist(scene, root.transform());

    AudioSource& rumble = root.gameObject().AddComponent<AudioSource>();
    // Silent until the FogWarning takes over: it neither starts by itself nor has any volume.
    rumble.playOnAwake = false;
    rumble.loop = true;
    rumble.volume = 0.0f;
    // Without a sound bank the source has no clip, but it still exists, so the warning's rumble
    // pointer is set either way.
    if (sounds) rumble.clip = sounds->FogRumble();

    FogWarning& warning = root.gameObject().AddComponent<FogWarning>();
    // These are plain pointers: the fog's CamFollow must outlive the warning.
    warning.fog = &fog;
    warning.tint = &group;
    warning.rumble = &rumble;
    return warning;
}
