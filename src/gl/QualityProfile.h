#pragma once

#include <algorithm>
#include <cmath>

// What each graphics quality level (Low, Medium, High) spends on the picture. Particle
// density follows the same level inside the effects themselves.
struct QualityProfile {
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // 0: no shadows. The map follows the level's picture size: Medium's 768 texels meet its
    // 720-pixel picture as 1,024 met the full-size one, and High keeps twice Medium's.
    int shadowMapSize = 0;
    // Filtered over several taps for a soft edge.
    bool softShadows = false;
    // The 3D picture's longer side is drawn at no more pixels than this and then stretched to
    // the window; 0 draws it at the window's own size. The UI is always drawn at full size.
    int sceneLongSideCap = 0;
    // A pass over the finished 3D picture that softens stair-stepped edges.
    bool smoothEdges = false;
    // The shadows of things that move are drawn again every this many frames; the map itself
    // is kept while nothing in it moves.
    int shadowRefreshFrames = 1;

    static QualityProfile ForLevel(int level) {
        switch (level) {
            case 0:
                return {0, false, 640, false, 1};
            // Fragment shading is nearly all of a software renderer's frame, so the cap is
            // where the lower levels save. The world is flat-faced boxes, so Medium's picture at
            // three quarters of a phone's height, stretched, looks as the full-size one.
            case 1:
                return {768, false, 720, false, 2};
            // High pays for soft shadows and smoothed edges at Medium's former size, which is a
            // phone window's own.
            default:
                return {1536, true, 960, true, 2};
        }
    }

    // The size the 3D picture is drawn at in a window of this size: the window's own, or the
    // window's shape scaled down until its longer side meets the cap. Never below one pixel.
    Size SceneSize(int windowWidth, int windowHeight) const {
        const int width = std::max(windowWidth, 1);
        const int height = std::max(windowHeight, 1);
        const int longer = std::max(width, height);
        if (sceneLongSideCap <= 0 || longer <= sceneLongSideCap) return {width, height};
        const double scale = static_cast<double>(sceneLongSideCap) / longer;
        const auto scaled = [scale](int side) {
            return std::max(1, static_cast<int>(std::lround(side * scale)));
        };
        return {scaled(width), scaled(height)};
    }
};
