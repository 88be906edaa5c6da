#pragma once

class Scene;
class TemplateRegistry;

// The Hex scene's ground: a field of hexagonal cells around the origin with a few cells missing
// and a few boulders, so a move can find no ground to land on.
class HexFieldRig {
public:
    static void Build(Scene& scene, const TemplateRegistry& templates);

    static constexpr int kColumns = 5;  // on either side of column 0
    static constexpr int kRowsBehind = 3;
    static constexpr int kRowsAhead = 12;
};
