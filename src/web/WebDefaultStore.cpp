// The web build's default store: the browser store over a storage that refuses every call until
// the page's bridge to localStorage lands, so a session plays on in memory and says so.

#include "platform/store/BrowserStore.h"
#include "platform/store/DefaultStore.h"
#include "web/RefusingStorage.h"

namespace {

// Made before the store that reads it, and gone after it.
struct StorageHolder {
    RefusingStorage storage;
};

class SessionStore : private StorageHolder, public BrowserStore {
public:
    explicit SessionStore(const std::string& bankedKey) : BrowserStore(storage, bankedKey) {}
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenDefaultStore(const std::string&, const std::string& bankedKey,
                                                DebugLog& log) {
    auto store = std::make_unique<SessionStore>(bankedKey);
    store->Open(log);
    return store;
}
