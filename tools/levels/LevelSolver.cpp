#include "tools/levels/LevelSolver.h"

#include <cstring>
#include <deque>
#include <unordered_map>

namespace levels {
namespace {

// Everything of a state but the power; where the hero stands matters only when what it can reach
// depends on what is on screen.
struct StateKey {
    std::array<uint8_t, 64> progress;
    uint64_t unlocked;
    int keys;
    int room;  // -1 when any unlocked room can be reached from anywhere
    bool operator==(const StateKey& o) const {
        return unlocked == o.unlocked && keys == o.keys && room == o.room && progress == o.progress;
    }
};

struct StateKeyHash {
    size_t operator()(const StateKey& k) const {
        uint64_t h = 1469598103934665603ull ^ k.unlocked ^ (static_cast<uint64_t>(k.keys) << 58) ^
                     (static_cast<uint64_t>(k.room + 1) << 48);
        uint64_t words[8];
        std::memcpy(words, k.progress.data(), sizeof(words));
        for (uint64_t w : words) h = (h ^ w) * 1099511628211ull + (h >> 29);
        return static_cast<size_t>(h);
    }
};

StateKey KeyOf(const HeroState& s, bool withRoom) {
    return {s.progress, s.unlocked, s.keys, withRoom ? s.room : -1};
}

struct Node {
    HeroState state;
    int parent;
};

std::vector<int> LineTo(const std::vector<Node>& nodes, int index, int lastRoom) {
    std::vector<int> line{lastRoom};
    for (int i = index; nodes[static_cast<size_t>(i)].parent >= 0; i = nodes[static_cast<size_t>(i)].parent) {
        line.push_back(nodes[static_cast<size_t>(i)].state.room);
    }
    return {line.rbegin(), line.rend()};
}

}  // namespace

SolveResult LevelSolver::Solve(size_t maxStates) const { return SolveFrom(rules.Start(), maxStates); }

SolveResult LevelSolver::SolveFrom(const HeroState& start, size_t maxStates) const {
    SolveResult result;
    if (!rules.Playable()) return result;
    const int roomCount = static_cast<int>(rules.Rooms().size());
    std::vector<Node> nodes{{start, -1}};
    const bool withRoom = rules.Options().onScreenOnly;
    std::unordered_map<StateKey, int64_t, StateKeyHash> best{{KeyOf(start, withRoom), start.power}};
    std::deque<int> queue{0};
    while (!queue.empty()) {
        const int index = queue.front();
        queue.pop_front();
        const HeroState from = nodes[static_cast<size_t>(index)].state;
        const uint64_t targets = rules.Targets(from);
        ++result.statesSearched;
        for (int r = 0; r < roomCount; ++r) {
            if (!(targets >> r & 1) || rules.DependsOnAdvertisement(from, r)) continue;
            HeroState next = from;
            StepResult step = rules.Enter(next, r, result.overflow);
            if (step == StepResult::WON) {
                result.solvable = true;
                result.line = LineTo(nodes, index, r);
                return result;
            }
            if (step == StepResult::DEAD) continue;
            auto [it, fresh] = best.try_emplace(KeyOf(next, withRoom), next.power);
            if (!fresh) {
                if (it->second >= next.power) continue;
                it->second = next.power;
            }
            if (nodes.size() >= maxStates) {
                result.capped = true;
                return result;
            }
            nodes.push_back({next, index});
            queue.push_back(static_cast<int>(nodes.size() - 1));
        }
    }
    return result;
}

std::vector<TraceStep> LevelSolver::Trace(const std::vector<int>& line) const {
    std::vector<TraceStep> steps;
    if (!rules.Playable()) return steps;
    HeroState state = rules.Start();
    bool overflow = false;
    const int roomCount = static_cast<int>(rules.Rooms().size());
    for (int r : line) {
        if (r < 0 || r >= roomCount) break;
        TraceStep step;
        step.room = r;
        step.next = r == state.room;
        if (!(rules.Targets(state) >> r & 1)) break;  // locked or off screen: the hero stays
        step.result = rules.Enter(state, r, overflow);
        step.power = state.power;
        step.keys = state.keys;
        steps.push_back(step);
        if (step.result != StepResult::ALIVE) break;
    }
    return steps;
}

int LevelSolver::CountLosingFirstMoves(int& firstMoves, size_t maxStates) const {
    firstMoves = 0;
    int losing = 0;
    if (!rules.Playable()) return losing;
    const HeroState start = rules.Start();
    const uint64_t targets = rules.Targets(start);
    const bool withRoom = rules.Options().onScreenOnly;
    bool overflow = false;
    for (int r = 0; r < static_cast<int>(rules.Rooms().size()); ++r) {
        if (!(targets >> r & 1) || rules.DependsOnAdvertisement(start, r)) continue;
        HeroState next = start;
        StepResult step = rules.Enter(next, r, overflow);
        if (step == StepResult::ALIVE && KeyOf(next, withRoom) == KeyOf(start, withRoom) &&
            next.power == start.power)
            continue;
        ++firstMoves;
        if (step == StepResult::DEAD || (step == StepResult::ALIVE && !SolveFrom(next, maxStates).solvable)) {
            ++losing;
        }
    }
    return losing;
}

std::string LevelSolver::FormatMove(const TraceStep& step) const {
    if (step.next) return "next";
    const RoomInfo& room = rules.Rooms()[static_cast<size_t>(step.room)];
    return "room " + std::to_string(room.x) + " " + std::to_string(room.y);
}

std::vector<std::string> LevelSolver::FormatLine(const std::vector<int>& line) const {
    std::vector<std::string> out;
    int current = rules.HeroRoom();
    for (int r : line) {
        TraceStep step;
        step.room = r;
        step.next = r == current;
        out.push_back(FormatMove(step));
        current = r;
    }
    return out;
}

}  // namespace levels
