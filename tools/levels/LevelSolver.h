#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "tools/levels/LevelRules.h"

namespace levels {

struct SolveResult {
    bool solvable = false;
    bool overflow = false;  // some line drove the power past 32 bits
    bool capped = false;    // the search stopped at its state limit
    std::vector<int> line;  // rooms entered, in order
    size_t statesSearched = 0;
};

struct TraceStep {
    int room = -1;
    bool next = false;  // the hero stayed in its own room
    int64_t power = 0;  // after the move
    int keys = 0;
    StepResult result = StepResult::ALIVE;
};

// Breadth-first search over attempts: a shortest winning line, and the power after each move of a
// line so the real game can be checked against it.
class LevelSolver {
  public:
    static constexpr size_t kDefaultMaxStates = 1000000;

    explicit LevelSolver(const LevelRules& rules) : rules(rules) {}

    SolveResult Solve(size_t maxStates = kDefaultMaxStates) const;
    SolveResult SolveFrom(const HeroState& start, size_t maxStates = kDefaultMaxStates) const;
    // Plays a line from the start; stops at the first step that wins or loses.
    std::vector<TraceStep> Trace(const std::vector<int>& line) const;
    // First moves that change something, and how many of them can no longer lead to a win.
    int CountLosingFirstMoves(int& firstMoves, size_t maxStates = kDefaultMaxStates) const;

    // "room X Y", or "next" when the hero stays in its own room.
    std::string FormatMove(const TraceStep& step) const;
    std::vector<std::string> FormatLine(const std::vector<int>& line) const;

  private:
    const LevelRules& rules;
};

}  // namespace levels
