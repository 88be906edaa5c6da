/*
 * Places the pointer label on a canvas the caller supplies, with PointerLabel::kUp as its first
 * text.
 */
#include "scenes/prototypes/PointerLabelBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "prototypes/PointerLabel.h"
#include "scenes/ui/UiKit.h"

Text& PointerLabelBuilder::Build(Scene& scene, Transform& canvas) {
    // Centred 110 below the top edge and 120 tall, the label covers 50 to 170 below it.
    RectTransform& label =
        UiKit::Place(scene, "TextInfo", canvas, {0.5f, 1.0f}, {0.0f, -110.0f}, {700.0f, 120.0f});
    return UiKit::AddText(label.gameObject(), PointerLabel::kUp, 72.0f, UiKit::kGold);
}
