#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Color.h"
#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "player/DamageTally.h"

class PlayerSquare;
class RectTransform;
class Text;

// Small numbers that float up from where a blow landed and fade: red for the health the player
// lost, pale gold for damage dealt to an enemy. It sits on a HUD object that spans the canvas and
// makes one text child per number; each number follows its world point through the main camera,
// in real time, so it fades even while the game is frozen. The fog's kill shows no number.
class DamageNumbers : public Component {
public:
    Color hurtColor = Color::FromBytes(255, 86, 76);
    Color hitColor = Color::FromBytes(255, 232, 150);
    float hurtFontSize = 68.0f;
    float hitFontSize = 50.0f;
    // Seconds a number shows, and how far it rises in that time, in world units.
    float lifetime = 0.9f;
    float rise = 0.8f;
    // Above the feet of whoever was struck.
    float height = 1.4f;
    int maxShown = 16;
    // Numbers shown in this run.
    int shown = 0;

    void Start() override;
    void Update() override;

    void Show(const Vec3& world, int amount, const Color& color, float fontSize);
    // A blow to an enemy standing at `at`.
    void ShowHit(const Vec3& at, int amount);
    int LiveCount() const { return static_cast<int>(live_.size()); }

private:
    struct Number {
        Ref<RectTransform> rect;
        Ref<Text> text;
        Vec3 world{0.0f};
        Color color;
        float fontSize = 0.0f;
        float age = 0.0f;
    };

    void OnHurt(int lost, DamageTally::Source source);
    // Places and fades the number; false once it has run its course or lost its object.
    bool Animate(Number& number);
    // The world point on the canvas, from its centre; nothing when it is out of the camera's view.
    std::optional<Vec2> CanvasPoint(const Vec3& world) const;
    // Its own small stream, so the scatter of the numbers never touches the game's draws.
    float NextScatter();

    Ref<PlayerSquare> player_;
    std::vector<Number> live_;
    uint32_t scatter_ = 0x9E3779B9u;
};
