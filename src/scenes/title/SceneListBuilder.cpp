/*
 * Gives developer runs a row of buttons on the main menu for jumping to the remaining registered
 * scenes. Build collects the scenes worth listing first, so no empty row is made when there are
 * none, then binds each button to the menu's EnterScene with that scene's build index.
 */
#include "scenes/title/SceneListBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "frontend/SettingMenu.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiKit.h"

namespace {

// Above the game's name, clear of the notices at the foot of the screen.
constexpr Vec2 kTopCentre{0.5f, 1.0f};
constexpr Vec2 kButtonSize{230.0f, 90.0f};

}  // namespace

void SceneListBuilder::Build(Scene& scene, SettingMenu& menu, int gameSceneIndex) {
    Application& app = scene.app();
    PanelGroup* mainPanel = menu.mainMenuPanel.Get();
    if (!app.developerTools || !mainPanel) return;
    std::vector<std::pair<int, std::string>> others;
    for (const auto& [index, name] : app.SceneNames()) {
        // The index is kept beside the name because skipping scenes makes a button's place in the
        // row differ from its build index: with 0 and 1 left out, the first button carries 2.
        if (index != scene.buildIndex() && index != gameSceneIndex) others.emplace_back(index, name);
    }
    if (others.empty()) return;

    RectTransform& row = UiKit::Place(scene, "SceneList", mainPanel->transform(), kTopCentre, {0.0f, -85.0f},
                                      {1040.0f, 100.0f});
    LayoutGroup& layout = row.gameObject().AddComponent<LayoutGroup>();
    layout.direction = LayoutGroup::Direction::Horizontal;
    layout.spacing = 20.0f;
    layout.childAlignmentX = HorizontalAlignment::Center;
    layout.childAlignmentY = VerticalAlignment::Middle;
    for (const auto& [index, name] : others) {
        Button& button = UiKit::AddButton(scene, "ButtonScene" + name, row.transform(), {0.0f, 0.0f},
                                          kButtonSize, name, UiKit::kButtonFace, Color::White(), 40.0f);
        button.Bind(menu, &SettingMenu::EnterScene, index);
    }
}
