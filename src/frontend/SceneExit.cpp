/*
 * Leaves for the main menu on Esc or a direct call, restoring the time scale first.
 */
#include "frontend/SceneExit.h"

#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"

void SceneExit::DoMainMenu() {
    time().SetTimeScale(1.0f);
    app().LoadScene(kMainMenuBuildIndex);
}

void SceneExit::Update() {
    if (input().GetKeyDown(KeyCode::Escape)) DoMainMenu();
}
