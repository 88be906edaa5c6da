/*
 * Compares the root canvas's sides on enable and every update, writing the scale only when x
 * differs from the wanted one.
 */
#include "platform/ui/LandscapeScaler.h"

#include "platform/object/GameObject.h"
#include "platform/ui/Canvas.h"

void LandscapeScaler::Fit() {
    const Canvas* canvas = Canvas::RootOf(transform());
    if (!canvas) return;
    const Vec2 size = canvas->Size();
    const float wanted = size.x > size.y ? scale : 1.0f;
    if (transform().LocalScale().x != wanted) transform().SetLocalScale({wanted, wanted, 1.0f});
}
