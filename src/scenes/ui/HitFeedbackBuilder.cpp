/*
 * Sets up the effects that answer a blow or a death: one component goes on the player's object,
 * one on the camera rig's, and three full-canvas layers go on the HUD canvas. The code here
 * creates objects and hands components their pointers; it plays no effect itself. The red edge and
 * the veil each sit under a PanelGroup, so a single alpha fades the whole layer. The order of the
 * calls in Build decides which layer covers which.
 */
#include "scenes/ui/HitFeedbackBuilder.h"

#include <string>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "player/CamFollow.h"
#include "player/DamageNumbers.h"
#include "player/FogDeathShow.h"
#include "player/HurtEdgeFlash.h"
#include "player/HurtFlash.h"
#include "player/PlayerSquare.h"
#include "scenes/Palette.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/ui/ScreenEdgeBuilder.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Color kFogVeil = Color::FromBytes(176, 186, 206);
// Few, wide bands: the flash is too brief for their steps to show.
constexpr int kBands = 6;
constexpr float kEdgeDepth = 192.0f;

// A full-canvas layer that fades as one and lets every touch through.
RectTransform& Layer(Scene& scene, Transform& canvas, const char* name) {
    RectTransform& layer = RectTransform::Create(scene, name, &canvas);
    layer.StretchToParent();
    // Index 0 puts the layer before the siblings the canvas has at this moment, so what is already
    // there stays above it and a layer made later slides in beneath it.
    layer.transform().SetSiblingIndex(0);
    return layer;
}

PanelGroup& ClearGroup(GameObject& object) {
    PanelGroup& group = object.AddComponent<PanelGroup>();
    // The layer starts invisible and shows nothing until its group's alpha is raised; with both
    // flags off it stays out of input even while it is visible.
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

void BuildHurtEdge(Scene& scene, Transform& canvas) {
    RectTransform& edge = Layer(scene, canvas, HitFeedbackBuilder::kEdgeName);
    PanelGroup& group = ClearGroup(edge.gameObject());
    // 192 units shared by 6 bands makes each band 32 units wide on every side.
    ScreenEdgeBuilder::Build(scene, edge.transform(), "HurtBand",
                             {.color = Palette::Of(scene.app()).hurtEdge,
                              .bands = kBands,
                              .left = kEdgeDepth,
                              .right = kEdgeDepth,
                              .bottom = kEdgeDepth,
                              .top = kEdgeDepth});
    edge.gameObject().AddComponent<HurtEdgeFlash>().edge = &group;
}

void BuildFogVeil(Scene& scene, Transform& canvas, CamFollow& cameraRig, const TemplateRegistry& templates) {
    RectTransform& veil = Layer(scene, canvas, HitFeedbackBuilder::kVeilName);
    PanelGroup& group = ClearGroup(veil.gameObject());
    UiKit::AddImage(veil.gameObject(), kFogVeil).raycastTarget = false;
    // The show lives on the camera rig's object, so it reaches the veil only through the group
    // pointer set below.
    FogDeathShow& show = cameraRig.gameObject().AddComponent<FogDeathShow>();
    show.veil = &group;
    show.engulfFX = templates.Require(PlayerTemplates::kFogEngulf);
}

}  // namespace

void HitFeedbackBuilder::Build(Scene& scene, Transform& hudCanvas, PlayerSquare& player, CamFollow& cameraRig,
                               const TemplateRegistry& templates) {
    // playerModel is read once, here, so it must be set before Build runs.
    player.gameObject().AddComponent<HurtFlash>().model = player.playerModel;
    // Each layer goes under the ones before it: numbers over the red edge, both over the veil.
    Layer(scene, hudCanvas, kNumbersName).gameObject().AddComponent<DamageNumbers>();
    BuildHurtEdge(scene, hudCanvas);
    BuildFogVeil(scene, hudCanvas, cameraRig, templates);
}
