/*
 * Connects a box around each tile with the story presentation. Enabling a tile adds it to the
 * pooler's tiles and marks its index as stale; the next update asks the pooler for a new one, and
 * from then on updates test the box. Once the player is found in it, the event starts and the tile
 * switches itself off, which also takes it out of the pooler.
 */
#include "story/TileEvent.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/PlayerSquare.h"
#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"

void TileEvent::Awake() {
    myStoryEventPooler = scene().FindObjectOfType<StoryEventPooler>();
    myTileUiHandler = scene().FindObjectOfType<TileEventUIHandler>();
    player_ = scene().FindObjectOfType<PlayerSquare>();
}

// Clearing isReady makes a tile that is switched on again take a fresh index in its next update.
void TileEvent::OnEnable() {
    isReady = false;
    if (myStoryEventPooler) myStoryEventPooler->AddTile(*this);
}

void TileEvent::OnDisable() {
    if (myStoryEventPooler) myStoryEventPooler->RemoveTile(*this);
}

void TileEvent::Update() {
    if (!isReady) {
        storyEventIndex = myStoryEventPooler ? myStoryEventPooler->GetStoryIndex() : -1;
        isReady = true;
    }
    // The -1 set without a pooler, like any negative index, ends every update here.
    if (storyEventIndex < 0) return;
    const bool inBox = CheckPlayerInBox();
    // isUsed outlives the switching off, so a tile switched on again around the player waits for a
    // frame with the box empty before it can fire.
    if (isUsed) {
        if (!inBox) isUsed = false;
    } else if (inBox) {
        SetUpTileEventUI();
        isUsed = true;
    }
}

bool TileEvent::CheckPlayerInBox() const {
    const Vec3 center = transform().Position() + boxCenter;
    const Quat rotation = transform().Rotation();
    // The world bounds enclose the turned box, so a miss here can't hide a hit. Half-extents of 1
    // turned 45 degrees about y reach about 1.41 along x and z.
    const Bounds box =
        ColliderShape::Box(center, glm::mat3_cast(glm::normalize(rotation)), boxSize).WorldBounds();
    if (!PlayerNear(box)) return false;
    for (Collider* collider : physics().OverlapBox(center, boxSize, rotation)) {
        if (collider->CompareTag(Tags::kPlayer)) return true;
    }
    return false;
}

// Whether one of the player's colliders may overlap the box: bounds apart by more than a hair
// can't. The colliders tagged for the player are its own; without a player object to ask, they
// may be anywhere.
bool TileEvent::PlayerNear(const Bounds& box) const {
    constexpr float kHair = 0.01f;
    const PlayerSquare* player = player_.Get();
    if (!player) return true;
    const Bounds reach = box.Expanded(kHair);
    for (const Collider* collider : player->OwnColliders()) {
        if (collider->bounds().Intersects(reach)) return true;
    }
    return false;
}

void TileEvent::SetUpTileEventUI() {
    if (myTileUiHandler) myTileUiHandler->StartEventUI(storyEventIndex);
    gameObject().SetActive(false);
}
