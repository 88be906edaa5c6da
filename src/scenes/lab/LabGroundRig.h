#pragma once

class LabLayout;
class Scene;
class TemplateRegistry;

// The Lab's cells at height 0: a ground tile on each ground cell, nothing on a gap, and on a hole
// a tile with its surface hidden under a pit, as the strip makes its holes, so nothing solid is
// left under the cell.
class LabGroundRig {
public:
    static void Build(Scene& scene, const LabLayout& layout, const TemplateRegistry& templates);
};
