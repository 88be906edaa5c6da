#include "scenes/ui/ModalPanelBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kDimAlpha = 0.6f;

}  // namespace

ModalPanelBuilder::Frame ModalPanelBuilder::Build(Scene& scene, Transform& canvas, const Look& look) {
    RectTransform& panel = RectTransform::Create(scene, look.panelName, &canvas);
    panel.StretchToParent();
    if (look.grouped) panel.gameObject().AddComponent<PanelGroup>();
    UiKit::AddImage(panel.gameObject(), UiKit::kInk.WithAlpha(kDimAlpha));
    RectTransform& box =
        UiKit::Place(scene, look.boxName, panel.transform(), kCentre, {0.0f, 0.0f}, look.boxSize);
    UiKit::AddImage(box.gameObject(), UiKit::kInk.WithAlpha(look.boxAlpha), Image::kRounded);
    RectTransform& title = UiKit::Place(scene, look.titleName, box.transform(), kCentre,
                                        {0.0f, look.titleHeight}, look.titleSize);
    UiKit::AddText(title.gameObject(), look.title, look.titleFontSize, look.titleColor);
    return {panel.gameObject(), box.transform()};
}
