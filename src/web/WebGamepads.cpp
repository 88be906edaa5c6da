/*
 * Turns gamepad snapshots into press and release events by comparing each with the pad's previous
 * one. Take must see the samples in order, as the stored last sample is what tells a change from a
 * held button. Disconnect undoes what that sample still holds and forgets the pad.
 */
#include "web/WebGamepads.h"

#include <optional>

#include "platform/input/Input.h"

namespace {

std::optional<PadButton> PadButtonAt(int index) {
    switch (index) {
        case 0:
            return PadButton::South;
        case 1:
            return PadButton::East;
        case 2:
            return PadButton::West;
        case 3:
            return PadButton::North;
        case 8:
            return PadButton::Back;
        case 9:
            return PadButton::Start;
        case 12:
            return PadButton::Up;
        case 13:
            return PadButton::Down;
        case 14:
            return PadButton::Left;
        case 15:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WebGamepads::Take(int pad, const Sample& sample, Input& input) {
    // A pad seen for the first time starts with no button pressed, so one already held counts as a
    // press.
    Pad& known = pads_[pad];
    for (int i = 0; i < kButtons; ++i) {
        const auto index = static_cast<size_t>(i);
        if (sample.pressed[index] == known.last.pressed[index]) continue;
        const std::optional<PadButton> button = PadButtonAt(i);
        if (!button) continue;
        if (sample.pressed[index]) {
            input.PressPadButton(*button);
        } else {
            input.ReleasePadButton(*button);
        }
    }
    // The browser's y grows downward; the sign is turned so that up is positive.
    known.stick.Feed(sample.stickX, -sample.stickY, input);
    known.last = sample;
}

void WebGamepads::Disconnect(int pad, Input& input) {
    auto found = pads_.find(pad);
    // An unknown pad is ignored, so repeated calls for the same one do no harm.
    if (found == pads_.end()) return;
    found->second.stick.Release(input);
    for (int i = 0; i < kButtons; ++i) {
        const std::optional<PadButton> button = PadButtonAt(i);
        if (button && found->second.last.pressed[static_cast<size_t>(i)]) input.ReleasePadButton(*button);
    }
    pads_.erase(found);
}
