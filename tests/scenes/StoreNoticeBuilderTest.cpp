/*
 * Checks that the title and game scenes show a notice when the key-value store cannot be opened,
 * and that they have none while the store persists. Each pass builds a fresh TestApp and settles
 * the state of its store before NoticeOn registers the scenes, loads one and steps a frame.
 */
#include "scenes/StoreNoticeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/UiLocator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TitleScene.h"
#include "support/TestApp.h"

namespace {

const Text* NoticeOn(TestApp& t, const char* sceneName) {
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    t.app().LoadScene(sceneName);
    t.Step();
    const GameObject* notice = t.scene().Find(StoreNoticeBuilder::kTextName);
    return notice != nullptr ? notice->GetComponent<Text>() : nullptr;
}

TEST(StoreNotice, TitleAndGameScreensSayWhyProgressIsNotSaved) {
    for (const char* sceneName : {TitleScene::kName, GameScene::kName}) {
        SCOPED_TRACE(sceneName);
        TestApp t;
        // A regular file in the parent's place makes creating `fogstep` beneath it fail with
        // ENOTDIR, whose text ends the expected message.
        const std::filesystem::path blocker = t.dataDirectory() / "a file, not a folder";
        std::ofstream(blocker) << "in the way";
        t.app().store().Open((blocker / "fogstep").string(), t.app().log());

        const Text* notice = NoticeOn(t, sceneName);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text,
                  "Progress is not being saved: the data directory cannot be created (Not a directory)");
        EXPECT_TRUE(UiLocator::CentreOf(t.app(), StoreNoticeBuilder::kTextName)) << "shown on the screen";
    }
}

TEST(StoreNotice, NothingIsShownWhileProgressIsSaved) {
    for (const char* sceneName : {TitleScene::kName, GameScene::kName}) {
        SCOPED_TRACE(sceneName);
        TestApp t;
        ASSERT_TRUE(t.app().store().IsPersistent());
        // A new TestApp comes with a store that persists, as asserted above, so null here means
        // the scene made no notice.
        EXPECT_EQ(NoticeOn(t, sceneName), nullptr);
    }
}

}  // namespace
