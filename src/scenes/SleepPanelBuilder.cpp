/*
 * Builds the sleep overlay ahead of time, unseen: a black image and a line of text, both at alpha
 * 0, under a canvas of their own. The canvas and panel are named by SleepPoint's constants, so
 * both sides agree on them.
 */
#include "scenes/SleepPanelBuilder.h"

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiKit.h"
#include "survival/SleepPoint.h"

void SleepPanelBuilder::Build(Scene& scene) {
    RectTransform& root = RectTransform::Create(scene, SleepPoint::kCanvasName);
    root.gameObject().AddComponent<Canvas>().sortingOrder = kSortingOrder;
    RectTransform& panel = RectTransform::Create(scene, SleepPoint::kPanelName, &root.transform());
    panel.StretchToParent();
    panel.gameObject().AddComponent<PanelGroup>();
    UiKit::AddImage(panel.gameObject(), Color::Black().WithAlpha(0.0f));
    RectTransform& line =
        UiKit::Place(scene, "TextSleep", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 300.0f});
    UiKit::AddText(line.gameObject(), "You rest by the lantern.\nYour wounds close.", 60.0f,
                   Color::White().WithAlpha(0.0f))
        .bold = false;
    // Switched off last, once its text is in place; the canvas above it is left active.
    panel.gameObject().SetActive(false);
}
