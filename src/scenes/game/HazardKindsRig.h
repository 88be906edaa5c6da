#pragma once

class TemplateRegistry;
class TilesGenerator;

// The strip's dangers: the trap feature kinds and the enemy kinds the generator places on new
// rows, each from its first row and with its chance along the danger curve. They come after the
// strip's own kinds, taking the room those leave on each row.
class HazardKindsRig {
public:
    static void Build(TilesGenerator& generator, const TemplateRegistry& templates);

    // First rows of each kind.
    static constexpr int kSpikesFrom = 30;
    static constexpr int kArrowTowersFrom = 80;
    static constexpr int kFlameThrowersFrom = 150;
    static constexpr int kBeetlesFrom = 12;
    static constexpr int kSpittersFrom = 45;
    static constexpr int kBrutesFrom = 120;
};
