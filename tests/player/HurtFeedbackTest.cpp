/*
 * Checks what a blow to the player shows: a flash on the model, tinted screen edges and a floating
 * number, all gone within a second, and the mist that belongs to the fog's kill alone. The blows
 * are dealt straight to the player, then a step lets the feedback appear before it is read back
 * from the scene by object name. HurtWorld holds the fog still so that the blows are the test's
 * own. The last test uses a plain PlayerWorld, because there the fog must be free to kill.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Color.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Text.h"
#include "player/CamFollow.h"
#include "player/PlayerSquare.h"
#include "player/PlayerWorld.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/ui/HitFeedbackBuilder.h"

namespace {

struct HurtWorld {
    PlayerWorld w;
    // Bound to the player inside w, so w has to stay declared before it: members are initialised
    // in declaration order.
    PlayerSquare& p;
    HurtWorld() : p(*w.player) {
        w.HoldTheFog();
        w.t.Step();
    }
    std::vector<Color> ModelColours() {
        std::vector<Color> colours;
        for (const MeshRenderer* mesh : p.playerModel->GetComponentsInChildren<MeshRenderer>())
            colours.push_back(mesh->color);
        return colours;
    }
    float EdgeAlpha() {
        return w.t.scene().Find(HitFeedbackBuilder::kEdgeName)->GetComponent<PanelGroup>()->alpha;
    }
    // Objects already destroyed or switched off are skipped, so a number counts as gone when it
    // stops showing, even if its object is still in the scene's list.
    std::vector<std::string> Numbers() {
        std::vector<std::string> shown;
        for (const auto& object : w.t.scene().Objects())
            if (!object->IsDestroyed() && object->name == "DamageNumber" && object->activeSelf())
                shown.push_back(object->GetComponent<Text>()->text);
        return shown;
    }
};

TEST(HurtFeedback, ABlowFlashesTheModelAndTheEdgesAndFloatsItsNumberAndAllFade) {
    HurtWorld h;
    // Taken before the blow, as the reference both for the flash and for the exact return to the
    // old colours.
    const std::vector<Color> own = h.ModelColours();
    h.p.TakeDamageFrom(7, DamageTally::Source::Enemy);
    h.w.t.Step();
    EXPECT_NE(h.ModelColours(), own) << "the model flashes";
    EXPECT_GT(h.EdgeAlpha(), 0.5f);
    EXPECT_EQ(h.Numbers(), std::vector<std::string>{"-7"});

    h.w.t.StepSeconds(1.0);
    EXPECT_EQ(h.ModelColours(), own) << "back to its own colours, to the last bit";
    EXPECT_EQ(h.EdgeAlpha(), 0.0f);
    EXPECT_TRUE(h.Numbers().empty());
    // The number has stopped showing by now; one more step is allowed for its object to leave the
    // scene.
    h.w.t.Step();
    EXPECT_EQ(h.w.t.scene().Find("DamageNumber"), nullptr) << "the number's object is gone";
}

TEST(HurtFeedback, WhatEachBlowShows) {
    struct Case {
        const char* what;
        int damage;
        int blows;
        float timeScale;
        std::vector<std::string> numbers;
    };
    // The numbers show health really lost: the blow of 1000 reads -100 because no more than that
    // was left to take.
    const Case cases[] = {
        {"a blow of nothing flashes but floats no number", 0, 1, 1.0f, {}},
        {"blows landing together stack, one number each", 3, 3, 1.0f, {"-3", "-3", "-3"}},
        {"a blow in a frozen game still shows and fades", 4, 1, 0.0f, {"-4"}},
        {"the killing blow floats the health it took", 1000, 1, 1.0f, {"-100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HurtWorld h;
        // With a scale of 0 game time stands still, yet the same fade is expected after a second
        // of steps, so the feedback must not depend on scaled time.
        h.w.t.app().time().SetTimeScale(c.timeScale);
        // All blows land before the next step, so three of them must give three numbers in one
        // frame rather than a merged -9.
        for (int blow = 0; blow < c.blows; ++blow) h.p.TakeDamage(c.damage);
        h.w.t.Step();
        EXPECT_GT(h.EdgeAlpha(), 0.0f);
        EXPECT_EQ(h.Numbers(), c.numbers);
        h.w.t.StepSeconds(1.0);
        EXPECT_EQ(h.EdgeAlpha(), 0.0f);
        EXPECT_TRUE(h.Numbers().empty());
    }
}

std::vector<Color> Colours(const GameObject& figure) {
    std::vector<Color> colours;
    for (const MeshRenderer* mesh : figure.GetComponentsInChildren<MeshRenderer>(true))
        colours.push_back(mesh->color);
    return colours;
}

TEST(HurtFeedback, TheFogsKillClosesAMistOverThePalingFigureAndNoOtherDeathDoes) {
    for (const bool byFog : {true, false}) {
        SCOPED_TRACE(byFog ? "caught by the fog" : "struck down");
        PlayerWorld w;
        w.t.Step();
        const GameObject& figure = *w.player->playerDeath;
        const std::vector<Color> own = Colours(figure);
        if (byFog) {
            // Fast enough for the catch, and the mist after it, to fall within the two seconds
            // stepped below.
            w.rig->killMoveSpeed = 20.0f;
        } else {
            w.HoldTheFog();
            w.player->TakeDamageFrom(1000, DamageTally::Source::Enemy);
        }
        w.t.StepSeconds(2.0);
        ASSERT_TRUE(PlayerSquare::isDead);
        EXPECT_EQ(w.player->damageTaken.Of(DamageTally::Source::Fog) > 0, byFog);
        // Comparing with byFog tests both ways at once: the effect must be there after the fog's
        // kill and absent after the enemy's.
        EXPECT_EQ(w.t.scene().Find(PlayerTemplates::kFogEngulf) != nullptr, byFog);
        const float veil = w.t.scene().Find(HitFeedbackBuilder::kVeilName)->GetComponent<PanelGroup>()->alpha;
        EXPECT_EQ(veil > 0.3f, byFog);
        EXPECT_EQ(Colours(figure) != own, byFog);
    }
}

}  // namespace
