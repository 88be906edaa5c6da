/*
 * Swaps the displayed figure for another template, handing the old figure's position and rotation
 * on to the new one.
 */
#include "frontend/ChosenFigure.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"

void ChosenFigure::Show(int index) {
    if (index < 0 || index >= static_cast<int>(figures.size())) return;
    Vec3 position = transform().Position();
    Quat rotation = transform().Rotation();
    // The first figure takes this component's own pose; a later one takes the pose of the figure
    // it replaces, read before that figure is destroyed.
    if (shown) {
        position = shown->transform().Position();
        rotation = shown->transform().Rotation();
        scene().Destroy(*shown);
    }
    shown = &scene().Instantiate(figures[static_cast<size_t>(index)], position, rotation);
}
