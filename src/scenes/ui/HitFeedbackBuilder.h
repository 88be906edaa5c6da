#pragma once

class CamFollow;
class PlayerSquare;
class Scene;
class TemplateRegistry;
class Transform;

// What a blow and a death look like beyond the numbers of the HUD: the player's model flashing
// red (HurtFlash on the player's object), a red flash of the screen's edges ("HurtEdge"), damage
// numbers floating up from whoever was struck ("DamageNumbers"), and the fog's kill shown with a
// mist over the fallen figure and a veil over the screen ("FogVeil", driven by the camera rig's
// FogDeathShow). The HUD objects go to the bottom of the canvas, under every counter and panel,
// and never take a touch.
class HitFeedbackBuilder {
public:
    static void Build(Scene& scene, Transform& hudCanvas, PlayerSquare& player, CamFollow& cameraRig,
                      const TemplateRegistry& templates);

    static constexpr const char* kEdgeName = "HurtEdge";
    static constexpr const char* kNumbersName = "DamageNumbers";
    static constexpr const char* kVeilName = "FogVeil";
};
