// The web build's default store: the browser store over the page's localStorage. Where the page
// refuses its storage (a private window, storage switched off, node's headless runs that have
// none), the session plays on in memory and says that progress is not being saved.

#include "platform/store/BrowserStore.h"
#include "platform/store/DefaultStore.h"
#include "web/LocalStorage.h"

namespace {

// Made before the store that reads it, and gone after it.
struct StorageHolder {
    LocalStorage storage;
};

class PageStore : private StorageHolder, public BrowserStore {
public:
    explicit PageStore(const std::string& bankedKey) : BrowserStore(storage, bankedKey) {}
};

}  // namespace

std::unique_ptr<KeyValueStore> OpenDefaultStore(const std::string&, const std::string& bankedKey,
                                                DebugLog& log) {
    auto store = std::make_unique<PageStore>(bankedKey);
    store->Open(log);
    return store;
}
