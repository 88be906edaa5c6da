/*
 * Loads the title and game screens under different stores and looks for the text that says
 * progress is not being saved. A new TestApp is built for each screen, with an opener handed in
 * where the store has to fail and the default store where it has to work. One helper brings the
 * screen up and fetches the text, and a null from it means that there is no notice.
 */
#include "scenes/ui/StoreNoticeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/UiLocator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/store/BrowserStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/PlayerWorld.h"
#include "scenes/GameScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/title/TitleScene.h"
#include "support/FakeLocalStorage.h"
#include "support/TestApp.h"

namespace {

// The scenes are registered before LoadScene asks for one by name, and one step runs before the
// search. Null stands both for a missing object and for one without a Text.
const Text* NoticeOn(TestApp& t, const char* sceneName) {
    SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
    t.app().LoadScene(sceneName);
    t.Step();
    const GameObject* notice = t.scene().Find(StoreNoticeBuilder::kTextName);
    return notice != nullptr ? notice->GetComponent<Text>() : nullptr;
}

// The desktop's store under a plain file, and the browser's when the browser refuses its storage.
TEST(StoreNotice, TitleAndGameScreensSayWhyProgressIsNotSaved) {
    // The browser case's opener captures this by reference, so it is declared ahead of the cases
    // and outlives them.
    FakeLocalStorage refusing;
    refusing.refusal = FakeLocalStorage::kSecurityError;
    struct Case {
        const char* store;
        TestApp::StoreOpener open;
        std::string notice;
    };
    const Case cases[] = {
        {"desktop", TestApp::OpenUnusableStore,
         "Progress is not being saved: the data directory cannot be created (Not a directory)"},
        {"browser",
         [&](const std::filesystem::path&, DebugLog& log) {
             auto store = std::make_unique<BrowserStore>(refusing);
             store->Open(log);
             return store;
         },
         std::string("Progress is not being saved: the browser refuses its storage (") +
             FakeLocalStorage::kSecurityError + ")"},
    };
    for (const Case& c : cases) {
        for (const char* sceneName : {TitleScene::kName, GameScene::kName}) {
            SCOPED_TRACE(std::string(c.store) + " " + sceneName);
            TestApp t(c.open);
            const Text* notice = NoticeOn(t, sceneName);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->text, c.notice);
            EXPECT_TRUE(UiLocator::CentreOf(t.app(), StoreNoticeBuilder::kTextName)) << "shown on the screen";
        }
    }
}

TEST(StoreNotice, NothingIsShownWhileProgressIsSaved) {
    for (const char* sceneName : {TitleScene::kName, GameScene::kName}) {
        SCOPED_TRACE(sceneName);
        TestApp t;
        // A missing notice proves something only if the store really saves, so that is settled
        // first.
        ASSERT_TRUE(t.app().store().IsPersistent());
        EXPECT_EQ(NoticeOn(t, sceneName), nullptr);
    }
}

}  // namespace
