#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Template.h"

class GameObject;

// The premade starting area: a paved camp of a few rows that runs straight into the strip's
// first row, column by column at that row's heights. Once the generator has laid out its strip
// (it is switched on earlier in the scene), the area paves itself under its own object and puts
// the player and the camera rig on its middle.
class StartingArea : public Component {
public:
    Ref<GameObject> player;
    Ref<GameObject> cameraRig;
    // Rows of paving in front of which the strip begins; the player starts on the second.
    int rows = 6;
    int playerRow = 1;

    void Awake() override;

    static Template Paving();
    // The area's object's name, by which the player finds it when the scene gives it none.
    static constexpr const char* kObjectName = "StartingModule";
    // Where the area lies when the scene has no strip: a pad five tiles wide at height 0.
    static constexpr float kFallbackFirstRowZ = 5.0f;
};
