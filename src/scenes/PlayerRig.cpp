/*
 * Builds the player together with what its components point at. The HUD comes first because its
 * texts and game-over panel are wired into the player and into a hidden death figure. The model
 * and that figure hang under the player object and so travel with it. The camera rig follows, and
 * the starting area comes last because it needs both the player and the rig.
 */
#include "scenes/PlayerRig.h"

#include <string>

#include "core/Tags.h"
#include "enemies/EnemyManager.h"
#include "frontend/PlayerDeath.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "scenes/AudioRig.h"
#include "scenes/CameraRig.h"
#include "scenes/HudBuilder.h"
#include "scenes/PlayerTemplates.h"
#include "world/StartingArea.h"

namespace {

// The game-over panel's buttons carry the names of the scenes they lead to.
constexpr const char* kPlayAgain = "";
constexpr const char* kMainMenuScene = "MainMenu";

GameObject& BuildPlayerObject(Scene& scene) {
    GameObject& player = scene.CreateObject("Player");
    player.tag = Tags::kPlayer;
    BoxCollider& body = player.AddComponent<BoxCollider>();
    // A centre at 0.5 with a height of 0.9 makes the box span 0.05 to 0.95, so it stays just clear
    // of the player's own ground level.
    body.center = {0.0f, 0.5f, 0.0f};
    body.size = {0.5f, 0.9f, 0.5f};
    // Moved by its hops only; the body lets the player feel fire and other trigger volumes.
    Rigidbody& rigidbody = player.AddComponent<Rigidbody>();
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    player.AddComponent<EnemyManager>();
    return player;
}

GameObject& BuildDeathFigure(Scene& scene, Transform& player, const HudBuilder::Hud& hud) {
    GameObject& figure = PlayerTemplates::DeathFigure(scene);
    figure.transform().SetParent(&player, false);
    // The pointer is used unchecked: the figure from PlayerTemplates must already carry a
    // PlayerDeath, as nothing here adds one.
    PlayerDeath& death = *figure.GetComponent<PlayerDeath>();
    death.expForce = PlayerRig::kDeathBlast;
    const HudBuilder::GameOver& panel = hud.gameOver;
    death.panelGameOver = panel.panel;
    death.textGameOver = panel.title;
    death.textDescription = panel.description;
    death.textPlayAgain = panel.playAgainLabel;
    death.textMainMenu = panel.mainMenuLabel;
    death.textSteps = hud.distance;
    death.textGold = hud.gold;
    death.imageMainMenu = panel.mainMenuImage;
    death.imagePlayAgain = panel.playAgainImage;
    // Both buttons call the same method on the same component, and only the bound string tells it
    // which was pressed.
    panel.playAgain->Bind(death, &PlayerDeath::ButtonSelected, std::string(kPlayAgain));
    panel.mainMenu->Bind(death, &PlayerDeath::ButtonSelected, std::string(kMainMenuScene));
    // The figure stays hidden until something switches it on; PlayerSquare gets the pointer to it
    // below.
    figure.SetActive(false);
    return figure;
}

}  // namespace

PlayerSquare& PlayerRig::Build(Scene& scene, const std::shared_ptr<const SoundBank>& sounds) {
    AudioRig::Build(scene, sounds, "musicGame");
    const HudBuilder::Hud hud = HudBuilder::Build(scene);

    GameObject& player = BuildPlayerObject(scene);
    GameObject& model = PlayerTemplates::Model(scene);
    model.transform().SetParent(&player.transform(), false);
    // The collider, the body and the EnemyManager are already on the object when PlayerSquare
    // joins them.
    PlayerSquare& square = player.AddComponent<PlayerSquare>();
    square.playerModel = &model;
    square.health = kStartingHealth;
    square.hitFX = PlayerTemplates::HitFX();
    square.textGold = hud.gold;
    square.playerDeath = &BuildDeathFigure(scene, player.transform(), hud);

    CamFollow& rig = CameraRig::Build(scene);
    StartingArea& start = scene.CreateObject("StartingModule").AddComponent<StartingArea>();
    start.player = &player;
    start.cameraRig = &rig.gameObject();
    return square;
}
