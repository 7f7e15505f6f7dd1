#include "game/rules/ReachBound.h"

#include <algorithm>

#include "game/rules/PowerRules.h"
#include "game/rules/WinCondition.h"

namespace levels {

ReachBound::ReachBound(const LevelRules& rules) {
    const bool ads = rules.Options().adsWatched;
    for (const RoomInfo& info : rules.Rooms()) {
        std::vector<Char> room;
        uint8_t need = 0;
        for (size_t i = 0; i < info.chars.size(); ++i) {
            const int64_t v = info.chars[i].power;
            Char c;
            switch (info.kinds[i]) {
                case CharKind::ENEMY:
                case CharKind::BOSS:
                    c = {Op::ENEMY, v};
                    break;
                case CharKind::ADDER:
                case CharKind::WEAPON:
                    c = {Op::ADD, v};
                    break;
                case CharKind::AD_WEAPON:
                    c = ads ? Char{Op::ADD, v} : Char{Op::BARRIER, 0};
                    break;
                case CharKind::RANDOM_POWER:
                    c = {Op::ADD, -v};  // the worst draw, as the search takes it
                    break;
                case CharKind::MULTIPLIER:
                    if (v > 1) c = {Op::MULTIPLY, v};
                    if (v < -1) c = {Op::DIVIDE, -v};
                    break;
                default:
                    break;
            }
            room.push_back(c);
            if (WinNeeds(info.kinds[i], rules.Codition())) need = static_cast<uint8_t>(i + 1);
        }
        rooms.push_back(std::move(room));
        required.push_back(need);
    }
    stop.resize(rooms.size());
    figures.resize(rooms.size());
}

bool ReachBound::Hopeless(const HeroState& state) const {
    const size_t n = std::min(rooms.size(), static_cast<size_t>(LevelRules::kMaxRooms));
    // Each room is open from its progress up to its first enemy not known beatable, or loss not known
    // survivable (or a barrier).
    auto advance = [&](size_t r, size_t from) {
        const std::vector<Char>& room = rooms[r];
        while (from < room.size() && room[from].op != Op::ENEMY && room[from].op != Op::BARRIER &&
               !(room[from].op == Op::ADD && room[from].value < 0))
            ++from;
        stop[r] = static_cast<uint8_t>(from);
    };
    open.clear();
    int blocked = 0;  // rooms whose part the win needs is not all open yet
    for (size_t r = 0; r < n; ++r) {
        if (state.progress[r] >= rooms[r].size()) continue;
        advance(r, state.progress[r]);
        open.push_back(static_cast<uint8_t>(r));
        blocked += stop[r] < required[r] ? 1 : 0;
    }
    if (blocked == 0) return false;

    double multiplier = 1.0, divider = 1.0, best = 0, bestWhole = 0;
    // What a character adds at best: a gain times every multiplier, a loss shrunk by every divider that
    // can still come after it (not those in front of it in its own room), and a divider's rounding up at
    // most one.
    auto worth = [&](const Char& c, const Open& o, double shrink) {
        const int64_t v = c.op == Op::DIVIDE ? 1 : c.op == Op::ADD || c.op == Op::ENEMY ? c.value : 0;
        return v >= 0 ? static_cast<double>(v) * multiplier / o.times
                      : static_cast<double>(v) * shrink / o.own;
    };
    // Adds what lies in [from, stop) to the room's figures; false when a multiplier or a divider came in,
    // which changes what every other character is worth.
    auto take = [&](size_t r, size_t from) {
        Open& o = figures[r];
        bool same = true;
        for (size_t i = from; i < stop[r]; ++i) {
            const Char& c = rooms[r][i];
            if (c.op == Op::MULTIPLY || c.op == Op::DIVIDE) same = false;
            o.most = std::max(o.most, o.sum += worth(c, o, divider));
            o.mostWhole = std::max(o.mostWhole, o.sumWhole += worth(c, o, 1.0));
            if (c.op == Op::DIVIDE) o.own /= static_cast<double>(c.value);
            if (c.op == Op::MULTIPLY) o.times *= static_cast<double>(c.value);
        }
        return same;
    };
    auto recount = [&] {
        multiplier = divider = 1.0;
        for (uint8_t r : open) {
            for (size_t i = state.progress[r]; i < stop[r]; ++i) {
                const Char& c = rooms[r][i];
                if (c.op == Op::MULTIPLY) multiplier *= static_cast<double>(c.value);
                if (c.op == Op::DIVIDE) divider /= static_cast<double>(c.value);
            }
        }
        best = bestWhole = 0;  // the most any choice of how far to go in each room adds
        for (uint8_t r : open) {
            figures[r] = Open{};
            take(r, state.progress[r]);
            best += figures[r].most;
            bestWhole += figures[r].mostWhole;
        }
    };
    recount();
    const double power = static_cast<double>(state.power);
    while (true) {
        bool opened = false, changed = false;
        for (uint8_t r : open) {
            const std::vector<Char>& room = rooms[r];
            if (stop[r] >= room.size() || room[stop[r]].op == Op::BARRIER) continue;
            // Facing this enemy or loss: all in front of it in its room taken, its dividers on the hero's
            // power. A loss is survived only by more power than it takes, as an enemy is beaten.
            const Char& gate = room[stop[r]];
            const int64_t needs = gate.op == Op::ENEMY ? gate.value : -gate.value;
            Open& o = figures[r];
            // Dividers from other rooms either all come after the losses (each shrinking them) and the
            // hero's power too, or none comes before this: the power is the larger of the two bounds.
            // With a divider of its own in front, the second falls back on the losses shrunk by all.
            const double shrunk = power * divider * multiplier + best - o.most + o.sum;
            const double whole = o.own < 1.0 ? power * o.own * multiplier + best - o.most + o.sum
                                             : power * multiplier + bestWhole - o.mostWhole + o.sumWhole;
            const double at = std::max(shrunk, whole);
            // Without a division the figures are whole and exact, so a tie still loses; with one, a hair
            // of slack for its rounding: the bound must never fall short.
            const double slack = o.own < 1.0 || divider < 1.0 ? at * 1e-9 + 1e-6 : 0.0;
            if (!HeroBeats(at + slack, static_cast<double>(needs))) continue;
            // Figures not yet counted again only undersell the others, so going on with them is safe.
            const size_t from = stop[r];
            advance(r, from + 1u);
            if (stop[r] >= required[r] && from < required[r] && --blocked == 0) return false;
            best -= o.most;
            bestWhole -= o.mostWhole;
            changed = !take(r, from) || changed;
            best += o.most;
            bestWhole += o.mostWhole;
            opened = true;
        }
        if (!opened) break;
        if (changed) recount();
    }
    return true;
}

}  // namespace levels
