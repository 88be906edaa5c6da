#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

class GameObject;

// The chosen character standing on the title screen, put in the place of the one shown whenever
// the gallery chooses another.
class ChosenFigure : public Component {
public:
    // Every character's figure, in the roster's order.
    std::vector<Template> figures;
    Ref<GameObject> shown;

    // Nothing for a place the roster does not have.
    void Show(int index);
};
