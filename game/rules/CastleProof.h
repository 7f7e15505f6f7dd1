#pragma once
#include <condition_variable>
#include <cstddef>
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
    // "WINNABLE IN N MOVES", "NO WINNING LINE" or "TOO LARGE TO PROVE".
    std::string Text() const;
};

// Proves castles off the frame: each Submit supersedes the last; one worker thread solves the newest
// castle asked for, and a result that an edit made stale is dropped. Where there are no threads the
// castle is solved inside Submit.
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

    // Solves at once on the calling thread.
    static ProofResult Solve(const LevelModel& model, const CharCatalog& catalog, size_t maxStates);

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
#ifndef __EMSCRIPTEN__
    std::thread worker;
#endif
};

}  // namespace levels
