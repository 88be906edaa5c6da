/*
 * Builds the nested objects of a modal panel: a stretched panel that carries the dimming image, a
 * box inside it and a heading inside the box. The caller gets the panel, to switch it on and off,
 * and the box, to parent its own content to.
 */
#include "scenes/ui/ModalPanelBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDimAlpha = 0.6f;

}  // namespace

ModalPanelBuilder::Frame ModalPanelBuilder::Build(Scene& scene, Transform& canvas, const Box& box,
                                                  const Title& title) {
    RectTransform& panel = RectTransform::Create(scene, box.panelName, &canvas);
    panel.StretchToParent();
    // The group is optional, so code that needs a PanelGroup on the panel must ask for
    // Grouped::Yes.
    if (box.grouped == Grouped::Yes) panel.gameObject().AddComponent<PanelGroup>();
    panel.gameObject().AddComponent<FocusGroup>();
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(kDimAlpha));
    RectTransform& inside =
        UiKit::Place(scene, box.boxName, panel.transform(), kCentre, {0.0f, 0.0f}, box.size);
    UiKit::AddImage(inside.gameObject(), UiKit::kInk.WithAlpha(box.alpha), Image::kRounded);
    // The heading is a child of the box, so its height counts from the box's centre and it moves
    // along with the box.
    RectTransform& heading =
        UiKit::Place(scene, title.name, inside.transform(), kCentre, {0.0f, title.height}, title.size);
    UiKit::AddText(heading.gameObject(), title.text, title.fontSize, title.color);
    return {panel.gameObject(), inside.transform()};
}
