#pragma once

#include <string_view>

class Scene;
class Transform;

// Draws the card faces and the card back from the UI's simple shapes, so no image file is needed.
class CardFaceArt {
public:
    // Under parent, a "Face" object with a CardFace and one child per face the game draws,
    // each named after its face; all but the first start switched off.
    static void AddFaces(Scene& scene, Transform& parent);
    // The card back that covers the face: the card's last child.
    static void AddBack(Scene& scene, Transform& card);

    static constexpr float kCardWidth = 220.0f;
    static constexpr float kCardHeight = 320.0f;
};
