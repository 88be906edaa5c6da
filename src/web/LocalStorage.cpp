/*
 * Passes key-value storage calls from C++ to the page's localStorage through one JavaScript
 * function. The public methods pick an operation number and go through Call, which turns the
 * malloc'ed texts that come back into std::string values and frees them. Success and presence are
 * separate answers: the bool says whether the storage did the work, the optional whether there was
 * a value. Keys come over as one JSON array, since a call hands back a single text.
 */
#include "web/LocalStorage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

// Each call returns 1 when the storage did it and 0 when it refused, with the reason in *failure.
// Texts handed back are malloc'ed copies that the caller frees.
// clang-format off
EM_JS(int, fogstep_local_storage_call, (int operation, const char* key, const char* value, char** result,
                                        char** failure), {
    function give(where, text) {
        // lengthBytesUTF8 leaves out the closing zero, so the buffer needs one byte more.
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        HEAP32[where >> 2] = copy;
    }
    HEAP32[result >> 2] = 0;
    HEAP32[failure >> 2] = 0;
    try {
        // typeof can test an undeclared name without throwing, and a browser that throws on the
        // access itself ends in the catch below.
        if (typeof localStorage === "undefined" || localStorage === null) {
            give(failure, "there is no localStorage here");
            return 0;
        }
        const name = key ? UTF8ToString(key) : "";
        if (operation === 0) {
            const item = localStorage.getItem(name);
            // A missing key leaves *result at 0 and still counts as success; a stored empty text
            // gives a one-byte copy, so the two stay distinct.
            if (item !== null) give(result, item);
        } else if (operation === 1) {
            localStorage.setItem(name, UTF8ToString(value));
        } else if (operation === 2) {
            localStorage.removeItem(name);
        } else {
            const keys = [];
            for (let i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
            give(result, JSON.stringify(keys));
        }
        return 1;
    } catch (error) {
        // Script may throw values that are not Error objects; those have no name or message and
        // are turned into text whole.
        give(failure, (error && error.name ? error.name + ": " : "") + (error && error.message ? error.message : String(error)));
        return 0;
    }
});
// clang-format on

namespace {

// The numbers must match the operation tests in fogstep_local_storage_call, where anything other
// than 0, 1 or 2 lists the keys.
enum Operation { kGet = 0, kSet = 1, kRemove = 2, kKeys = 3 };

// One call to the page's storage; result holds what it handed back, if anything.
bool Call(Operation operation, const std::string* key, const std::string* value,
          std::optional<std::string>& result, std::string& failure) {
    char* handedBack = nullptr;
    char* reason = nullptr;
    const bool done = fogstep_local_storage_call(operation, key ? key->c_str() : nullptr,
                                                 value ? value->c_str() : nullptr, &handedBack, &reason) != 0;
    // Cleared first, so a missing key or a refusal cannot leave the caller's earlier value
    // standing.
    result.reset();
    if (handedBack) result = std::string(handedBack);
    failure = reason ? std::string(reason) : std::string();
    std::free(handedBack);
    std::free(reason);
    return done;
}

}  // namespace

bool LocalStorage::GetItem(const std::string& key, std::optional<std::string>& value,
                           std::string& failure) const {
    return Call(kGet, &key, nullptr, value, failure);
}

bool LocalStorage::SetItem(const std::string& key, const std::string& value, std::string& failure) {
    std::optional<std::string> unused;
    return Call(kSet, &key, &value, unused, failure);
}

bool LocalStorage::RemoveItem(const std::string& key, std::string& failure) {
    std::optional<std::string> unused;
    return Call(kRemove, &key, nullptr, unused, failure);
}

bool LocalStorage::Keys(std::vector<std::string>& keys, std::string& failure) const {
    keys.clear();
    std::optional<std::string> list;
    if (!Call(kKeys, nullptr, nullptr, list, failure)) return false;
    // The false turns exceptions off: malformed text yields a discarded value, which fails the
    // is_array test below.
    const nlohmann::json parsed = nlohmann::json::parse(list.value_or("[]"), nullptr, false);
    if (!parsed.is_array()) {
        failure = "the browser listed its keys in a form this game cannot read";
        return false;
    }
    for (const nlohmann::json& key : parsed) {
        if (key.is_string()) keys.push_back(key.get<std::string>());
    }
    return true;
}
