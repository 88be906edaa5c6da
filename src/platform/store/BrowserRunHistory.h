#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/store/BrowserStorage.h"
#include "platform/store/RunHistory.h"

// The web build's history: one item per run in the browser's storage, `fogstep:run:<id>` holding
// the run as a JSON object with the fields the desktop's table has. An item written whole or not at
// all needs no transaction; the new run is written before the runs it pushes past the bound are
// removed, so a refusal between the two loses nothing. An item that cannot be read moves to
// `fogstep:unreadable:<time>:run:<id>`, as a setting of the wrong kind does.
class BrowserRunHistory : public RunHistory {
public:
    using Tell = std::function<void(const std::string& line)>;

    static constexpr const char* kItemPrefix = "fogstep:run:";

    // The runs storage holds. A storage that does not take writes (reason says why) gives a history
    // that keeps them, and the runs added, in memory. The storage must outlive the history.
    static std::unique_ptr<RunHistory> Open(BrowserStorage& storage, bool writable, const std::string& reason,
                                            const Tell& tell);

protected:
    bool Save(const RunRecord& run, const std::vector<long long>& forgotten, std::string& failure) override;

private:
    explicit BrowserRunHistory(BrowserStorage& storage) : storage_(storage) {}

    BrowserStorage& storage_;
};
