/*
 * Fills the key-value store of a folder from a replay's entries, in their order, and flushes it.
 */
#include "runtime/ReplayProgress.h"

namespace engine {

void storeReplayProgress(const std::string& folder, const std::vector<KeyValueStore::Entry>& entries) {
    KeyValueStore& store = KeyValueStore::instance();
    store.open(folder);
    for (const KeyValueStore::Entry& entry : entries) {
        if (entry.type == "int") {
            store.setIntegerForKey(entry.key, std::stoi(entry.text));
        } else {
            // Every type but "int" lands here, and every text but "true" stores false.
            store.setBoolForKey(entry.key, entry.text == "true");
        }
    }
    store.flush();
}

}  // namespace engine
