#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzInputs.h"
#include "core/KeyValueStore.h"

namespace fuzz {

void parseStore(const std::uint8_t* data, std::size_t size) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    std::string reason;
    store.loadFromText(std::string_view(reinterpret_cast<const char*>(data), size), reason);
    // The reads the game makes at start-up, whatever the file held.
    store.getIntegerForKey("bestscore", 0);
    store.getBoolForKey("b_SFX", true);
    store.clearForTests();
}

// A store that loads is written and read back to the very same entries: the file written
// is canonical (sorted keys), so equal text means equal entries.
void roundTripStore(const std::uint8_t* data, std::size_t size) {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    std::string reason;
    if (store.loadFromText(std::string_view(reinterpret_cast<const char*>(data), size), reason)) {
        const std::string written = store.serialize();
        if (!store.loadFromText(written, reason) || store.serialize() != written) {
            std::abort();
        }
    }
    store.clearForTests();
}

}  // namespace fuzz
