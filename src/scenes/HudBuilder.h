#pragma once

class Button;
class GameObject;
class Image;
class Pause;
class Scene;
class Text;

// The game scene's screen: health, distance and gold at the top, the pause button with its
// panel, and the game-over panel, which starts switched off and fully transparent.
class HudBuilder {
public:
    struct GameOver {
        GameObject* panel = nullptr;
        Text* title = nullptr;
        Text* description = nullptr;
        Text* playAgainLabel = nullptr;
        Text* mainMenuLabel = nullptr;
        Image* playAgainImage = nullptr;
        Image* mainMenuImage = nullptr;
        Button* playAgain = nullptr;
        Button* mainMenu = nullptr;
    };
    struct Hud {
        Text* health = nullptr;
        Text* distance = nullptr;
        Text* gold = nullptr;
        Pause* pause = nullptr;
        GameOver gameOver;
    };

    static Hud Build(Scene& scene);
};
