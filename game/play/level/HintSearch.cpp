/*
 * Runs the level solver on copies of the rules and hero state, on a worker thread where there is
 * one, and turns the first room of the found line into a hint. Start opens a job, and Take must
 * collect it before another can start.
 */
#include "game/play/level/HintSearch.h"

#include "game/play/level/AttemptState.h"
#include "game/rules/LevelSolver.h"

// Waits for a running search, since destroying a joinable std::thread ends the program.
HintSearch::~HintSearch() {
    if (worker.joinable()) worker.join();
}

bool HintSearch::Start(const levels::LevelRules& rules, const levels::HeroState& from, size_t maxStates) {
    if (job) return false;
    if (worker.joinable()) worker.join();
    job = std::make_shared<Job>();
    // The worker owns copies: the level may move on or close while it searches.
    auto run = [j = job, copy = rules, from, maxStates] {
        j->result = Solve(copy, from, maxStates);
        // Pairs with the acquire load in Take: a reader that sees `done` also sees the whole
        // result.
        j->done.store(true, std::memory_order_release);
    };
#ifdef __EMSCRIPTEN__
    run();  // the browser build has no threads: the search runs within the press's frame
#else
    worker = std::thread(std::move(run));
#endif
    return true;
}

std::optional<HintResult> HintSearch::Take(bool wait) {
    if (!job || (!wait && !job->done.load(std::memory_order_acquire))) return std::nullopt;
    if (worker.joinable()) worker.join();
    HintResult result = std::move(job->result);
    job = nullptr;
    return result;
}

HintResult HintSearch::Solve(const levels::LevelRules& rules, const levels::HeroState& start,
                             size_t maxStates) {
    HintResult out;
    out.fingerprint = AttemptState::Fingerprint(start);
    const levels::LevelSolver solver(rules);
    const levels::SolveResult found = solver.SolveFrom(start, maxStates);
    out.states = found.statesKept;
    if (found.solvable && !found.line.empty()) {
        out.outcome = HintPrice::Outcome::MOVE;
        out.room = found.line.front();
        const levels::RoomInfo& info = rules.Rooms()[static_cast<size_t>(out.room)];
        out.x = info.x;
        out.y = info.y;
        out.stay = out.room == start.room;
    } else {
        // A search that proved nothing gives NONE, so the castle is not reported as lost.
        out.outcome = found.Proven() ? HintPrice::Outcome::LOST : HintPrice::Outcome::NONE;
    }
    return out;
}
