#pragma once

class TemplateRegistry;
class TilesGenerator;

// The strip's dangers: the trap feature kinds and the enemy kinds the generator places on new
// rows, each from its first row and with its chance along the danger curve, as the registry's
// tuning sets them. They come after the strip's own kinds, taking the room those leave on each row.
class HazardKindsRig {
public:
    static void Build(TilesGenerator& generator, const TemplateRegistry& templates);
};
