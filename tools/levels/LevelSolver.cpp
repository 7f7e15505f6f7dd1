/*
 * Finds a winning order of rooms by playing moves through LevelRules and remembering the states
 * reached. SolveFrom tries Breadth within the smaller budget and turns to BestFirst only when that
 * search was capped and the caller allows more states. Both searches store states in a growing
 * vector linked by parent index, let Expand generate the children, and let Improves drop the
 * dominated ones. On a win, LineTo walks the parents back into a list of rooms. Trace and
 * FormatLine turn such a list into powers and printable moves without searching.
 */
#include "tools/levels/LevelSolver.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <queue>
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
    // Equality compares the full key, so a collision, such as key counts that lose their high bits
    // in the shift by 58, costs time but never merges two states. Room -1 becomes 0 here and
    // leaves the hash untouched.
    size_t operator()(const StateKey& k) const {
        uint64_t h = 1469598103934665603ull ^ k.unlocked ^ (static_cast<uint64_t>(k.keys) << 58) ^
                     (static_cast<uint64_t>(k.room + 1) << 48);
        uint64_t words[8];
        std::memcpy(words, k.progress.data(), sizeof(words));
        for (uint64_t w : words) h = (h ^ w) * 1099511628211ull + (h >> 29);
        return static_cast<size_t>(h);
    }
};

// Power is left out because it is the value stored under the key. With withRoom false, states that
// differ only in where the hero stands fall together.
StateKey KeyOf(const HeroState& s, bool withRoom) {
    return {s.progress, s.unlocked, s.keys, withRoom ? s.room : -1};
}

// The parent is an index and not a pointer because the vector moves its nodes as it grows; -1
// marks the start.
struct Node {
    HeroState state;
    int parent;
};

// The winning move is never stored as a node, so its room comes in as lastRoom. With node 1 in
// room 4 and its child node 2 in room 7, a win in room 9 from node 2 collects 9, 7, 4 and returns
// 4, 7, 9. The start node is left out since its room was not entered by a move.
std::vector<int> LineTo(const std::vector<Node>& nodes, int index, int lastRoom) {
    std::vector<int> line{lastRoom};
    for (int i = index; nodes[static_cast<size_t>(i)].parent >= 0; i = nodes[static_cast<size_t>(i)].parent) {
        line.push_back(nodes[static_cast<size_t>(i)].state.room);
    }
    return {line.rbegin(), line.rend()};
}

using BestPower = std::unordered_map<StateKey, int64_t, StateKeyHash>;

// Keeps a state unless a twin with at least its power was seen.
bool Improves(BestPower& best, const StateKey& key, int64_t power) {
    // Powers 10, 8 and 12 arriving under one key are kept, dropped and kept, and the map ends at
    // 12. The node with power 10 stays in the vector, as later nodes may name it as parent.
    auto [it, fresh] = best.try_emplace(key, power);
    if (fresh) return true;
    if (it->second >= power) return false;
    it->second = power;
    return true;
}

// Expands one state: true when a move wins (result.line is then set). push receives the live children
// and returns false to stop the search.
template <typename Push>
bool Expand(const LevelRules& rules, const std::vector<Node>& nodes, int index, SolveResult& result,
            Push&& push) {
    // A copy, because push may grow the vector and a reference into it would dangle.
    const HeroState from = nodes[static_cast<size_t>(index)].state;
    const uint64_t targets = rules.Targets(from);
    ++result.statesSearched;
    for (int r = 0; r < static_cast<int>(rules.Rooms().size()); ++r) {
        if (!(targets >> r & 1) || rules.DependsOnAdvertisement(from, r)) continue;
        HeroState next = from;
        StepResult step = rules.Enter(next, r, result.overflow);
        if (step == StepResult::WON) {
            result.solvable = true;
            result.line = LineTo(nodes, index, r);
            return true;
        }
        // A lost move adds no child. The false returned here looks like a state without a win, so
        // callers tell the two apart by result.capped.
        if (step == StepResult::ALIVE && !push(next, index)) return false;
    }
    return false;
}

}  // namespace

SolveResult LevelSolver::Solve(size_t maxStates) const { return SolveFrom(rules.Start(), maxStates); }

