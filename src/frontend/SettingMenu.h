#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class AudioMixer;
class Dropdown;
class PanelGroup;
class Slider;
class Text;

// The main menu: shows the gold banked over all runs, brings the menu in behind a lifting black
// screen, switches between its panels with fades, keeps the volume and the quality level in the
// key-value store, enters the game behind a fade to black, and quits.
class SettingMenu : public Component {
public:
    // The application's mixer; it outlives every scene.
    AudioMixer* audioM = nullptr;
    Ref<PanelGroup> mainMenuPanel;
    Ref<PanelGroup> blackScreen;
    Ref<PanelGroup> currentPanel;
    float fadeSpeed = 0.5f;
    Ref<Text> textGold;
    Ref<Slider> audioSlider;
    Ref<Dropdown> qualityDD;
    // The settings panel's switches of the two options for a faster rhythm show "On" or "Off" here.
    Ref<Text> eagerInputState;
    Ref<Text> openingOnceState;
    // The comfort switches show their state here: "On" or "Off", the text size "Normal" or "Large".
    Ref<Text> reducedMotionState;
    Ref<Text> clearPaletteState;
    Ref<Text> textSizeState;

    void Start() override;

    void FirstStartAnim();
    // Bound to the volume slider and the quality drop-down.
    void SetVolume(float volumeValue);
    void SetQuality(int qualityIndex);
    // Bound to the option switches; stored with the volume.
    void SwitchEagerInput();
    void SwitchOpeningOncePerLaunch();
    // Bound to the comfort switches; each applies and is stored at once.
    void SwitchReducedMotion();
    void SwitchClearPalette();
    void SwitchTextSize();
    // Bound to the menu's buttons.
    void OpenNewPanel(PanelGroup* newPanel);
    void EnterScene(int sceneIndex);
    void EXITGAME();

private:
    void GetGold();
    void LoadPrefs();
    void SavePrefs();
    // The stored values, kept to what the mixer and the quality list can take.
    float ReadVolume() const;
    int ReadQuality() const;
    // The panel takes input (or stops taking it) together with being faded in.
    static void SetTakesInput(PanelGroup& panel, bool takesInput);
    void FadeIn(PanelGroup& panel, float delay);
    void ShowOptions();

    bool m_eagerInput = false;
    bool m_openingOnce = false;

    // The opening's black screen fades away; the main menu takes input once it shows through.
    void LiftBlackScreen(float f);
    void ShowMainMenu();

    float m_volume = 0.0f;
    int m_qindex = 0;
    bool mainMenuShown = false;
};
