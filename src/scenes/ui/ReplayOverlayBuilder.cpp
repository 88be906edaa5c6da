/*
 * Lays a "Replay" caption and a "Skip" label over the canvas as plain images and texts. No Button
 * is added and nothing is bound here, so the press on "Skip" has to be recognised elsewhere, by
 * the object's name or its place.
 */
#include "scenes/ui/ReplayOverlayBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

void ReplayOverlayBuilder::Build(Scene& scene, Transform& canvas) {
    RectTransform& label =
        UiKit::Place(scene, kReplayLabel, canvas, {0.5f, 1.0f}, {0.0f, -250.0f}, {600.0f, 90.0f});
    Text& replay = UiKit::AddText(label.gameObject(), "Replay", 64.0f, UiKit::kGold);
    replay.shadow = true;
    replay.raycastTarget = false;
    RectTransform& skip =
        UiKit::Place(scene, kSkipButton, canvas, {0.5f, 0.0f}, {0.0f, 120.0f}, {360.0f, 110.0f});
    UiKit::AddImage(skip.gameObject(), UiKit::kInk.WithAlpha(0.7f)).raycastTarget = false;
    // The name is wrapped in std::string because two C strings cannot be joined with +. The label
    // has the same size as its backing, so the text is laid out over all of it.
    RectTransform& skipLabel = UiKit::Place(scene, std::string(kSkipButton) + "Label", skip.transform(),
                                            {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 110.0f});
    UiKit::AddText(skipLabel.gameObject(), "Skip", 56.0f, Color::White()).raycastTarget = false;
}
