/*
 * Passes the given scene index straight to the application's scene loader.
 */
#include "frontend/TitleMenu.h"

#include "platform/system/Application.h"

void TitleMenu::EnterScene(int sceneIndex) {
    app().LoadScene(sceneIndex);
}
