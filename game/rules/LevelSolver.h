#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "game/rules/LevelRules.h"

namespace levels {

struct SolveResult {
    bool solvable = false;
    bool overflow = false;      // some line drove the power past 32 bits
    bool capped = false;        // the search stopped at its state limit: nothing is proven either way
    bool tooLarge = false;      // the castle is beyond what a state holds: nothing is proven either way
    bool stopped = false;       // the caller called the search off: nothing is proven either way
    bool shortest = false;      // the line is a shortest one (found breadth first)
    std::vector<int> line;      // rooms entered, in order
    size_t statesSearched = 0;  // states expanded, breadth first and best first together
    size_t statesKept = 0;      // states stored (the state limit counts these)
    size_t bytes = 0;           // the most memory the search held at once
    double bytesPerState = 0;   // memory at the end over the states stored (twins included)
    size_t packedBytes = 0;     // of that, the packed form of one distinct state (all but its power)
    bool Proven() const { return !capped && !tooLarge && !stopped; }
};

struct TraceStep {
    int room = -1;
    bool next = false;  // the hero stayed in its own room
    int64_t power = 0;  // after the move
    int keys = 0;
    StepResult result = StepResult::ALIVE;
};

// Search over attempts: breadth first for a shortest winning line while the castle is small enough,
// then, on the same states, best first (fewest characters left, strongest first) for any winning line.
// States that differ only by a lower power are dominated and dropped, and so are states from which no
// order could beat an enemy the win needs (ReachBound). Also the power after each move of a line so the
// real game can be checked against it.
class LevelSolver {
  public:
    static constexpr size_t kDefaultMaxStates = 1000000;
    static constexpr size_t kShortestBudget = 60000;

    // shortestBudget: states searched breadth first before the search settles for any winning line.
    explicit LevelSolver(const LevelRules& levelRules, size_t budget = kShortestBudget)
        : rules(levelRules), shortestBudget(budget) {}

    SolveResult Solve(size_t maxStates = kDefaultMaxStates) const;
    // A flag another thread may raise to end a running search at its next state (kept by the caller).
    void StopWhen(const std::atomic<bool>* flag) { stopFlag = flag; }
    SolveResult SolveFrom(const HeroState& start, size_t maxStates = kDefaultMaxStates) const;
    // Plays a line from the start (or from a given state); stops at the first step that wins or loses.
    std::vector<TraceStep> Trace(const std::vector<int>& line) const;
    std::vector<TraceStep> Trace(const std::vector<int>& line, const HeroState& start) const;
    // First moves that change something, and how many of them can no longer lead to a win.
    int CountLosingFirstMoves(int& firstMoves, size_t maxStates = kDefaultMaxStates) const;

    // "room X Y", or "next" when the hero stays in its own room.
    std::string FormatMove(const TraceStep& step) const;
    std::vector<std::string> FormatLine(const std::vector<int>& line) const;
    std::vector<std::string> FormatLine(const std::vector<int>& line, int heroRoom) const;

  private:
    const LevelRules& rules;
    size_t shortestBudget;
    const std::atomic<bool>* stopFlag = nullptr;
};

}  // namespace levels
