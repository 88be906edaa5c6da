#pragma once

class Scene;
class TitleMenu;

// The title screen's canvas: the game's name, its motto, and a play button into the game scene.
class TitleMenuBuilder {
public:
    static TitleMenu& Build(Scene& scene, int gameSceneIndex);
};
