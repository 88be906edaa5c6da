/*
 * Moves each child along sine waves around a resting pose. Start records that pose with a phase
 * and rate per child, and Update computes every frame from the record and the shared clock_, so no
 * error builds up.
 */
#include "player/FogDrift.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

void FogDrift::Start() {
    const auto& children = transform().Children();
    puffs_.clear();
    puffs_.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const float n = static_cast<float>(i);
        // Child 3, for example, gets phase 7.197 and rate 1.39, which keeps neighbours out of
        // step.
        puffs_.push_back(
            {children[i]->LocalPosition(), children[i]->LocalScale(), n * 2.399f, 1.0f + 0.13f * n});
    }
}

void FogDrift::Update() {
    clock_ += time().DeltaTime();
    const auto& children = transform().Children();
    // Children may be added or removed after Start, so the loop ends at the shorter of the two
    // lists.
    for (size_t i = 0; i < puffs_.size() && i < children.size(); ++i) {
        const Puff& puff = puffs_[i];
        const float t = clock_ * tempo * puff.rate + puff.phase;
        const Vec3 offset{std::sin(t) * swayDistance, std::sin(t * 1.7f) * bobHeight,
                          std::cos(t * 0.6f) * 0.2f};
        children[i]->SetLocalPosition(puff.position + offset);
        children[i]->SetLocalScale(puff.scale * (1.0f + std::sin(t * 1.3f) * swell));
    }
}
