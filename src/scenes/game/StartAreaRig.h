#pragma once

class CamFollow;
class PlayerSquare;
class Scene;
class StartingArea;

// The paved camp the player sets out from, named "StartingModule" so the player finds it and
// clears it away later. Build it after the strip, so it can join the strip's first row, and
// after the player and the camera rig, which it puts on its middle.
class StartAreaRig {
public:
    static StartingArea& Build(Scene& scene, PlayerSquare& player, CamFollow& cameraRig);
};
