#pragma once

class Scene;
class SettingMenu;

// In a --dev run, a row of small buttons at the top of the title screen, one for every registered
// scene besides the title and the game, so the sandbox scenes are a click away. Each button is
// named "ButtonScene" followed by its scene's name. The row is part of the main menu's panel, so it
// fades in and takes presses with the menu's own buttons, under the black cover; the menu's fade
// carries the player there.
class SceneListBuilder {
public:
    static void Build(Scene& scene, SettingMenu& menu, int gameSceneIndex);
};
