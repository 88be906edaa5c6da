#pragma once

class Scene;
class TemplateRegistry;

// The Prototypes scene's ground: a strip of hexagonal cells rising ahead of the origin like a
// stair, each cell as high as the fewest three-key steps that reach it rise.
class HexStripRig {
public:
    static void Build(Scene& scene, const TemplateRegistry& templates);

    static constexpr int kColumns = 3;  // on either side of column 0
    static constexpr int kRows = 14;
};
