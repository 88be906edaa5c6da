#include "scenes/ui/StoreNoticeBuilder.h"

#include "core/Color.h"
#include "frontend/StoreNotice.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

namespace {

constexpr Color kWarning = Color::FromBytes(255, 150, 90);
// Above every other screen of the scene, whatever it shows.
constexpr int kOnTop = 100;

}  // namespace

Text& StoreNoticeBuilder::Build(Scene& scene) {
    RectTransform& root = RectTransform::Create(scene, "CanvasStoreNotice");
    root.gameObject().AddComponent<Canvas>().sortingOrder = kOnTop;
    // A dark band keeps the line readable over the light paving; it lets swipes through.
    RectTransform& band = UiKit::Place(scene, "StoreNoticeBand", root.transform(), {0.5f, 0.0f},
                                       {0.0f, 70.0f}, {1080.0f, 120.0f});
    UiKit::AddImage(band.gameObject(), UiKit::kInk.WithAlpha(0.75f)).raycastTarget = false;
    RectTransform& line = RectTransform::Create(scene, kTextName, &band.transform());
    line.StretchToParent();
    Text& text = UiKit::AddText(line.gameObject(), "", 34.0f, kWarning);
    band.gameObject().SetActive(false);
    StoreNotice& notice = root.gameObject().AddComponent<StoreNotice>();
    notice.band = &band.gameObject();
    notice.textNotice = &text;
    return text;
}
