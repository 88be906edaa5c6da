#pragma once

class ChosenFigure;
class Scene;
class SettingMenu;

// The main menu's canvas: the game's name over the banked gold, the records of past runs and the
// Daily, Play, Settings and Quit buttons, the Characters button in the top corner (the title's
// figure, when given, shows the chosen character), the settings panel and the gallery of characters
// they open, and a black screen over all of it for the fades, all run by the SettingMenu on the
// canvas. Every control is named so scripts can press it.
class MainMenuBuilder {
public:
    static SettingMenu& Build(Scene& scene, int gameSceneIndex, ChosenFigure* figure = nullptr);

    static constexpr const char* kMainMenuPanel = "PanelMainMenu";
    static constexpr const char* kBlackScreen = "BlackScreen";
    static constexpr const char* kPlayButton = "ButtonPlay";
    static constexpr const char* kDailyButton = "ButtonDaily";
};
