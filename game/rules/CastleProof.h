#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"

namespace levels {

enum class ProofVerdict { WINNABLE, NO_LINE, TOO_LARGE };

struct ProofResult {
    int generation = 0;
    ProofVerdict verdict = ProofVerdict::NO_LINE;
    std::vector<int> line;           // rooms entered, in order (LevelRules' room numbers)
    std::vector<std::string> moves;  // the line as "room X Y" / "next"
    size_t states = 0;
    bool stopped = false;  // called off before it was done (a newer castle, or the proof closing)
    // "WINNABLE IN N MOVES", "NO WINNING LINE" or "TOO LARGE TO PROVE".
    std::string Text() const;
};

// Proves castles off the frame: each Submit supersedes the last and calls off the search still running
// for an older castle; one worker thread solves the newest castle asked for, and a result that an edit
// made stale is dropped. Closing calls the search off too, so it never waits for a whole solve. Where
// there are no threads the castle is solved inside Submit.
class CastleProof {
  public:
    static constexpr size_t DEFAULT_MAX_STATES = 200000;

    explicit CastleProof(CharCatalog catalog, size_t maxStates = DEFAULT_MAX_STATES);
    ~CastleProof();
    CastleProof(const CastleProof&) = delete;
    CastleProof& operator=(const CastleProof&) = delete;

    int Submit(const LevelModel& model);
    // The result of the newest castle once it is in, once.
    std::optional<ProofResult> Poll();
    // Waits at most `seconds` for the newest castle's result; true when it is in.
    bool Wait(double seconds);
    int Generation() const;
    // True while the worker is searching a castle.
    bool Solving() const;
    // Called on the worker with every search it ends, finished or called off (for tests and logs).
    void OnSearched(std::function<void(const ProofResult&)> observer);

    // Solves at once on the calling thread; a raised `stop` ends the search unproven.
    static ProofResult Solve(const LevelModel& model, const CharCatalog& catalog, size_t maxStates,
                             const std::atomic<bool>* stop = nullptr);
    // Searches Solve ran on the calling thread: a frame's thread must never run one.
    static size_t SolvedOnThisThread();

  private:
    void Run();

    CharCatalog catalog;
    size_t maxStates;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::optional<LevelModel> pending;
    std::optional<ProofResult> result;
    int generation = 0;
    int pendingGeneration = 0;
    bool stopping = false;
    bool solving = false;
    std::atomic<bool> callOff{false};
    std::function<void(const ProofResult&)> searched;
#ifndef __EMSCRIPTEN__
    std::thread worker;
#endif
};

}  // namespace levels
