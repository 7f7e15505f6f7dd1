/*
 * Holds a set of room indices as bits in three 64-bit words, so that copying, joining,
 * intersecting and comparing sets costs a few word operations. Word and Bit split an index into
 * its place, and ForEach puts the two back together. Indices outside the capacity are ignored when
 * added and never found.
 */
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace levels {

// A set of rooms by their index in LevelRules::Rooms(), wide enough for a 12x12 castle.
class RoomSet {
  public:
    static constexpr int kWords = 3;
    static constexpr int kCapacity = kWords * 64;

    // An index out of range gives the empty set.
    static RoomSet Of(int r) {
        RoomSet s;
        s.Add(r);
        return s;
    }

    void Add(int r) {
        if (r >= 0 && r < kCapacity) words[Word(r)] |= Bit(r);
    }
    bool Has(int r) const { return r >= 0 && r < kCapacity && (words[Word(r)] & Bit(r)) != 0; }
    bool Any() const { return (words[0] | words[1] | words[2]) != 0; }
    int Count() const { return std::popcount(words[0]) + std::popcount(words[1]) + std::popcount(words[2]); }
    uint64_t WordAt(int i) const { return words[static_cast<size_t>(i)]; }
    void SetWord(int i, uint64_t w) { words[static_cast<size_t>(i)] = w; }

    // Calls f(r) for every room of the set, lowest first.
    template <typename F>
    void ForEach(F&& f) const {
        // Each word is copied before its bits are walked, and w &= w - 1 clears the lowest one
        // left. Bit 6 of word 1 gives room 1 * 64 + 6 = 70. The walk has no early end, so a caller
        // that is done must ignore the remaining calls.
        for (int i = 0; i < kWords; ++i) {
            for (uint64_t w = words[static_cast<size_t>(i)]; w != 0; w &= w - 1)
                f(i * 64 + std::countr_zero(w));
        }
    }

    RoomSet& operator|=(const RoomSet& o) {
        for (size_t i = 0; i < kWords; ++i) words[i] |= o.words[i];
        return *this;
    }
    RoomSet operator|(const RoomSet& o) const { return RoomSet(*this) |= o; }
    RoomSet operator&(const RoomSet& o) const {
        RoomSet s;
        for (size_t i = 0; i < kWords; ++i) s.words[i] = words[i] & o.words[i];
        return s;
    }
    // Also sets the bits past the castle's last room, so intersect the result with a set of real
    // rooms before counting or walking it.
    RoomSet operator~() const {
        RoomSet s;
        for (size_t i = 0; i < kWords; ++i) s.words[i] = ~words[i];
        return s;
    }
    bool operator==(const RoomSet& o) const = default;

  private:
    static size_t Word(int r) { return static_cast<size_t>(r) / 64; }
    static uint64_t Bit(int r) { return uint64_t{1} << (static_cast<unsigned>(r) % 64); }

    std::array<uint64_t, kWords> words{};
};

}  // namespace levels
