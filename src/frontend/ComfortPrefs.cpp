/*
 * Copies three comfort flags between the application and the store, each as an int of 1 or 0.
 */
#include "frontend/ComfortPrefs.h"

#include "frontend/StoreKeys.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/Application.h"

// An absent entry reads as 0, and exactly 1 is needed to turn a setting on, so a stored 2 loads as
// off.
void ComfortPrefs::Load(Application& app) {
    const KeyValueStore& store = app.store();
    app.comfort.reducedMotion = store.GetInt(StoreKeys::kReducedMotion, 0) == 1;
    app.comfort.clearPalette = store.GetInt(StoreKeys::kPalette, 0) == 1;
    app.comfort.largeText = store.GetInt(StoreKeys::kTextSize, 0) == 1;
}

void ComfortPrefs::Save(Application& app) {
    KeyValueStore& store = app.store();
    store.SetInt(StoreKeys::kReducedMotion, app.comfort.reducedMotion ? 1 : 0);
    store.SetInt(StoreKeys::kPalette, app.comfort.clearPalette ? 1 : 0);
    store.SetInt(StoreKeys::kTextSize, app.comfort.largeText ? 1 : 0);
}
