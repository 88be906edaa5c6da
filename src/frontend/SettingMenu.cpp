/*
 * Drives the main menu from its opening to the launch of a scene. Start shows the gold, begins the
 * opening tweens and loads the stored settings; later presses run fades whose callbacks switch
 * panels or load a scene. Panel changes, scene entry and quitting first go through SavePrefs,
 * which reads the volume and quality back from the mixer and the application rather than from the
 * widgets. The comfort flags live on the application and are stored separately, as soon as they
 * change.
 */
#include "frontend/SettingMenu.h"

#include <algorithm>
#include <cmath>

#include "frontend/ComfortPrefs.h"
#include "frontend/StoreKeys.h"
#include "platform/audio/AudioMixer.h"
#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

void SettingMenu::Start() {
    GetGold();
    FirstStartAnim();
    LoadPrefs();
}

void SettingMenu::GetGold() {
    // Gold a failed bank kept aside goes in before the total is shown; if it still cannot, the
    // total counts it all the same.
    app().store().RetryPending();
    if (textGold)
        textGold->text =
            "Gold Collected: " + TextFormat::FormatInt(app().store().GetInt(StoreKeys::kGold, 0));
}

void SettingMenu::FirstStartAnim() {
    const float f = fadeSpeed;
    currentPanel = mainMenuPanel;
    PanelGroup* menu = mainMenuPanel.Get();
    if (!menu) return;
    menu->gameObject().SetActive(true);
    menu->alpha = 0.0f;
    // At the default fadeSpeed of 0.5 the menu waits 0.5 s and fades in over 0.5 s; the black
    // screen then waits another 0.5 s and lifts over 2 s.
    tweens().FadeGroup(*menu, 1.0f, f).SetDelay(f).OnComplete([this, f] { LiftBlackScreen(f); });
}

// The menu takes presses once it shows through the lifting black screen: when the screen is at
// most half opaque, as any control takes presses once it is at least half shown.
void SettingMenu::LiftBlackScreen(float f) {
    PanelGroup* black = blackScreen.Get();
    if (!black) {
        ShowMainMenu();
        return;
    }
    black->alpha = 1.0f;
    tweens()
        .To(
            *black, [black] { return black->alpha; },
            [this, black](float alpha) {
                black->alpha = alpha;
                if (alpha <= Selectable::kShownAlpha) ShowMainMenu();
            },
            0.0f, 4.0f * f)
        .SetDelay(f);
}

void SettingMenu::ShowMainMenu() {
    // The lift's setter comes here on each step below the threshold, but input may be turned on
    // just once: a later step would give it back to a main menu that OpenNewPanel has already
    // closed.
    if (mainMenuShown) return;
    mainMenuShown = true;
    if (PanelGroup* shown = mainMenuPanel.Get()) SetTakesInput(*shown, true);
}

float SettingMenu::ReadVolume() const {
    const float stored = app().store().GetFloat(StoreKeys::kVolume, 0.0f);
    // NaN is handled first because std::clamp would hand it straight through, every comparison
    // with it being false.
    const float kept = std::isnan(stored) ? 0.0f : std::clamp(stored, AudioMixer::kSilentDecibels, 0.0f);
    // A stored NaN is reported too, as it is unequal to any number.
    if (kept != stored)
        diagnostics().Report("the stored volume " + TextFormat::FormatFloat(stored) +
                                 " dB is outside -80..0 dB; using " + TextFormat::FormatFloat(kept),
                             gameObject().name);
    return kept;
}

int SettingMenu::ReadQuality() const {
    const int stored = app().store().GetInt(StoreKeys::kQuality, 0);
    // The highest valid index: with four names, a stored 9 becomes 3 and a stored -1 becomes 0.
    const int last = static_cast<int>(Application::QualityNames().size()) - 1;
    const int kept = std::clamp(stored, 0, last);
    if (kept != stored)
        diagnostics().Report("the stored quality level " + std::to_string(stored) + " is outside 0.." +
                                 std::to_string(last) + "; using " + std::to_string(kept),
                             gameObject().name);
    return kept;
}

void SettingMenu::LoadPrefs() {
    m_volume = ReadVolume();
    m_qindex = ReadQuality();
    // Goes to the mixer directly, so the volume applies even when there is no slider.
    SetVolume(m_volume);
    // A level asked for on the command line rules this run; the stored one waits for the next.
    const bool commandLineRules = app().qualityFromCommandLine;
    if (!commandLineRules) app().SetQualityLevel(m_qindex);
    if (Slider* slider = audioSlider.Get()) slider->SetValue(m_volume);
    if (Dropdown* dropdown = qualityDD.Get()) {
        if (commandLineRules) {
            // Set without notifying, because the drop-down is bound to SetQuality, which would end
            // the command line's rule and let its level be saved over the stored one.
            dropdown->SetValueWithoutNotify(app().QualityLevel());
        } else {
            dropdown->SetValue(m_qindex);
        }
    }
    log().Log(TextFormat::Format("Loaded settings ... volume ={0} | m_qindex={1}", m_volume, m_qindex));
    m_eagerInput = app().store().GetInt(StoreKeys::kEagerInput, 0) != 0;
    m_openingOnce = app().store().GetInt(StoreKeys::kOpeningOncePerLaunch, 0) != 0;
    ShowOptions();
}

