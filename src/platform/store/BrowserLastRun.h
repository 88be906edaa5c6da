#pragma once

#include <functional>

#include "platform/store/BrowserStorage.h"
#include "platform/store/LastRunStore.h"

// The web build's last run: one item of the browser's storage, `fogstep:last-run`, holding the
// recording's text. An item is written whole or not at all. One the game cannot read moves to
// `fogstep:unreadable:<time>:last-run`, as a setting of the wrong kind does. Over a storage that
// reads but takes no writes, or refuses a run (its quota full), the session's run stays in memory;
// the older one is then forgotten, so that the next launch never takes it for the last.
class BrowserLastRun : public LastRunStore {
public:
    static constexpr const char* kItem = "fogstep:last-run";

    using Tell = std::function<void(const std::string& line)>;

    // The storage must outlive the keeper; tell hears of a run the storage refuses.
    BrowserLastRun(BrowserStorage& storage, bool writable, Tell tell)
        : storage_(storage), writable_(writable), tell_(std::move(tell)) {}

    bool Read(std::optional<std::string>& text, std::string& failure) const override;
    void Save(std::string text) override;
    std::string SetAside() override;
    std::string Where() const override;

private:
    BrowserStorage& storage_;
    bool writable_;
    Tell tell_;
    // The session's run, where the storage does not take it.
    std::optional<std::string> session_;
};