SolveResult LevelSolver::SolveFrom(const HeroState& start, size_t maxStates) const {
    SolveResult result = Breadth(start, std::min(maxStates, shortestBudget));
    // An uncapped search has settled the question either way. With the default budget of 60000 and
    // a maxStates of 5000, the first search already had all 5000, so its capped result stands.
    if (!result.capped || maxStates <= shortestBudget) return result;
    const bool overflow = result.overflow;
    // Starts again from nothing with the full maxStates; statesSearched then counts this second
    // search alone.
    result = BestFirst(start, maxStates);
    result.overflow = result.overflow || overflow;
    return result;
}

// The queue hands out states in order of moves made, so the first win met has the fewest moves.
SolveResult LevelSolver::Breadth(const HeroState& start, size_t maxStates) const {
    SolveResult result;
    if (!rules.Playable()) return result;
    const bool withRoom = rules.Options().onScreenOnly;
    std::vector<Node> nodes{{start, -1}};
    BestPower best{{KeyOf(start, withRoom), start.power}};
    std::deque<int> queue{0};
    auto push = [&](const HeroState& next, int parent) {
        if (!Improves(best, KeyOf(next, withRoom), next.power)) return true;
        // The limit counts stored states, the start included, not expanded ones. The comma
        // expression sets capped and returns false.
        if (nodes.size() >= maxStates) return result.capped = true, false;
        nodes.push_back({next, parent});
        queue.push_back(static_cast<int>(nodes.size() - 1));
        return true;
    };
    while (!queue.empty() && !result.capped) {
        const int index = queue.front();
        queue.pop_front();
        if (Expand(rules, nodes, index, result, push)) {
            result.shortest = true;
            return result;
        }
    }
    return result;
}

SolveResult LevelSolver::BestFirst(const HeroState& start, size_t maxStates) const {
    SolveResult result;
    if (!rules.Playable()) return result;
    const bool withRoom = rules.Options().onScreenOnly;
    std::vector<Node> nodes{{start, -1}};
    BestPower best{{KeyOf(start, withRoom), start.power}};
    // Fewest targets left first, then the strongest hero, then the oldest state.
    struct Entry {
        int remaining;
        int64_t power;
        int index;
        // The priority queue pops its greatest entry, so less means worse here: 2 remaining with
        // power 50 comes out before 3 remaining with power 900.
        bool operator<(const Entry& o) const {
            if (remaining != o.remaining) return remaining > o.remaining;
            if (power != o.power) return power < o.power;
            return index > o.index;
        }
    };
    std::priority_queue<Entry> open;
    open.push({rules.Remaining(start), start.power, 0});
    auto push = [&](const HeroState& next, int parent) {
        if (!Improves(best, KeyOf(next, withRoom), next.power)) return true;
        if (nodes.size() >= maxStates) return result.capped = true, false;
        nodes.push_back({next, parent});
        open.push({rules.Remaining(next), next.power, static_cast<int>(nodes.size() - 1)});
        return true;
    };
    while (!open.empty() && !result.capped) {
        const Entry e = open.top();
        open.pop();
        const HeroState& s = nodes[static_cast<size_t>(e.index)].state;
        // The stronger twin has its own entry in the queue, so expanding this one would only
        // repeat its moves with less power.
        if (best[KeyOf(s, withRoom)] > s.power) continue;  // a stronger twin came later
        if (Expand(rules, nodes, e.index, result, push)) return result;
    }
    return result;
}

std::vector<TraceStep> LevelSolver::Trace(const std::vector<int>& line) const {
    return Trace(line, rules.Start());
}

std::vector<TraceStep> LevelSolver::Trace(const std::vector<int>& line, const HeroState& start) const {
    std::vector<TraceStep> steps;
    if (!rules.Playable()) return steps;
    HeroState state = start;
    bool overflow = false;
    const int roomCount = static_cast<int>(rules.Rooms().size());
    for (int r : line) {
        // Checked before the shift below, which needs a room number within the mask. Either break
        // ends the trace early, so the result can be shorter than the line.
        if (r < 0 || r >= roomCount) break;
        TraceStep step;
        step.room = r;
        // Compared before Enter, which receives the state to change.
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
        // A move that leaves both key and power as they were is no real choice and is not counted.
        // When the key holds the room, walking elsewhere does count.
        if (step == StepResult::ALIVE && KeyOf(next, withRoom) == KeyOf(start, withRoom) &&
            next.power == start.power)
            continue;
        ++firstMoves;
        // A winning move counts as a first move but needs no search, and a deadly one is losing
        // without a search.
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
    return FormatLine(line, rules.HeroRoom());
}

std::vector<std::string> LevelSolver::FormatLine(const std::vector<int>& line, int heroRoom) const {
    std::vector<std::string> out;
    int current = heroRoom;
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
