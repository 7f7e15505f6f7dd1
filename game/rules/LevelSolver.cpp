#include "game/rules/LevelSolver.h"

#include <algorithm>
#include <array>
#include <queue>

#include "game/rules/ReachBound.h"
#include "game/rules/StateStore.h"

namespace levels {
namespace {

// One step of the search: a kept state reached with a power, from a parent node, by entering room.
struct Node {
    int64_t power;
    uint32_t state;
    int32_t parent;
    uint8_t room;
    bool expanded = false;  // best first takes it from either order once
};

std::vector<int> LineTo(const std::vector<Node>& nodes, int32_t index, int lastRoom) {
    std::vector<int> line{lastRoom};
    for (int32_t i = index; nodes[static_cast<size_t>(i)].parent >= 0;
         i = nodes[static_cast<size_t>(i)].parent) {
        line.push_back(nodes[static_cast<size_t>(i)].room);
    }
    return {line.rbegin(), line.rend()};
}

// The rooms of a line, with the walks through free rooms the search left out put back in.
std::vector<int> WithFreeMoves(const LevelRules& rules, const HeroState& start,
                               const std::vector<int>& line) {
    HeroState state = start;
    bool overflow = false;
    std::vector<int> out;
    for (int r : line) {
        for (int c : rules.FreePath(state, r)) {
            out.push_back(c);
            if (rules.Enter(state, c, overflow) == StepResult::WON) return out;
        }
        out.push_back(r);
        if (rules.Enter(state, r, overflow) != StepResult::ALIVE) return out;
    }
    return out;
}

// Two orders, deeper lines first: by the win's targets left, then characters left; and by characters left
// alone. Neither wins everywhere: going by targets can send the search deep along weak lines whose states
// a stronger line reaches again later, each time searched anew; going by characters can wander among
// gains far from the targets. The search takes from each in turn.
constexpr int kOrders = 2;
int Priority(const LevelRules& rules, const HeroState& s, int order) {
    int left = 0;
    for (size_t r = 0; r < rules.Rooms().size(); ++r)
        left += static_cast<int>(rules.Rooms()[r].chars.size()) - s.progress[r];
    return order == 0 ? rules.Remaining(s) * 4096 + left : left;
}

// Deepest first, then the strongest hero, then the oldest state.
struct Entry {
    int remaining;  // how far from the win, as Priority counts it
    int64_t power;
    int32_t index;
    bool operator<(const Entry& o) const {
        if (remaining != o.remaining) return remaining > o.remaining;
        if (power != o.power) return power < o.power;
        return index > o.index;
    }
};

}  // namespace

SolveResult LevelSolver::Solve(size_t maxStates) const { return SolveFrom(rules.Start(), maxStates); }

// Breadth first while the states kept stay within the shortest-line budget: every move counts, so the
// line is a shortest one, and states differ by where the hero stands. Past the budget the states go on,
// best first, keyed by what is in view instead (walks through free rooms are left to the line), so nothing
// searched is searched again.
SolveResult LevelSolver::SolveFrom(const HeroState& start, size_t maxStates) const {
    SolveResult result;
    result.tooLarge = rules.TooLarge();
    if (!rules.Playable()) return result;
    const bool onScreen = rules.Options().onScreenOnly;
    StateStore store(rules, onScreen);
    const ReachBound bound(rules);
    std::vector<Node> nodes;
    std::array<std::priority_queue<Entry>, kOrders> open;
    int turn = 0;
    auto push = [&](const HeroState& s, int32_t index) {
        for (int order = 0; order < kOrders; ++order)
            open[static_cast<size_t>(order)].push({Priority(rules, s, order), s.power, index});
    };
    bool breadth = true, improved = false;
    size_t head = 0;
    auto keyOf = [&](const HeroState& s) {
        return breadth && onScreen ? RoomSet::Of(s.room) : rules.View(s, rules.FreeRooms(s));
    };
    auto bytes = [&] {
        return store.Bytes() + nodes.capacity() * sizeof(Node) +
               (open[0].size() + open[1].size()) * sizeof(Entry);
    };
    auto finish = [&](bool won) {
        result.statesKept = store.Size();
        result.packedBytes = store.WordsPerState() * sizeof(uint64_t);
        result.bytesPerState =
            static_cast<double>(bytes()) / static_cast<double>(std::max<size_t>(1, nodes.size()));
        result.bytes = std::max(result.bytes, bytes());
        result.shortest = won && breadth;
        return result;
    };
    nodes.push_back(
        {start.power, store.Keep(start, keyOf(start), improved), -1, static_cast<uint8_t>(start.room)});
    if (bound.Hopeless(start)) {
        result.statesSearched = 1;  // looked at, and no order can win from it
        return finish(false);
    }
    while (true) {
        if (stopFlag && stopFlag->load(std::memory_order_relaxed)) {
            result.stopped = true;
            return finish(false);
        }
        if (breadth && nodes.size() > shortestBudget && head < nodes.size()) {
            result.bytes = bytes();
            breadth = false;
            StateStore viewed(rules, onScreen);
            for (size_t i = 0; i < nodes.size(); ++i) {
                const HeroState s = store.Unpack(nodes[i].state, nodes[i].power, nodes[i].room);
                nodes[i].state = viewed.Keep(s, keyOf(s), improved);
                if (i >= head) push(s, static_cast<int32_t>(i));
            }
            std::swap(store, viewed);
            result.bytes = std::max(result.bytes, bytes() + viewed.Bytes());
        }
        int32_t index = -1;
        if (breadth) {
            if (head == nodes.size()) break;
            index = static_cast<int32_t>(head++);
        } else {
            for (int tries = 0; tries < kOrders && index < 0; ++tries) {
                std::priority_queue<Entry>& queue = open[static_cast<size_t>(turn)];
                turn = (turn + 1) % kOrders;
                while (!queue.empty() && index < 0) {
                    const Node& top = nodes[static_cast<size_t>(queue.top().index)];
                    if (!top.expanded && store.BestPower(top.state) <= top.power) index = queue.top().index;
                    queue.pop();
                }
            }
            if (index < 0) break;
        }
        nodes[static_cast<size_t>(index)].expanded = true;
        const Node node = nodes[static_cast<size_t>(index)];
        if (store.BestPower(node.state) > node.power) continue;  // a stronger twin came later
        const HeroState from = store.Unpack(node.state, node.power, node.room);
        ++result.statesSearched;
        bool stop = false;
        const RoomSet free = rules.FreeRooms(from);
        // Best first, walking into a free room changes nothing, unless the win only waits for a cleared
        // room to be entered.
        const bool skipFree = !breadth && !rules.ConditionHolds(from);
        RoomSet moves = breadth ? rules.Targets(from) : rules.View(from, free);
        if (!breadth) {
            // A move no line loses by is the only one tried.
            const int safe = rules.SafeMove(from, moves, free);
            if (safe >= 0) moves = RoomSet::Of(safe);
        }
        moves.ForEach([&](int r) {
            if (stop || (skipFree && free.Has(r)) || rules.DependsOnAdvertisement(from, r)) return;
            HeroState next = from;
            const StepResult step = rules.Enter(next, r, result.overflow);
            if (step == StepResult::WON) {
                result.solvable = true;
                result.line = WithFreeMoves(rules, start, LineTo(nodes, index, r));
                stop = true;
                return;
            }
            if (step != StepResult::ALIVE) return;
            // Kept before the bound is asked: a weaker twin of a hopeless state is then dropped at once.
            const uint32_t kept = store.Keep(next, keyOf(next), improved);
            if (!improved || bound.Hopeless(next)) return;
            if (nodes.size() >= maxStates) {
                result.capped = true;
                stop = true;
                return;
            }
            nodes.push_back({next.power, kept, index, static_cast<uint8_t>(r)});
            if (!breadth) push(next, static_cast<int32_t>(nodes.size() - 1));
        });
        if (stop) return finish(result.solvable);
    }
    return finish(false);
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
        if (r < 0 || r >= roomCount) break;
        TraceStep step;
        step.room = r;
        step.next = r == state.room;
        if (!rules.Targets(state).Has(r)) break;  // locked or off screen: the hero stays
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
    const RoomSet targets = rules.Targets(start);
    const bool withRoom = rules.Options().onScreenOnly;
    bool overflow = false;
    for (int r = 0; r < static_cast<int>(rules.Rooms().size()); ++r) {
        if (!targets.Has(r) || rules.DependsOnAdvertisement(start, r)) continue;
        HeroState next = start;
        StepResult step = rules.Enter(next, r, overflow);
        const bool same = next.progress == start.progress && next.unlocked == start.unlocked &&
                          next.keys == start.keys && next.power == start.power &&
                          (!withRoom || next.room == start.room);
        if (step == StepResult::ALIVE && same) continue;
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
