#include "prototypes/PSq.h"

#include "platform/input/Input.h"
#include "prototypes/PointerLabel.h"

void PSq::Update() {
    if (input().GetButtonDown("Fire1")) PointerLabel::Show(textInfo.Get(), PointerLabel::kDown);
    if (input().GetButtonUp("Fire1")) PointerLabel::Show(textInfo.Get(), PointerLabel::kUp);
}
