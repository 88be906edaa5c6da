#pragma once

#include "platform/object/Component.h"

class GameObject;

// Groups a UI object and everything below it: the alpha (0 to 1) fades them all, interactable
// off makes none of their buttons react, blocksRaycasts off lets the pointer pass through them.
// Groups nest: alphas multiply and the flags must hold in every group up the chain. A disabled
// group component has no effect.
class PanelGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Over the object and every object above it.
    static float ChainAlpha(const GameObject& object);
    static bool ChainInteractable(const GameObject& object);
    static bool ChainBlocksRaycasts(const GameObject& object);
};
