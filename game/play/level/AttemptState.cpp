/*
 * Captures the running level as save text and hashes a rules state into a short hexadecimal name.
 * Snapshot borrows the manager's own save to do so, while Fingerprint reads nothing but its
 * argument.
 */
#include "game/play/level/AttemptState.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGameSave.h"

std::string AttemptState::Snapshot() {
    GamePlayManager* gpm = GamePlayManager::Current();
    if (!gpm || !gpm->CurrentLevel()) return {};
    // Has to be a copy: CreateLevelSave works on the manager's save, which is put back from here
    // once the text is made.
    const LevelGameSave kept = gpm->LevelSave();
    gpm->CreateLevelSave();
    std::string text = gpm->LevelSave().ToJson().dump();
    gpm->LevelSave() = kept;
    return text;
}

// FNV-1a over what the rules know of the moment.
std::string AttemptState::Fingerprint(const levels::HeroState& state) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        // Bytes go in lowest first by shifting, so the machine's byte order does not matter.
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    mix(static_cast<uint64_t>(state.power));
    mix(static_cast<uint64_t>(state.keys));
    mix(static_cast<uint64_t>(state.room));
    for (int r = 0; r < levels::HeroState::kMaxRooms; ++r) {
        mix(state.progress[static_cast<size_t>(r)]);
        mix(state.unlocked.Has(r) ? 1u : 0u);
    }
    // Sixteen hexadecimal digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}
