/*
 * Drives a Lab scene for the tests: it writes layout files, starts the scene from one, and turns
 * swipes and waits into input and frames. The constructor leaves the scene loaded with one frame
 * run, and the other methods look up the player and devices anew on each call.
 */
#include "scenes/lab/LabBench.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/system/Application.h"
#include "player/GroundProbe.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TuningReader.h"
#include "scenes/lab/LabScene.h"

LayoutFolder::~LayoutFolder() {
    std::filesystem::remove_all(folder_);
}

std::string LayoutFolder::Write(const std::string& text, const std::string& name) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path) << text;
    return path.string();
}

Lab::Lab(const std::string& layoutFile, std::shared_ptr<const Tuning> tuning) {
    // Settled first because the same numbers must serve both the reading of the layout and the
    // scenes registered with it.
    if (!tuning) tuning = TuningReader::Shipped();
    const LabLayoutReader::Result read = LabScene::ReadLayout(layoutFile, tuning);
    EXPECT_TRUE(read.ok()) << read.error;
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds(), read.layout, {}, tuning);
    EXPECT_TRUE(t.app().LoadScene(LabScene::kName));
    t.Step();
}

PlayerSquare& Lab::player() {
    // Looked up each time, as reloading the scene makes a new player. There must be one in the
    // scene.
    return *t.scene().FindObjectOfType<PlayerSquare>();
}

Vec3 Lab::at() {
    return player().transform().Position();
}

HeadlessAudioDevice& Lab::audio() {
    return dynamic_cast<HeadlessAudioDevice&>(t.app().audio());
}

int Lab::Walks() {
    return audio().CountOf("walk1") + audio().CountOf("walk2") + audio().CountOf("walk3");
}

// Press and release fall in separate frames, so the game sees a drag. A drag of {0, 150} goes from
// (270, 400) to (270, 550).
void Lab::Swipe(const Vec2& drag) {
    const Vec2 from{270.0f, 400.0f};
    t.app().input().SetPointerPosition(from);
    t.app().input().PressMouseButton(0);
    t.Step();
    t.app().input().SetPointerPosition(from + drag);
    t.app().input().ReleaseMouseButton(0);
    t.Step();
}

void Lab::WaitUntilReady() {
    // The limit of 600 frames keeps a player that never settles from hanging the test; the
    // caller's next check then fails instead.
    for (int frame = 0; frame < 600 && (player().IsMoving() || player().WaitTime() > 0.0f); ++frame) t.Step();
}

bool Lab::SolidUnder(int x, int z) {
    return GroundProbe::At(t.scene().physics(), {static_cast<float>(x), 0.0f, static_cast<float>(z)})
        .has_value();
}
