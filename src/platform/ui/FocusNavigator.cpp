/*
 * Moves a keyboard and pad focus among the controls of the newest usable group. Each Process call
 * picks the group, lets Follow settle focused_ on one of its controls, and then carries out at
 * most one request as a submit or a move. shown_ records whether the focus is visible to the
 * player, and movedInGroup_ whether the player has already moved within the current group.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace {

Vec2 CentreOf(const Selectable& control) {
    const RectTransform* rect = control.gameObject().GetComponent<RectTransform>();
    return rect ? rect->LaidOutScreenRect().Center() : Vec2(0.0f);
}

bool Either(const Input& input, KeyCode key, PadButton button) {
    return input.GetKeyDown(key) || input.GetPadButtonDown(button);
}

}  // namespace

FocusNavigator::Request FocusNavigator::Read(const Input& input) {
    // The first match wins, so Tab goes before an arrow pressed in the same frame.
    if (input.GetKeyDown(KeyCode::Tab))
        return input.GetKey(KeyCode::Shift) ? Request::Previous : Request::Next;
    if (Either(input, KeyCode::UpArrow, PadButton::Up)) return Request::Up;
    if (Either(input, KeyCode::DownArrow, PadButton::Down)) return Request::Down;
    if (Either(input, KeyCode::LeftArrow, PadButton::Left)) return Request::Left;
    if (Either(input, KeyCode::RightArrow, PadButton::Right)) return Request::Right;
    if (input.GetKeyDown(KeyCode::Return) || Either(input, KeyCode::Space, PadButton::South))
        return Request::Submit;
    return Request::None;
}

void FocusNavigator::Process(Input& input) {
    // The next move after this only brings the focus back into view.
    if (input.RawFireDown()) shown_ = false;
    std::vector<Selectable*> controls;
    FocusGroup* group = TopGroup(controls);
    if (!group) {
        group_ = nullptr;
        focused_ = nullptr;
        return;
    }
    // From here on focused_ is one of controls, which is not empty, so the code below uses it
    // without a null check.
    Follow(*group, controls);
    // While held_ is set the focus still follows the groups, but requests are dropped.
    const Request request = held_ ? Request::None : Read(input);
    if (request == Request::None) return;
    if (request == Request::Submit) {
        // A player pressing with keys or a pad will look for the focus next.
        shown_ = true;
        focused_->OnSubmit();
        return;
    }
    // The first move of a player who was pointing only shows where the focus is.
    if (!shown_) {
        shown_ = true;
        return;
    }
    Move(request, controls);
}

FocusGroup* FocusNavigator::TopGroup(std::vector<Selectable*>& controls) const {
    // Walks from the group added last to the first, passing over those with no control to offer.
    // When no group is found, controls is left empty.
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group) {
        controls = (*group)->Controls();
        if (!controls.empty()) return *group;
    }
    return nullptr;
}

// A group just come up starts at its first control; a focused control that stopped taking
// presses hands the focus back to it.
void FocusNavigator::Follow(FocusGroup& group, const std::vector<Selectable*>& controls) {
    Selectable* focused = focused_.Get();
    const bool sameGroup = group_.Get() == &group;
    if (!sameGroup) movedInGroup_ = false;
    group_ = &group;
    Selectable* first = group.firstSelected.Get();
    const auto offered = [&controls](const Selectable* control) {
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    };
    // The focus stays if the player has moved it, if it is on the first control already, or if
    // that control is not offered. Otherwise, a firstSelected that becomes interactable late still
    // takes over from the control that stood in for it.
    if (sameGroup && offered(focused) && (movedInGroup_ || focused == first || !offered(first))) return;
    focused_ = offered(first) ? first : controls.front();
}

void FocusNavigator::Move(Request request, const std::vector<Selectable*>& controls) {
    // Set even when the control uses the step itself, so that Follow does not pull the focus away
    // afterwards.
    movedInGroup_ = true;
    Selectable& from = *focused_.Get();
    // A control that handles the step, as a Dropdown does with its options, keeps the focus;
    // otherwise the press looks for a neighbour.
    if (request == Request::Left && from.OnStep(-1)) return;
    if (request == Request::Right && from.OnStep(1)) return;
    const auto at = std::find(controls.begin(), controls.end(), &from) - controls.begin();
    const auto count = static_cast<std::ptrdiff_t>(controls.size());
    Selectable* to = nullptr;
    switch (request) {
        case Request::Next:
            to = controls[static_cast<size_t>((at + 1) % count)];
            break;
        case Request::Previous:
            // Adding count avoids a negative remainder: with 4 controls, index 0 goes to 3 % 4 =
            // 3.
            to = controls[static_cast<size_t>((at + count - 1) % count)];
            break;
        case Request::Up:
            to = Nearest(from, {0.0f, 1.0f}, controls);
            break;
        case Request::Down:
            to = Nearest(from, {0.0f, -1.0f}, controls);
            break;
        case Request::Left:
            to = Nearest(from, {-1.0f, 0.0f}, controls);
            break;
        case Request::Right:
            to = Nearest(from, {1.0f, 0.0f}, controls);
            break;
        default:
            break;
    }
    // With nothing in that direction the focus stays where it is.
    if (to) focused_ = to;
}

// The closest control ahead in that direction, a control off to the side counting as further away.
Selectable* FocusNavigator::Nearest(const Selectable& from, Vec2 direction,
                                    const std::vector<Selectable*>& controls) {
    constexpr float kSidewaysWeight = 2.0f;
    const Vec2 origin = CentreOf(from);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* control : controls) {
        if (control == &from) continue;
        const Vec2 offset = CentreOf(*control) - origin;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        // Leaves out controls behind or level with the origin; the half pixel keeps tiny height
        // differences in a row from counting as ahead.
        if (ahead <= 0.5f) continue;
        const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
        // A control 100 ahead and 30 aside scores 160 and loses to one 150 straight ahead.
        const float score = ahead + kSidewaysWeight * sideways;
        // On equal scores the control earlier in reading order stays.
        if (!best || score < bestScore) {
            best = control;
            bestScore = score;
        }
    }
    return best;
}

void FocusNavigator::AddGroup(FocusGroup& group) {
    // Keeps each group in the list once and moves one that comes up again to the end, where
    // TopGroup looks first.
    RemoveGroup(group);
    groups_.push_back(&group);
}

void FocusNavigator::RemoveGroup(FocusGroup& group) {
    // groups_ holds plain pointers, so a group has to leave before it is destroyed; FocusGroup
    // does so in OnDisable.
    std::erase(groups_, &group);
}
