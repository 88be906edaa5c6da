#pragma once

#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"
#include "platform/system/DebugLog.h"

// The store a build keeps its values in unless its launcher picks another, opened: the desktop's
// SQLite file in dataDirectory (empty: the default data folder). A build without SQLite links its
// own definition in place of this one. bankedKey is the key the game banks its players' amount
// under (KeyValueStore::BankedKey).
std::unique_ptr<KeyValueStore> OpenDefaultStore(const std::string& dataDirectory,
                                                const std::string& bankedKey, DebugLog& log);
