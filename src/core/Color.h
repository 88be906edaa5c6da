#pragma once

// Red, green, blue and alpha, each 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

// Channel by channel, for blends and changes of colour; the results may leave 0 to 1.
constexpr Color operator+(const Color& left, const Color& right) {
    return {left.r + right.r, left.g + right.g, left.b + right.b, left.a + right.a};
}
constexpr Color operator-(const Color& left, const Color& right) {
    return {left.r - right.r, left.g - right.g, left.b - right.b, left.a - right.a};
}
constexpr Color operator*(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

// Exact at both ends: t = 0 gives from and t = 1 gives to, to the last bit.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return from * (1.0f - t) + to * t;
}
