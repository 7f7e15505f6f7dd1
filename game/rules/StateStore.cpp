/*
 * Stores each distinct state once, packed into a fixed number of words, with the best power it was
 * reached with beside it. Keep packs a state into scratch, looks it up in an open-addressing hash
 * table and either raises the known power or appends a new entry. The index it returns stays valid
 * as the store grows, and Unpack turns it back into a state. Power and the hero's room are not
 * packed, so the caller supplies both.
 */
#include "game/rules/StateStore.h"

#include <algorithm>
#include <cstring>

namespace levels {

StateStore::StateStore(const LevelRules& rules, bool keepView)
    : rooms(std::min(rules.Rooms().size(), static_cast<size_t>(LevelRules::kMaxRooms))), withView(keepView) {
    progressWords = (rooms + 15) / 16;
    unlockedWords = std::max<size_t>(1, (rooms + 63) / 64);
    // Progress, unlocked rooms, the view if kept, then one word for the keys. 20 rooms with a view
    // take 2 + 1 + 1 + 1 = 5 words.
    words = progressWords + unlockedWords * (withView ? 2 : 1) + 1;
    scratch.resize(words);
    // The size must stay a power of two, since slots are picked with a mask of size - 1.
    table.assign(1024, 0);
}

void StateStore::Pack(const HeroState& s, const RoomSet& view, uint64_t* out) const {
    // States are compared word by word, so unused bits must be zero too.
    std::fill(out, out + words, 0);
    // Four bits a room: a progress above 15 would spill into the next room's.
    for (size_t r = 0; r < rooms; ++r) out[r / 16] |= uint64_t{s.progress[r]} << (r % 16 * 4);
    for (size_t i = 0; i < unlockedWords; ++i) {
        out[progressWords + i] = s.unlocked.WordAt(static_cast<int>(i));
        if (withView) out[progressWords + unlockedWords + i] = view.WordAt(static_cast<int>(i));
    }
    out[words - 1] = static_cast<uint32_t>(s.keys);
}

HeroState StateStore::Unpack(uint32_t index, int64_t power, int room) const {
    const uint64_t* in = &packed[index * words];
    HeroState s;
    for (size_t r = 0; r < rooms; ++r) s.progress[r] = static_cast<uint8_t>(in[r / 16] >> (r % 16 * 4) & 15);
    for (size_t i = 0; i < unlockedWords; ++i) s.unlocked.SetWord(static_cast<int>(i), in[progressWords + i]);
    s.keys = static_cast<int>(static_cast<uint32_t>(in[words - 1]));
    s.room = room;
    s.power = power;
    return s;
}

size_t StateStore::Hash(const uint64_t* key) const {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    for (size_t i = 0; i < words; ++i) {
        h ^= key[i] + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    return static_cast<size_t>(h ^ (h >> 31));
}

bool StateStore::Same(uint32_t index, const uint64_t* key) const {
    return std::memcmp(&packed[index * words], key, words * sizeof(uint64_t)) == 0;
}

void StateStore::Grow() {
    std::vector<uint64_t> bigger(table.size() * 2, 0);
    const size_t mask = bigger.size() - 1;
    for (uint64_t slot : table) {
        if (slot == 0) continue;
        // A slot holds only the upper part of the hash, so the place is worked out again from the
        // packed words. Entries are all distinct and need no comparing.
        size_t at = Hash(&packed[(static_cast<uint32_t>(slot) - 1) * words]) & mask;
        while (bigger[at] != 0) at = (at + 1) & mask;
        bigger[at] = slot;
    }
    table.swap(bigger);
}

uint32_t StateStore::Keep(const HeroState& state, const RoomSet& view, bool& improved) {
    Pack(state, view, scratch.data());
    const size_t hash = Hash(scratch.data());
    // The hash's high half beside the index: most slots that are not the state never reach memcmp.
    const uint64_t print = (static_cast<uint64_t>(hash) >> 32) << 32;
    const size_t mask = table.size() - 1;
    size_t at = hash & mask;
    for (; table[at] != 0; at = (at + 1) & mask) {
        if ((table[at] & ~uint64_t{0xffffffffu}) != print) continue;
        const auto index = static_cast<uint32_t>(table[at]) - 1;
        if (!Same(index, scratch.data())) continue;
        // Equal power is no improvement: a state kept at 10 ignores another 10 or a 7, while a 12
        // replaces the 10 under the same index.
        improved = state.power > best[index];
        if (improved) best[index] = state.power;
        return index;
    }
    const auto index = static_cast<uint32_t>(best.size());
    packed.insert(packed.end(), scratch.begin(), scratch.end());
    best.push_back(state.power);
    // The index is stored plus one because 0 marks an empty slot.
    table[at] = print | (index + 1);
    // At most half full, so probing always meets an empty slot. This comes after the new slot is
    // written, since growing moves every slot.
    if (best.size() * 2 > table.size()) Grow();
    improved = true;
    return index;
}

size_t StateStore::Bytes() const {
    return packed.capacity() * sizeof(uint64_t) + best.capacity() * sizeof(int64_t) +
           table.capacity() * sizeof(uint64_t);
}

}  // namespace levels
