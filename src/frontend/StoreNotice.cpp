/*
 * Compares the store's state with what is already on screen, at the start and on each update, and
 * writes to the band and text only on a change.
 */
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
    const std::string& problem = show ? store.Problem() : std::string();
    // The fields start as hidden and empty, so a store that persists from the start leaves the
    // scene's objects untouched.
    if (show == showing_ && problem == shownProblem_) return;
    showing_ = show;
    shownProblem_ = problem;
    const std::string line = show ? kPrefix + problem : std::string();
    if (Text* text = textNotice.Get()) text->text = line;
    if (GameObject* backing = band.Get()) backing->SetActive(show);
}
