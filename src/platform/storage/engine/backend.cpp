#include "platform/storage/engine/backend.h"

#include <thread>

#include "platform/storage/storage.h"

namespace sp::storage {

void throwDuplicateKey(std::string_view table) {
    throw DuplicateKey("W tabeli " + std::string(table) + " istnieje już zapis o takim kluczu.");
}

bool keepTrying(std::chrono::milliseconds wait, const std::function<bool()>& attempt) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + wait;
    for (auto pause = 100us; !attempt(); pause = std::min(pause * 2, 3000us)) {
        if (steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = AnyField(text, Kind::Text, 0, 0).hash;
    hash = (hash ^ (hash >> 32)) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 29);
}

}  // namespace sp::storage
