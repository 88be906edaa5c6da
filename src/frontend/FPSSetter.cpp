/*
 * Sets the application's target frame rate as the component awakes.
 */
#include "frontend/FPSSetter.h"

#include "platform/system/Application.h"

void FPSSetter::Awake() {
    app().targetFrameRate = kFrameRate;
}
