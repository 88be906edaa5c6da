#pragma once

#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Bounds.h"

class Collider;
class PlayerSquare;
class StoryEventPooler;
class TileEventUIHandler;

// An event tile on the strip: takes a catalogue index in its first frame, watches a box around
// itself, and when the player enters the box hands its event to the presentation and switches
// itself off. A tile dealt no index (an empty catalogue) stays inert. The box is searched only
// while the player's colliders reach near it, so the tiles along the strip cost next to nothing.
class TileEvent : public Component {
public:
    int32_t storyEventIndex = 0;
    bool isReady = false;
    Ref<StoryEventPooler> myStoryEventPooler;
    Ref<TileEventUIHandler> myTileUiHandler;
    // Half-extents and offset of the detection box.
    Vec3 boxSize{1.0f, 1.0f, 1.0f};
    Vec3 boxCenter{0.0f, 0.0f, 0.0f};
    // Set once the tile has started its event, until a frame finds the player outside the box.
    bool isUsed = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool CheckPlayerInBox() const;
    void SetUpTileEventUI();

private:
    bool PlayerNear(const Bounds& box) const;

    Ref<PlayerSquare> player_;
};
