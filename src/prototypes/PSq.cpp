/*
 * Writes the pointer label on press and on release; if both fall in one frame, release wins.
 */
#include "prototypes/PSq.h"

#include "platform/input/Input.h"
#include "prototypes/PointerLabel.h"

void PSq::Update() {
    if (input().GetButtonDown(Input::kFire1)) PointerLabel::Show(textInfo.Get(), PointerLabel::kDown);
    if (input().GetButtonUp(Input::kFire1)) PointerLabel::Show(textInfo.Get(), PointerLabel::kUp);
}
