#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/game/CameraRig.h"

// What the Lab is built from: a flat grid of cells at height 0, objects by template name on some
// of them (at a height of their own), the player's start cell and the fog. Cells are addressed by x (the
// column, from 0 at the left) and z (the row, from 0 at the near end), which are also their world x and z.
class LabLayout {
public:
    enum class Cell { Ground, Gap, Hole };

    struct Placement {
        std::string templateName;
        int x = 0;
        int z = 0;
        // Above the cell's ground; a Tile placed higher makes a step up.
        float height = 0.0f;
    };

    // rows[z][x]; every row has the same width.
    std::vector<std::vector<Cell>> rows;
    std::vector<Placement> objects;
    int startX = 0;
    int startZ = 0;
    // A fog that does not chase stays where the player last led the camera rig.
    bool fogChases = true;
    // Units per second, as the game's fog creeps.
    float fogSpeed = CameraRig::kCreepSpeed;
    // A story event (by catalogue index) opened as the Lab begins.
    std::optional<int> story;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int Depth() const { return static_cast<int>(rows.size()); }
    bool Contains(int x, int z) const { return x >= 0 && z >= 0 && x < Width() && z < Depth(); }
    Cell At(int x, int z) const { return rows[static_cast<size_t>(z)][static_cast<size_t>(x)]; }
};
