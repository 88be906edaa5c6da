#include "frontend/StoreNotice.h"

#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"
#include "platform/ui/Text.h"

void StoreNotice::Start() {
    Show();
}

void StoreNotice::Update() {
    Show();
}

void StoreNotice::Show() {
    const KeyValueStore& store = app().store();
    const bool show = !store.IsPersistent();
    const std::string line = show ? kPrefix + store.Problem() : std::string();
    if (show == showing_ && line == shown_) return;
    showing_ = show;
    shown_ = line;
    if (Text* text = textNotice.Get()) text->text = line;
    if (GameObject* backing = band.Get()) backing->SetActive(show);
}
