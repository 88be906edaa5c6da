/*
 * Adds the visible reactions to harm: a flash on the player's model, a layer for damage numbers, a
 * banded red screen edge and a full-screen veil for death in the fog. The edge and the veil each
 * start hidden under a panel group, and the component that shows them receives that group. Every
 * layer is inserted at the bottom of the canvas, so the order of calls in Build decides what
 * covers what.
 */
#include "scenes/HitFeedbackBuilder.h"

#include <string>

#include "core/Color.h"
#include "frontend/DamageNumbers.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/CamFollow.h"
#include "player/FogDeathShow.h"
#include "player/HurtEdgeFlash.h"
#include "player/HurtFlash.h"
#include "player/PlayerSquare.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/TemplateRegistry.h"
#include "scenes/UiKit.h"

namespace {

constexpr Color kHurtRed = Color::FromBytes(214, 18, 32);
constexpr Color kFogVeil = Color::FromBytes(176, 186, 206);
// Few, wide bands: the flash is too brief for their steps to show.
constexpr int kBands = 6;
constexpr float kBandWidth = 32.0f;

// A full-canvas layer that fades as one and lets every touch through.
RectTransform& Layer(Scene& scene, Transform& canvas, const char* name) {
    RectTransform& layer = RectTransform::Create(scene, name, &canvas);
    layer.StretchToParent();
    // Index 0 lifts the layers already on the canvas by one, so layers have to be created from the
    // topmost down.
    layer.transform().SetSiblingIndex(0);
    return layer;
}

// Alpha zero hides everything under the object, whatever its own colour. The other two flags keep
// the group out of input even once its alpha is raised.
PanelGroup& ClearGroup(GameObject& object) {
    PanelGroup& group = object.AddComponent<PanelGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

// One band of an edge: anchored along a side of the screen, `inset` pixels in from it.
void AddBand(Scene& scene, Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 inward,
             int band) {
    RectTransform& strip = RectTransform::Create(scene, "HurtBand" + std::to_string(band), &parent);
    strip.anchorMin = anchorMin;
    strip.anchorMax = anchorMax;
    strip.pivot = pivot;
    // Band 2 starts 64 in from the side and ends at 96; the six bands together reach 192.
    strip.anchoredPosition = inward * (kBandWidth * static_cast<float>(band));
    // The inward direction has one non-zero axis. A horizontal one means the band runs from bottom
    // to top, so its thickness goes into x and the anchors supply its height.
    const bool vertical = inward.x != 0.0f;
    strip.sizeDelta = vertical ? Vec2{kBandWidth, 0.0f} : Vec2{0.0f, kBandWidth};
    // The strength falls with the square: band 0 gives 1, band 3 gives 0.25 and band 5 about 0.03.
    const float outside = 1.0f - static_cast<float>(band) / kBands;
    UiKit::AddImage(strip.gameObject(), kHurtRed.WithAlpha(outside * outside)).raycastTarget = false;
}

void BuildHurtEdge(Scene& scene, Transform& canvas) {
    RectTransform& edge = Layer(scene, canvas, HitFeedbackBuilder::kEdgeName);
    PanelGroup& group = ClearGroup(edge.gameObject());
    // Each pass adds one strip per side, in the order left, right, bottom, top. The four share a
    // name, such as HurtBand0, so a name alone doesn't tell the sides apart. Each pivot lies on
    // the same side as its anchors, which makes the strip grow inwards.
    for (int band = 0; band < kBands; ++band) {
        AddBand(scene, edge.transform(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {1.0f, 0.0f}, band);
        AddBand(scene, edge.transform(), {1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {-1.0f, 0.0f}, band);
        AddBand(scene, edge.transform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 1.0f}, band);
        AddBand(scene, edge.transform(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -1.0f}, band);
    }
    edge.gameObject().AddComponent<HurtEdgeFlash>().edge = &group;
}

void BuildFogVeil(Scene& scene, Transform& canvas, CamFollow& cameraRig, const TemplateRegistry& templates) {
    RectTransform& veil = Layer(scene, canvas, HitFeedbackBuilder::kVeilName);
    PanelGroup& group = ClearGroup(veil.gameObject());
    // A single image over the whole canvas, with no fade towards the middle; how much of it shows
    // is left to the group's alpha.
    UiKit::AddImage(veil.gameObject(), kFogVeil).raycastTarget = false;
    // The component sits on the camera rig while its veil lives on the HUD canvas, so the two are
    // linked by this pointer and not by the hierarchy.
    FogDeathShow& show = cameraRig.gameObject().AddComponent<FogDeathShow>();
    show.veil = &group;
    show.engulfFX = templates.Require(PlayerTemplates::kFogEngulf);
}

}  // namespace

void HitFeedbackBuilder::Build(Scene& scene, Transform& hudCanvas, PlayerSquare& player, CamFollow& cameraRig,
                               const TemplateRegistry& templates) {
    // The model pointer is copied here, so playerModel must be set before this builder runs.
    player.gameObject().AddComponent<HurtFlash>().model = player.playerModel;
    // Each layer goes under the ones before it: numbers over the red edge, both over the veil.
    Layer(scene, hudCanvas, kNumbersName).gameObject().AddComponent<DamageNumbers>();
    BuildHurtEdge(scene, hudCanvas);
    BuildFogVeil(scene, hudCanvas, cameraRig, templates);
}
