#include "platform/store/DefaultStore.h"

#include "platform/store/SqliteStore.h"

std::unique_ptr<KeyValueStore> OpenDefaultStore(const std::string& dataDirectory, DebugLog& log) {
    auto store = std::make_unique<SqliteStore>();
    store->Open(dataDirectory.empty() ? SqliteStore::DefaultDirectory() : dataDirectory, log);
    return store;
}
