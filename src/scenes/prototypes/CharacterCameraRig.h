#pragma once

class Camera;
class Scene;
class Transform;

// The main camera for the prototypes, riding on the character it watches from behind and above,
// so it follows every move without a follower of its own.
class CharacterCameraRig {
public:
    static Camera& Build(Scene& scene, Transform& character);
};
