#pragma once

class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;

// The panel that tells how the run ended and offers to play again or go to the main menu. It
// starts switched off and fully transparent: the death figure's sequence fades it in, and the
// player's builder binds its buttons to that figure.
class GameOverPanelBuilder {
public:
    struct Panel {
        GameObject* panel = nullptr;
        Text* title = nullptr;
        Text* description = nullptr;
        // What ended the run, and where.
        Text* cause = nullptr;
        Text* playAgainLabel = nullptr;
        Text* mainMenuLabel = nullptr;
        Image* playAgainImage = nullptr;
        Image* mainMenuImage = nullptr;
        Button* playAgain = nullptr;
        Button* mainMenu = nullptr;
    };

    static Panel Build(Scene& scene, Transform& canvas);
};
