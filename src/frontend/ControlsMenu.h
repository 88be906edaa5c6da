#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/input/InputAction.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyCode.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Input;
class Text;

// The Controls panel: shows each action with its key, takes the next key pressed after a row is
// chosen as that action's new key, refuses a key another action already works with a message
// naming that action, and resets every key to its default. The keys are stored at once and the
// game uses them at once.
class ControlsMenu : public Component {
public:
    // Each action's key, shown on its row.
    std::array<Ref<Text>, KeyBindings::kActions> keyTexts;
    // What just happened: the key asked for, taken or refused.
    Ref<Text> message;

    // Bound to the rows, each with its action's number.
    void BeginRebind(int action);
    // Bound to the "Reset" button.
    void ResetKeys();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool Waiting() const { return waitingFor_.has_value(); }

    static std::string ActionName(InputAction action);
    static std::string KeyName(KeyCode key);

private:
    void Take(KeyCode key);
    void StopWaiting();
    void ShowKeys();
    void Say(const std::string& text);
    static std::optional<KeyCode> KeyPressed(const Input& input);

    std::optional<InputAction> waitingFor_;
    // The press that chose the row (Enter or Space among them) is not the key asked for.
    bool choosingFrame_ = false;
};