// Changes just the member; SavePrefs stores it at the next panel change, scene entry or quit.
void SettingMenu::SwitchEagerInput() {
    m_eagerInput = !m_eagerInput;
    ShowOptions();
}

void SettingMenu::SwitchOpeningOncePerLaunch() {
    m_openingOnce = !m_openingOnce;
    ShowOptions();
}

void SettingMenu::SwitchReducedMotion() {
    app().comfort.reducedMotion = !app().comfort.reducedMotion;
    ComfortPrefs::Save(app());
    ShowOptions();
}

void SettingMenu::SwitchClearPalette() {
    app().comfort.clearPalette = !app().comfort.clearPalette;
    ComfortPrefs::Save(app());
    ShowOptions();
}

void SettingMenu::SwitchTextSize() {
    app().comfort.largeText = !app().comfort.largeText;
    ComfortPrefs::Save(app());
    ShowOptions();
}

void SettingMenu::ShowOptions() {
    auto show = [](Text* state, bool on, const char* onText = "On", const char* offText = "Off") {
        if (state) state->text = on ? onText : offText;
    };
    show(eagerInputState.Get(), m_eagerInput);
    show(openingOnceState.Get(), m_openingOnce);
    const Comfort& comfort = app().comfort;
    show(reducedMotionState.Get(), comfort.reducedMotion);
    show(clearPaletteState.Get(), comfort.clearPalette);
    show(textSizeState.Get(), comfort.largeText, "Large", "Normal");
}

void SettingMenu::SetVolume(float volumeValue) {
    if (audioM) audioM->SetFloat(AudioMixer::kVolumeParameter, volumeValue);
}

void SettingMenu::SetQuality(int qualityIndex) {
    app().SetQualityLevel(qualityIndex);
    // A choice made in the menu ends the command line's rule, so SavePrefs stores the level from
    // now on.
    app().qualityFromCommandLine = false;
}

void SettingMenu::SavePrefs() {
    // Takes the mixer's current value; without a mixer, m_volume keeps what LoadPrefs read.
    if (audioM) audioM->GetFloat(AudioMixer::kVolumeParameter, m_volume);
    // While the command line rules, m_qindex still holds the level LoadPrefs read, and that is
    // what is written back.
    if (!app().qualityFromCommandLine) m_qindex = app().QualityLevel();
    app().store().SetFloat(StoreKeys::kVolume, m_volume);
    app().store().SetInt(StoreKeys::kQuality, m_qindex);
    app().store().SetInt(StoreKeys::kEagerInput, m_eagerInput ? 1 : 0);
    app().store().SetInt(StoreKeys::kOpeningOncePerLaunch, m_openingOnce ? 1 : 0);
}

void SettingMenu::SetTakesInput(PanelGroup& panel, bool takesInput) {
    panel.interactable = takesInput;
    panel.blocksRaycasts = takesInput;
}

void SettingMenu::OpenNewPanel(PanelGroup* newPanel) {
    SavePrefs();
    const float f = fadeSpeed;
    // The callbacks capture Refs rather than raw pointers, so each can check that its panel still
    // exists when a fade ends.
    Ref<PanelGroup> leaving = currentPanel;
    Ref<PanelGroup> entering = newPanel;
    // Names the new panel from here on, though it appears later: at a fadeSpeed of 0.5 it starts
    // to show after 0.5 s and takes input after 1 s.
    currentPanel = newPanel;
    PanelGroup* left = leaving.Get();
    if (!left) return;
    // Input goes off before the fade starts, so the leaving panel takes no second press while it
    // disappears.
    SetTakesInput(*left, false);
    left->alpha = 1.0f;
    tweens().FadeGroup(*left, 0.0f, f).OnComplete([this, leaving, entering, f] {
        if (PanelGroup* gone = leaving.Get()) gone->gameObject().SetActive(false);
        PanelGroup* next = entering.Get();
        if (!next) return;
        next->gameObject().SetActive(true);
        next->alpha = 0.0f;
        tweens().FadeGroup(*next, 1.0f, f).OnComplete([entering] {
            if (PanelGroup* shown = entering.Get()) SetTakesInput(*shown, true);
        });
    });
}

void SettingMenu::EnterScene(int sceneIndex) {
    SavePrefs();
    const float f = fadeSpeed;
    if (PanelGroup* black = blackScreen.Get()) {
        // A press while the screen still lifts: the lift stops here rather than fight the fade.
        tweens().Kill(*black);
        black->gameObject().SetActive(true);
        black->alpha = 0.0f;
        // The load waits for full black: at a fadeSpeed of 0.5 that is a 1 s delay and a 1.5 s
        // fade, 2.5 s in all, while the current panel is gone after 0.5 s.
        tweens().FadeGroup(*black, 1.0f, 3.0f * f).SetDelay(2.0f * f).OnComplete([this, sceneIndex] {
            app().LoadScene(sceneIndex);
        });
    }
    if (PanelGroup* panel = currentPanel.Get()) {
        panel->alpha = 1.0f;
        tweens().FadeGroup(*panel, 0.0f, f);
    }
}

void SettingMenu::EXITGAME() {
    // Option switches flipped since the last panel change exist only in memory, so they are stored
    // before quitting.
    SavePrefs();
    app().Quit();
}
