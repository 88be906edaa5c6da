/*
 * Checks that the scene's arena reuses the memory of destroyed objects. MakeObjects builds a mixed
 * crowd of objects, components and children; the test destroys and rebuilds it in rounds and
 * expects the reserved bytes to stay the same.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "support/TestApp.h"

namespace {

class Small : public Component {
public:
    int value = 0;
};

// Larger than any slot: it lives on the system heap, and must go back there.
class Bulky : public Component {
public:
    std::array<char, 4096> payload{};
};

std::vector<GameObject*> MakeObjects(Scene& scene, int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i) {
        GameObject& object = scene.CreateObject("Part");
        object.AddComponent<Small>().value = i;
        // Every tenth object, 50 out of 500, also gets a component too large for a slot.
        if (i % 10 == 0) object.AddComponent<Bulky>().payload[0] = 'x';
        // A child grows the parent's list of children in the arena too.
        scene.CreateObject("Child", &object.transform());
        made.push_back(&object);
    }
    return made;
}

TEST(ObjectArena, ObjectsMadeAfterOthersAreDestroyedTakeTheirMemoryInsteadOfMore) {
    TestApp t;
    t.Load([](Scene&) {});
    Scene& scene = t.scene();
    std::vector<GameObject*> first = MakeObjects(scene, 500);
    const size_t reserved = scene.arena().ReservedBytes();
    EXPECT_GT(reserved, 0u);

    for (int round = 0; round < 3; ++round) {
        for (GameObject* object : first) scene.Destroy(object);
        // Destruction happens at the end of the frame. Without this step the old and new crowds
        // would be alive together and need more memory.
        t.Step();
        first = MakeObjects(scene, 500);
        EXPECT_EQ(scene.arena().ReservedBytes(), reserved) << "round " << round;
    }
    // Reused memory must hold the newly built state: the last object has value 499 and one child,
    // not leftovers.
    EXPECT_EQ(first.back()->GetComponent<Small>()->value, 499);
    EXPECT_EQ(first.back()->transform().ChildCount(), 1);
}

}  // namespace
