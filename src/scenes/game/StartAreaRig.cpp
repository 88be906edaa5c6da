/*
 * Creates the starting area's object and hands it the game objects of the player and camera rig,
 * leaving their placing to the StartingArea component.
 */
#include "scenes/game/StartAreaRig.h"

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "world/StartingArea.h"

StartingArea& StartAreaRig::Build(Scene& scene, PlayerSquare& player, CamFollow& cameraRig) {
    StartingArea& start = scene.CreateObject(StartingArea::kObjectName).AddComponent<StartingArea>();
    start.player = &player.gameObject();
    start.cameraRig = &cameraRig.gameObject();
    return start;
}
