/*
 * Assembles the player: a tagged object with its collider and kinematic body, the chosen
 * character's model as a child, the square component that runs it, and a death figure kept
 * inactive. The square and the death figure are given references to each other and share the
 * distance and gold texts of the HUD. The game-over buttons are bound to the death figure, and the
 * hop marks are made last because they need the finished square.
 */
#include "scenes/game/PlayerRig.h"

#include <string>

#include "core/Tags.h"
#include "enemies/EnemyManager.h"
#include "frontend/Character.h"
#include "frontend/StoreKeys.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/HopMarks.h"
#include "player/PlayerDeath.h"
#include "player/PlayerSquare.h"
#include "scenes/Tuning.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/TemplateRegistry.h"
#include "scenes/title/TitleScene.h"

namespace {

// The game-over panel's buttons carry the names of the scenes they lead to; none is this one.
constexpr const char* kPlayAgain = "";

GameObject& BuildPlayerObject(Scene& scene) {
    GameObject& player = scene.CreateObject("Player");
    player.tag = Tags::kPlayer;
    BoxCollider& body = player.AddComponent<BoxCollider>();
    // Centred at 0.5 with a height of 0.9, the box spans 0.05 to 0.95, so it stays just clear of
    // the ground the player stands on.
    body.center = {0.0f, 0.5f, 0.0f};
    body.size = {0.5f, 0.9f, 0.5f};
    // Moved by its hops only; the body lets the player feel fire and other trigger volumes.
    Rigidbody& rigidbody = player.AddComponent<Rigidbody>();
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    player.AddComponent<EnemyManager>();
    return player;
}

// Needs the square component to exist already, since the figure keeps a reference to it. The
// figure is a child of the player, so it is at the player's place whenever it is switched on.
GameObject& BuildDeathFigure(Scene& scene, const Template& source, PlayerSquare& player,
                             const HudBuilder::Hud& hud, const GameOverPanelBuilder::Panel& panel) {
    Transform& body = player.transform();
    GameObject& figure = scene.Instantiate(source, body.Position(), kIdentityRotation, &body);
    // Dereferenced without a check: any template named as a character's death template must carry
    // this component on its root object.
    PlayerDeath& death = *figure.GetComponent<PlayerDeath>();
    death.expForce = PlayerRig::kDeathBlast;
    death.panelGameOver = panel.panel;
    death.textGameOver = panel.title;
    death.textDescription = panel.description;
    death.textPlayAgain = panel.playAgainLabel;
    death.textMainMenu = panel.mainMenuLabel;
    death.textSteps = hud.distance;
    death.textGold = hud.gold;
    death.imageMainMenu = panel.mainMenuImage;
    death.imagePlayAgain = panel.playAgainImage;
    death.textCause = panel.cause;
    death.player = &player;
    // Both buttons call the same method, and the bound string is what tells it which one was
    // pressed.
    panel.playAgain->Bind(death, &PlayerDeath::ButtonSelected, std::string(kPlayAgain));
    panel.mainMenu->Bind(death, &PlayerDeath::ButtonSelected, std::string(TitleScene::kName));
    // Switched off only after everything is wired, and the buttons stay bound to it meanwhile.
    figure.SetActive(false);
    return figure;
}

}  // namespace

PlayerSquare& PlayerRig::Build(Scene& scene, const TemplateRegistry& templates, const Character& character,
                               const HudBuilder::Hud& hud, const GameOverPanelBuilder::Panel& gameOver) {
    GameObject& player = BuildPlayerObject(scene);
    Transform& body = player.transform();
    GameObject& model = scene.Instantiate(templates.Require(character.modelTemplate), body.Position(),
                                          kIdentityRotation, &body);
    PlayerSquare& square = player.AddComponent<PlayerSquare>();
    square.playerModel = &model;
    // The starting health comes from the tuning the registry holds, so it is changed there and not
    // here.
    square.health = templates.Numbers().survival.startingHealth;
    square.hitFX = templates.Require(PlayerTemplates::kHitFX);
    square.textHealth = hud.health;
    square.textDistance = hud.distance;
    square.textGold = hud.gold;
    square.playerDeath =
        &BuildDeathFigure(scene, templates.Require(character.deathTemplate), square, hud, gameOver);
    // A setting that was never stored reads as 0, so eager input is off until it has been turned
    // on.
    square.eagerInput = scene.app().store().GetInt(StoreKeys::kEagerInput, 0) != 0;
    // Made without a parent, unlike the model and the death figure, so the marks do not move along
    // with the player's transform. The template must carry the component, as the result is used
    // unchecked.
    scene.Instantiate(templates.Require(PlayerTemplates::kHopMarks), body.Position())
        .GetComponent<HopMarks>()
        ->player = &square;
    return square;
}
