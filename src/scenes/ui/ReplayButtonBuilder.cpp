/*
 * Places a holder with a button and a message line and connects both to a ReplayButton component
 * on the holder. The button starts switched off and the message starts empty.
 */
#include "scenes/ui/ReplayButtonBuilder.h"

#include "frontend/ReplayButton.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/UiKit.h"

void ReplayButtonBuilder::Build(Scene& scene, Transform& parent, Vec2 position, Vec2 buttonSize) {
    RectTransform& holder =
        UiKit::Place(scene, "ReplayButton", parent, {0.5f, 0.5f}, position, {1000.0f, 200.0f});
    // The component sits on the holder, and the message is the button's sibling, so neither goes
    // off when the button's object is switched off.
    ReplayButton& replay = holder.gameObject().AddComponent<ReplayButton>();
    Button& watch = UiKit::AddButton(scene, kWatchButton, holder.transform(), {0.0f, 20.0f}, buttonSize,
                                     "Watch replay", UiKit::kButtonFace, Color::White(), 44.0f);
    watch.Bind(replay, &ReplayButton::WatchReplay);
    RectTransform& line =
        UiKit::Place(scene, kMessage, holder.transform(), {0.5f, 0.5f}, {0.0f, -80.0f}, {1000.0f, 70.0f});
    Text& message = UiKit::AddText(line.gameObject(), "", 40.0f, UiKit::kGold);
    message.shadow = true;
    replay.button = &watch.gameObject();
    replay.message = &message;
    // This switches off the button's object alone; the component keeps a pointer to it for turning
    // it on later.
    watch.gameObject().SetActive(false);
}
