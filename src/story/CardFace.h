#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/object/Component.h"

// The drawn face of a card: its children are the faces the game can draw, each named after its
// face, and the one shown is switched on.
class CardFace : public Component {
public:
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kBerry = "berry";
    static constexpr std::string_view kHeart = "heart";
    static constexpr std::string_view kSkull = "skull";
    static constexpr std::string_view kHourglass = "hourglass";
    static constexpr std::string_view kFlame = "flame";
    static constexpr std::array<std::string_view, 6> kFaces = {kCoin,  kBerry,     kHeart,
                                                               kSkull, kHourglass, kFlame};

    static bool IsFace(std::string_view name);

    // Switches on the child named face and every other child off.
    void Show(std::string_view face);
    // The face on show, or empty before the first Show.
    const std::string& Shown() const { return shown_; }

private:
    std::string shown_;
};
