#include "survival/SurvivalWorld.h"

#include "platform/system/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerSquare.h"
#include "survival/Hunger.h"
#include "survival/HungerNotification.h"
#include "survival/LevelUp.h"
#include "survival/PlayerExperience.h"

namespace {

GameObject& Widget(Scene& scene, const char* name, Transform& parent) {
    return RectTransform::Create(scene, name, &parent).gameObject();
}

}  // namespace

SurvivalWorld::SurvivalWorld(const Extra& extra)
    : w([this, extra](Scene& scene) {
          GameObject& hud = RectTransform::Create(scene, "SurvivalHud").gameObject();
          hud.AddComponent<Canvas>();
          Transform& canvas = hud.transform();

          GameObject& playerObject = scene.FindObjectOfType<PlayerSquare>()->gameObject();
          hunger = &playerObject.AddComponent<Hunger>();
          foodText = &Widget(scene, "TextFood", canvas).AddComponent<Text>();
          hungerFrame = &Widget(scene, "HungerFrame", canvas);
          hungerBar = &Widget(scene, "HungerBar", hungerFrame->transform()).AddComponent<Image>();
          indicator = &Widget(scene, "TextHunger", canvas);
          hunger->textFood = foodText;
          hunger->imageHungerBar = hungerBar;
          hunger->textHunger = indicator;

          GameObject& warningHolder = Widget(scene, "HungerWarning", canvas);
          warning = &Widget(scene, "HungerWarningCanvas", warningHolder.transform());
          notification = &warningHolder.AddComponent<HungerNotification>();
          notification->hungerNotifcationCanvas = warning;

          GameObject& progress = scene.CreateObject("Experience");
          experience = &progress.AddComponent<PlayerExperience>();
          levelUp = &progress.AddComponent<LevelUp>();
          experienceBar = &Widget(scene, "ExperienceBar", canvas).AddComponent<Image>();
          levelText = &Widget(scene, "TextLevel", canvas).AddComponent<Text>();
          experience->experienceBarUI = experienceBar;
          experience->textLevel = levelText;
          panelUpgrade = &Widget(scene, "PanelUpgrade", canvas);

          GameObject& sleepCanvas = RectTransform::Create(scene, "Canvas").gameObject();
          sleepCanvas.AddComponent<Canvas>();
          GameObject& panel = Widget(scene, "PanelSleep", sleepCanvas.transform());
          sleepPanel = &panel.AddComponent<Image>();
          sleepPanel->color = Color::Black().WithAlpha(0.0f);
          sleepText = &Widget(scene, "TextSleep", panel.transform()).AddComponent<Text>();
          sleepText->color.a = 0.0f;
          panel.SetActive(false);

          if (extra) extra(scene);
      }) {
    w.HoldTheFog();
}

float SurvivalWorld::TimeScale() {
    return w.t.app().time().TimeScale();
}

void SurvivalWorld::SetTimeScale(float scale) {
    w.t.app().time().SetTimeScale(scale);
}

int SurvivalWorld::Hurts() {
    return Sounds("hurt1") + Sounds("hurt2") + Sounds("hurt3");
}
