/*
 * Holds the small factories that the screens share. Place makes a positioned object, AddText and
 * AddImage put one graphic on it, and the button helpers combine these into a working button. They
 * return references to what they made, so a caller can adjust a default afterwards, such as bold
 * text or whether an image takes the pointer.
 */
#include "scenes/ui/UiKit.h"

#include "frontend/ButtonOutlineFX.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// Both anchors are the same point, so the size stays fixed when the parent's changes, and
// sizeDelta is the size itself. Anchor {0.5, 0} with position {0, 300} means 300 above the middle
// of the parent's bottom edge.
RectTransform& UiKit::Place(Scene& scene, const std::string& name, Transform& parent, Vec2 anchor,
                            Vec2 position, Vec2 size) {
    RectTransform& rect = RectTransform::Create(scene, name, &parent);
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Text& UiKit::AddText(GameObject& object, const std::string& content, float fontSize, Color color) {
    Text& text = object.AddComponent<Text>();
    text.text = content;
    text.fontSize = fontSize;
    text.bold = true;
    text.color = color;
    return text;
}

Image& UiKit::AddImage(GameObject& object, Color color, std::string_view sprite) {
    Image& image = object.AddComponent<Image>();
    image.color = color;
    // Copied into a string, so the caller's view need not outlive the call.
    image.sprite = std::string(sprite);
    return image;
}

void UiKit::AddFoodIcon(Scene& scene, RectTransform& icon) {
    AddImage(icon.gameObject(), Color::White(), Image::kKetupat).raycastTarget = false;
    // Berries and their shine, in fractions of the icon's size from its centre.
    struct Berry {
        Vec2 at;
        float size;
    };
    constexpr Berry kBerries[] = {{{0.3f, -0.3f}, 0.4f}, {{0.02f, -0.4f}, 0.36f}};
    // This is the icon's true size only while its anchors share one point, as Place leaves them.
    // For a 70 by 70 icon the first berry is 28 wide and centred at 21, -21, touching the right
    // and bottom edges.
    const Vec2 size = icon.sizeDelta;
    for (const Berry& berry : kBerries) {
        RectTransform& fruit =
            Place(scene, "FoodIconBerry", icon.transform(), {0.5f, 0.5f}, berry.at * size, berry.size * size);
        AddImage(fruit.gameObject(), kBerry, Image::kCircle).raycastTarget = false;
        // Sized from the berry, not the icon: on that berry of 28 it is 8.4 wide, up and to the
        // left of the middle.
        RectTransform& shine = Place(scene, "FoodIconShine", fruit.transform(), {0.5f, 0.5f},
                                     Vec2{-0.18f, 0.18f} * fruit.sizeDelta, 0.3f * fruit.sizeDelta);
        AddImage(shine.gameObject(), Color::White().WithAlpha(0.6f), Image::kCircle).raycastTarget = false;
    }
}

// Adds no picture, so the caller gives the object its Image. Call it once for an object, since
// each call adds another Button.
Button& UiKit::MakeButton(GameObject& object) {
    Button& button = object.AddComponent<Button>();
    ButtonOutlineFX& fx = object.AddComponent<ButtonOutlineFX>();
    button.Bind(fx, &ButtonOutlineFX::PlayAudio);
    return button;
}

UiKit::LabelledButton UiKit::AddLabelledButton(Scene& scene, const std::string& name, Transform& parent,
                                               Vec2 position, Vec2 size, const std::string& label, Color face,
                                               Color labelColor, float labelSize) {
    // The anchor is fixed at the parent's centre, so position counts from there.
    RectTransform& rect = Place(scene, name, parent, {0.5f, 0.5f}, position, size);
    AddImage(rect.gameObject(), face, Image::kRounded);
    Button& button = MakeButton(rect.gameObject());
    RectTransform& text = RectTransform::Create(scene, name + "Label", &rect.transform());
    text.StretchToParent();
    return {button, AddText(text.gameObject(), label, labelSize, labelColor)};
}

Button& UiKit::AddButton(Scene& scene, const std::string& name, Transform& parent, Vec2 position, Vec2 size,
                         const std::string& label, Color face, Color labelColor, float labelSize) {
    return AddLabelledButton(scene, name, parent, position, size, label, face, labelColor, labelSize).button;
}
