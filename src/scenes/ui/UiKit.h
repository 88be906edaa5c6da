#pragma once

#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/ui/Image.h"

class Button;
class GameObject;
class RectTransform;
class Scene;
class Text;
class Transform;

// The pieces the game's screens are built from, so every screen's texts and buttons look alike.
class UiKit {
public:
    // The shared palette: gold for highlights and primary buttons, ink for panels and labels on gold.
    static constexpr Color kGold = Color::FromBytes(255, 206, 84);
    static constexpr Color kInk = Color::FromBytes(16, 18, 28);
    // Secondary buttons, and the red of health and of the end of a run.
    static constexpr Color kButtonFace = Color::FromBytes(58, 66, 92);
    static constexpr Color kHeart = Color::FromBytes(226, 64, 74);
    // Food, drawn as it lies on the ground: the red of the berries beside the woven ketupat.
    static constexpr Color kBerry = Color::FromBytes(214, 38, 70);

    // A UI object pinned at anchor, offset by position, of the given size.
    static RectTransform& Place(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                                Vec2 position, Vec2 size);
    // Bold text.
    static Text& AddText(GameObject& object, const std::string& content, float fontSize,
                         Color color = Color::White());
    static Image& AddImage(GameObject& object, Color color, std::string_view sprite = Image::kSolid);
    // The carried food's icon filling icon's rectangle: a woven ketupat with two red berries at
    // its foot. None of it takes the pointer.
    static void AddFoodIcon(Scene& scene, RectTransform& icon);
    // Makes object a button; every button punches in and clicks audibly.
    static Button& MakeButton(GameObject& object);
    struct LabelledButton {
        Button& button;
        Text& label;
    };
    // A rounded button with a centred label, the label's object named after the button's with
    // "Label" added.
    static LabelledButton AddLabelledButton(Scene& scene, const std::string& name, Transform& parent,
                                            Vec2 position, Vec2 size, const std::string& label, Color face,
                                            Color labelColor, float labelSize = 56.0f);
    // The same, for a button whose label never changes.
    static Button& AddButton(Scene& scene, const std::string& name, Transform& parent, Vec2 position,
                             Vec2 size, const std::string& label, Color face, Color labelColor,
                             float labelSize = 56.0f);
};
