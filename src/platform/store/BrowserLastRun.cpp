/*
 * Keeps the last run's text in one browser storage item, with session_ as the fallback: a run that
 * storage does not take stays there, and Read prefers it to the item.
 */
#include "platform/store/BrowserLastRun.h"

#include "platform/store/BrowserStore.h"
#include "platform/store/KeyValueStore.h"

namespace {

constexpr const char* kSetAsidePrefix = "fogstep:unreadable:";

}  // namespace

bool BrowserLastRun::Read(std::optional<std::string>& text, std::string& failure) const {
    if (session_) {
        text = session_;
        return true;
    }
    return storage_.GetItem(kItem, text, failure);
}

void BrowserLastRun::Save(std::string text) {
    session_ = std::move(text);
    if (!writable_) return;
    std::string failure;
    if (storage_.SetItem(kItem, *session_, failure)) {
        session_.reset();
        return;
    }
    // A separate string, so the message below still gives SetItem's reason.
    std::string ignored;
    storage_.RemoveItem(kItem, ignored);
    if (tell_)
        tell_("The last run could not be kept in " + Where() + " (" + failure +
              "); it can be watched again until the page closes.");
}

std::string BrowserLastRun::SetAside() {
    if (!writable_) return "; the storage keeps it as it is";
    const std::string aside = kSetAsidePrefix + KeyValueStore::UtcTimestamp() + ":last-run";
    std::optional<std::string> text;
    std::string failure;
    // The copy is stored before the original goes, so a failure at either step loses no text.
    if (!storage_.GetItem(kItem, text, failure) || !text || !storage_.SetItem(aside, *text, failure) ||
        !storage_.RemoveItem(kItem, failure)) {
        // From here on Save keeps runs in memory, which leaves the unreadable item from being
        // overwritten.
        writable_ = false;
        return "; it could not be set aside (" + failure + "), so it is left as it is";
    }
    return "; it is kept under '" + aside + "'";
}

std::string BrowserLastRun::Where() const {
    return "'" + std::string(kItem) + "' of " + BrowserStore::kLocation;
}
