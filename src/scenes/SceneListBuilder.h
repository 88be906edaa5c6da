#pragma once

class Scene;
class SettingMenu;

// In a development run, a row of small buttons at the top of the title screen, one for every
// registered scene besides the title and the game, so the other ways to play are a click away.
// Each button is named "ButtonScene" followed by its scene's name. Its own canvas, so it sits
// beside whatever the title screen shows; the main menu's fade carries the player there.
class SceneListBuilder {
public:
    static void Build(Scene& scene, SettingMenu& menu, int gameSceneIndex);
};
