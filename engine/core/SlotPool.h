#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Values in reusable slots named by (index, generation). Index 0 is the null slot. Every fill of a slot
// gets a new generation, so a key kept past its value never resolves to whatever reuses the slot. T is
// pointer-like: a default T is an empty slot.
template <class T>
class SlotPool {
  public:
    struct Key {
        uint32_t index = 0;
        uint32_t generation = 0;
    };

    Key Insert(T value) {
        uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        Slot& slot = slots[index];
        ++slot.generation;
        slot.value = std::move(value);
        ++liveCount;
        return {index, slot.generation};
    }

    // The value under a key, or null when the key is stale or the slot empty.
    T* Find(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= slots.size()) return nullptr;
        Slot& slot = slots[index];
        return slot.generation == generation && slot.value ? &slot.value : nullptr;
    }

    // The value of a slot whatever its generation (walking the pool).
    T& At(uint32_t index) { return slots[index].value; }
    uint32_t GenerationOf(uint32_t index) const { return slots[index].generation; }
    uint32_t size() const { return static_cast<uint32_t>(slots.size()); }
    int live() const { return liveCount; }

    // Moves the value out and makes old keys stale; the slot stays taken until Release.
    T Take(uint32_t index) {
        Slot& slot = slots[index];
        ++slot.generation;
        return std::exchange(slot.value, T{});
    }

    // Empties the slot and hands it back for reuse.
    void Release(uint32_t index) {
        if (index == 0 || index >= slots.size()) return;
        slots[index].value = T{};
        freeSlots.push_back(index);
        --liveCount;
    }

    // Releases the slot only when the key still names it.
    bool Erase(uint32_t index, uint32_t generation) {
        if (!Find(index, generation)) return false;
        Release(index);
        return true;
    }

  private:
    struct Slot {
        T value{};
        uint32_t generation = 0;
    };
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<uint32_t> freeSlots;
    int liveCount = 0;
};

}  // namespace engine
