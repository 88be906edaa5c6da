/*
 * Switches the streak only when the arrow's flight state differs from the one remembered in
 * shown_.
 */
#include "traps/ArrowTrail.h"

#include "platform/render/MeshRenderer.h"
#include "traps/Arrow.h"

void ArrowTrail::LateUpdate() {
    if (!arrow || !streak) return;
    const bool flying = arrow->IsLaunched();
    if (flying == shown_) return;
    shown_ = flying;
    streak->SetEnabled(flying);
}
