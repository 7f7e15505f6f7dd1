/*
 * Decides whether a castle can be won, either at once through Solve or on a worker thread fed by
 * Submit. Submit stores the newest castle, raises the call-off flag and wakes Run, which solves
 * without holding the mutex and then publishes the result for Poll or Wait. The generation number
 * ties them together: a result counts only while its number equals the latest one handed out.
 */
#include "game/rules/CastleProof.h"

#include <chrono>
#include <utility>

#include "game/rules/LevelRules.h"
#include "game/rules/LevelSolver.h"
#include "game/rules/WinCondition.h"

namespace levels {

std::string ProofResult::Text() const {
    switch (verdict) {
        case ProofVerdict::WINNABLE:
            return "WINNABLE IN " + std::to_string(line.size()) + (line.size() == 1 ? " MOVE" : " MOVES");
        case ProofVerdict::TOO_LARGE:
            return "TOO LARGE TO PROVE";
        case ProofVerdict::NO_LINE:
            break;
    }
    return "NO WINNING LINE";
}

namespace {
// Kept per thread, so the worker's searches stay out of the caller's count.
thread_local size_t solvedHere = 0;
}  // namespace

size_t CastleProof::SolvedOnThisThread() { return solvedHere; }

ProofResult CastleProof::Solve(const LevelModel& model, const CharCatalog& catalog, size_t maxStates,
                               const std::atomic<bool>* stop) {
    ++solvedHere;
    ProofResult out;
    LevelRules rules(model, catalog);
    if (rules.TooLarge()) {
        out.verdict = ProofVerdict::TOO_LARGE;
        return out;
    }
    // NO_LINE is the default verdict, so leaving here reports a castle that cannot be won.
    if (!rules.Playable()) return out;
    // A castle whose win condition asks for nobody cannot be won: the level checker refuses it too.
    bool target = false;
    for (const RoomInfo& room : rules.Rooms())
        for (CharKind kind : room.kinds) target = target || WinNeeds(kind, model.codition);
    if (!target) return out;
    LevelSolver solver(rules);
    solver.StopWhen(stop);
    const SolveResult r = solver.Solve(maxStates);
    out.states = r.statesSearched;
    out.stopped = r.stopped;
    if (r.solvable) {
        out.verdict = ProofVerdict::WINNABLE;
        out.line = r.line;
        out.moves = solver.FormatLine(r.line);
    } else if (!r.Proven()) {
        // An unfinished search has not ruled out a win, so NO_LINE would be wrong here.
        out.verdict = ProofVerdict::TOO_LARGE;
    }
    return out;
}

CastleProof::CastleProof(CharCatalog cat, size_t states) : catalog(std::move(cat)), maxStates(states) {
#ifndef __EMSCRIPTEN__
    worker = std::thread([this] { Run(); });
#endif
}

CastleProof::~CastleProof() {
    {
        // Set under the mutex so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep. The lock is released before the join because Run needs it
        // to finish.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        pending.reset();
        callOff = true;
    }
    wake.notify_all();
#ifndef __EMSCRIPTEN__
    if (worker.joinable()) worker.join();
#endif
}

int CastleProof::Submit(const LevelModel& model) {
    int gen = 0;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // If castle 1 is being searched when 2 and then 3 are submitted, 3 overwrites 2 in
        // pending, so 2 is not searched, and 1 is dropped because generation is now 3.
        gen = ++generation;
        pending = model;
        pendingGeneration = gen;
        result.reset();
        callOff = true;
    }
#ifdef __EMSCRIPTEN__
    ProofResult r = Solve(model, catalog, maxStates);
    r.generation = gen;
    std::lock_guard<std::mutex> lock(mutex);
    pending.reset();
    if (searched) searched(r);
    result = std::move(r);
#else
    wake.notify_one();
#endif
    return gen;
}

void CastleProof::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || pending.has_value(); });
        if (stopping) return;
        LevelModel model = std::move(*pending);
        const int gen = pendingGeneration;
        pending.reset();
        // Raised again by the next Submit or by closing, both under this lock.
        callOff = false;
        solving = true;
        lock.unlock();
        ProofResult r = Solve(model, catalog, maxStates, &callOff);
        r.generation = gen;
        lock.lock();
        solving = false;
        // Runs with the mutex held, so the observer must not call this object's locking methods.
        if (searched) searched(r);
        // An edit since then made this one stale.
        if (gen == generation && !r.stopped) result = std::move(r);
        // Sent even when the result was dropped; Wait checks the generation again and keeps
        // waiting.
        done.notify_all();
    }
}

std::optional<ProofResult> CastleProof::Poll() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!result || result->generation != generation) return std::nullopt;
    std::optional<ProofResult> out = std::move(result);
    result.reset();
    return out;
}

bool CastleProof::Wait(double seconds) {
    std::unique_lock<std::mutex> lock(mutex);
    return done.wait_for(lock, std::chrono::duration<double>(seconds), [this] {
        return result && result->generation == generation;
    }) || (result && result->generation == generation);
}

bool CastleProof::Solving() const {
    std::lock_guard<std::mutex> lock(mutex);
    return solving;
}

void CastleProof::OnSearched(std::function<void(const ProofResult&)> observer) {
    std::lock_guard<std::mutex> lock(mutex);
    searched = std::move(observer);
}

int CastleProof::Generation() const {
    std::lock_guard<std::mutex> lock(mutex);
    return generation;
}

}  // namespace levels
