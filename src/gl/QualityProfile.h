#pragma once

// What each graphics quality level (Low, Medium, High) spends on the picture. Particle
// density follows the same level inside the effects themselves.
struct QualityProfile {
    // 0: no shadows.
    int shadowMapSize = 0;
    // Filtered over several taps for a soft edge.
    bool softShadows = false;
    // 0: no anti-aliasing.
    int msaaSamples = 0;

    static QualityProfile ForLevel(int level) {
        switch (level) {
            case 0:
                return {0, false, 0};
            // Multisampling costs a software renderer more than the whole shadow pass.
            case 1:
                return {1024, false, 0};
            default:
                return {2048, true, 4};
        }
    }
};
