/*
 * Creates the SQLite store, opens it and hands it over whatever came of the opening, so the caller
 * has to ask the store itself.
 */
#include "platform/store/DefaultStore.h"

#include "platform/store/SqliteStore.h"

std::unique_ptr<KeyValueStore> OpenDefaultStore(const std::string& dataDirectory,
                                                const std::string& bankedKey, DebugLog& log) {
    auto store = std::make_unique<SqliteStore>(bankedKey);
    store->Open(dataDirectory.empty() ? SqliteStore::DefaultDirectory() : dataDirectory, log);
    return store;
}
