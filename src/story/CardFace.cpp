/*
 * Switches a card's child objects so that the one bearing a given name shows, and checks names
 * against the drawable faces.
 */
#include "story/CardFace.h"

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

bool CardFace::IsFace(std::string_view name) {
    for (std::string_view face : kFaces) {
        if (face == name) return true;
    }
    return false;
}

void CardFace::Show(std::string_view face) {
    // Cleared first, so a name that matches no child leaves Shown() empty and every child off.
    shown_.clear();
    for (Transform* child : transform().Children()) {
        GameObject& art = child->gameObject();
        const bool match = art.name == face;
        if (match) shown_ = art.name;
        art.SetActive(match);
    }
}
