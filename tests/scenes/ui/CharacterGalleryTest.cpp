/*
 * Plays the character gallery through from the title screen: a refused pick, a purchase, a change
 * back and forth, then a run with the bought figure. MenuRun starts the app as a phone with a
 * given sum of gold, turns button names into touches and reads texts back by object name. The
 * single test is one long chain, so each step relies on the wallet, the choice and the scene left
 * by the step before.
 */
#include "scenes/ui/CharacterGalleryBuilder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/RunReport.h"
#include "app/UiLocator.h"
#include "core/Random.h"
#include "frontend/ChosenFigure.h"
#include "frontend/StoreKeys.h"
#include "platform/audio/HeadlessAudioDevice.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/SceneRegistry.h"
#include "support/TestApp.h"

namespace {

// The real game from its title screen on a phone-sized screen, with gold banked beforehand.
struct MenuRun {
    TestApp t;
    explicit MenuRun(int banked) {
        // The fixed seed holds for the life of this object; the destructor reseeds, so later tests
        // don't inherit it.
        Random::Seed(3);
        t.app().store().SetInt(StoreKeys::kGold, banked);
        t.app().input().SetRunKind(false, true);
        t.app().skipIntro = true;
        SceneRegistry::RegisterAll(t.app(), PlayerWorld::Sounds());
        t.app().LoadScene(0);
        t.Step();
        t.StepSeconds(2.2);  // the menu fades in
    }
    ~MenuRun() { Random::Reseed(); }

    // The cast is to a reference, so it throws std::bad_cast if the app runs with another kind of
    // audio device.
    HeadlessAudioDevice& audio() { return dynamic_cast<HeadlessAudioDevice&>(t.app().audio()); }
    // The object must exist in the current scene and carry a Text, since neither lookup is checked
    // before it is used.
    std::string Shown(const std::string& name) { return t.scene().Find(name)->GetComponent<Text>()->text; }
    std::string Status(const char* id) {
        return Shown(std::string(CharacterGalleryBuilder::kCardPrefix) + id + "Status");
    }
    // The pointer is moved along with the touch, and the step lets the app handle this phase
    // before the next one is set.
    void Touch(const Vec2& at, TouchPhase phase) {
        t.app().input().SetTouches({{0, at, phase}});
        t.app().input().SetPointerPosition(at);
        t.Step();
    }
    void Tap(const std::string& button) {
        const std::optional<Vec2> at = UiLocator::CentreOf(t.app(), button);
        ASSERT_TRUE(at) << button;
        Touch(*at, TouchPhase::Began);
        Touch(*at, TouchPhase::Ended);
    }
    void TapCard(const char* id) { Tap(std::string(CharacterGalleryBuilder::kCardPrefix) + id); }
    // A panel takes presses once the one left has faded out and it has faded in.
    void Open(const std::string& button) {
        Tap(button);
        t.StepSeconds(1.1);
    }
    std::string TitleFigure() { return t.scene().FindObjectOfType<ChosenFigure>()->shown->name; }
};

// From the menu: a pick the wallet cannot pay is refused and writes nothing; one it can pay buys
// and chooses the character, which the title then shows and the next run plays, with its own hop
// and its own burst when it falls.
TEST(CharacterGallery, APickBuysWhatTheWalletPaysForAndTheNextRunPlaysIt) {
    MenuRun run(50);
    EXPECT_EQ(run.TitleFigure(), "PlayerModel");
    run.Open(CharacterGalleryBuilder::kOpenButton);
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kWallet), "Wallet: 50 gold");
    EXPECT_EQ(run.Status("Wanderer"), "Chosen");
    EXPECT_EQ(run.Status("Fox"), "40 gold");

    run.TapCard("Robot");
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kMessage), "The Robot costs 250 gold; you have 50.");
    // The key must be absent altogether: reading it with a default of 0 couldn't tell an untouched
    // store from a written 0.
    EXPECT_FALSE(run.t.app().store().HasKey(StoreKeys::kGoldSpent)) << "nothing is written";
    EXPECT_EQ(run.audio().CountOf("full"), 1);

    run.TapCard("Fox");
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kMessage), "You bought the Fox for 40 gold.");
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kWallet), "Wallet: 10 gold");
    EXPECT_EQ(run.Status("Fox"), "Chosen");
    EXPECT_EQ(run.Status("Wanderer"), "Owned");
    // Spending is kept apart from the banked gold: 50 banked less 40 spent shows as 10 in the
    // wallet, while the stored total still reads 50.
    EXPECT_EQ(run.t.app().store().GetInt(StoreKeys::kGold, 0), 50) << "the banked total stays";
    run.t.Step();
    EXPECT_EQ(run.TitleFigure(), "FoxModel");

    // Going to the Wanderer and back picks a Fox that is already owned. Charging again would take
    // another 40 from the 10 left.
    run.TapCard("Wanderer");
    run.TapCard("Fox");
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kMessage), "The Fox travels with you.");
    EXPECT_EQ(run.Shown(CharacterGalleryBuilder::kWallet), "Wallet: 10 gold") << "bought once, paid once";

    run.Open(CharacterGalleryBuilder::kBackButton);
    run.Tap("ButtonPlay");
    run.t.StepSeconds(2.5);
    run.t.Step(2);
    ASSERT_EQ(run.t.app().ActiveSceneName(), "Game");
    PlayerSquare& player = *run.t.scene().FindObjectOfType<PlayerSquare>();
    EXPECT_EQ(player.playerModel->name, "FoxModel");
    EXPECT_EQ(player.playerDeath->name, "FoxDeath");
    EXPECT_EQ(RunReport::Build(run.t.app(), 0, 0.0)["character"], "Fox");

    const Vec2 from{270.0f, 380.0f};
    // The touch ends 150 units above where it began, which makes it a swipe rather than a tap, and
    // so one hop.
    run.Touch(from, TouchPhase::Began);
    run.Touch(from + Vec2(0.0f, 150.0f), TouchPhase::Ended);
    run.t.StepSeconds(0.6);
    const HeadlessAudioDevice& audio = run.audio();
    // The hop may play any one of three sounds, so the counts are added up: one hop gives a sum of
    // 1 whichever was picked. The walk sounds must stay at 0, or the fox would be using another
    // figure's hop.
    EXPECT_EQ(audio.CountOf("hopFox1") + audio.CountOf("hopFox2") + audio.CountOf("hopFox3"), 1);
    EXPECT_EQ(audio.CountOf("walk1") + audio.CountOf("walk2") + audio.CountOf("walk3"), 0);

    GameObject& figure = *player.playerDeath;
    // Damage equal to the health left is just enough to make the player fall.
    player.TakeDamage(player.health);
    run.t.Step();
    ASSERT_TRUE(figure.activeInHierarchy());
    const ParticleEmitter* burst =
        figure.transform().Find("DeathBurst")->gameObject().GetComponent<ParticleEmitter>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->gameObject().activeInHierarchy());
    EXPECT_FALSE(burst->Particles().empty()) << "the fox's bits fly up as it falls";
}

}  // namespace
