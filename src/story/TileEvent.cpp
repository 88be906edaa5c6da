#include "story/TileEvent.h"

#include "core/Tags.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "story/StoryEventPooler.h"
#include "story/TileEventUIHandler.h"

void TileEvent::Awake() {
    myStoryEventPooler = scene().FindObjectOfType<StoryEventPooler>();
    myTileUiHandler = scene().FindObjectOfType<TileEventUIHandler>();
}

void TileEvent::OnEnable() {
    isReady = false;
}

void TileEvent::Update() {
    if (!isReady) {
        storyEventIndex = myStoryEventPooler ? myStoryEventPooler->GetStoryIndex() : -1;
        isReady = true;
    }
    if (storyEventIndex < 0) return;
    hitColliders.clear();
    for (Collider* collider :
         physics().OverlapBox(transform().Position() + boxCenter, boxSize, transform().Rotation())) {
        hitColliders.emplace_back(collider);
    }
    const bool inBox = CheckPlayerInBox();
    if (isUsed) {
        if (!inBox) isUsed = false;
    } else if (inBox) {
        SetUpTileEventUI();
        isUsed = true;
    }
}

bool TileEvent::CheckPlayerInBox() const {
    for (const Ref<Collider>& collider : hitColliders) {
        if (collider && collider->CompareTag(Tags::kPlayer)) return true;
    }
    return false;
}

void TileEvent::SetUpTileEventUI() {
    if (myTileUiHandler) myTileUiHandler->StartEventUI(storyEventIndex);
    gameObject().SetActive(false);
}
