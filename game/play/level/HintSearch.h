#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "game/play/level/HintPrice.h"
#include "game/rules/LevelRules.h"

// The answer to a hint: the first move of a winning line (the room's index, and whether the hero stays in
// its own room, which is a tap), or that the castle is lost, or that the search gave up.
struct HintResult {
    HintPrice::Outcome outcome = HintPrice::Outcome::NONE;
    int room = -1;
    int x = 0;
    int y = 0;
    bool stay = false;
    // AttemptState::Fingerprint of the state searched from.
    std::string fingerprint;
    size_t states = 0;
};

// Solves the running level from a record of its state on a worker thread, so no frame waits for it. One
// search at a time; the result is taken on the main thread.
class HintSearch {
  public:
    // The solver's own limit: past it nothing is proven and the hint says so.
    static constexpr size_t kMaxStates = 1000000;

    HintSearch() = default;
    HintSearch(const HintSearch&) = delete;
    HintSearch& operator=(const HintSearch&) = delete;
    ~HintSearch();

    // False (and nothing started) while a search runs.
    bool Start(const levels::LevelRules& rules, const levels::HeroState& from, size_t maxStates = kMaxStates);
    bool Running() const { return job != nullptr; }
    // The result once the worker is done (with `wait`, once it is, however long that takes); the search is
    // then over.
    std::optional<HintResult> Take(bool wait = false);

    static HintResult Solve(const levels::LevelRules& rules, const levels::HeroState& start,
                            size_t maxStates = kMaxStates);

  private:
    struct Job {
        std::atomic<bool> done{false};
        HintResult result;
    };
    std::shared_ptr<Job> job;
    std::thread worker;
};
