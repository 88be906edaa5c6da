#pragma once

#include <utility>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

// A control that runs its listeners when pressed and released over it while interactable.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Binds a component's operation, with or without one constant argument, e.g.
    // button.Bind(handler, &TileEventUIHandler::CLICKONCHOICE, 2).
    template <typename... BindArgs>
    void Bind(BindArgs&&... args) {
        onClick.Bind(std::forward<BindArgs>(args)...);
    }

    // What a click does: the listeners run when the button is interactable.
    void Click();
    void OnPointerUp(const Vec2& screenPoint, bool releasedOverThis) override;
    void OnSubmit() override { Click(); }
};
