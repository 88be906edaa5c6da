#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class GameObject;
class Text;

// Keeps the line along the bottom of the screen true to the store while the scene runs: shown
// with the reason while progress is not being saved, from the frame a write fails (a bank at a
// death the disk or another program refused), and hidden again once a retry has saved it all.
class StoreNotice : public Component {
public:
    Ref<GameObject> band;  // the notice's backing, with the text inside it
    Ref<Text> textNotice;

    void Start() override;
    void Update() override;

    static constexpr const char* kPrefix = "Progress is not being saved: ";

private:
    void Show();

    std::string shownProblem_;
    bool showing_ = false;
};
