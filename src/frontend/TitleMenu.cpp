#include "frontend/TitleMenu.h"

#include "platform/Application.h"

void TitleMenu::EnterScene(int sceneIndex) {
    app().LoadScene(sceneIndex);
}
