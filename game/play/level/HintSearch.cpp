#include "game/play/level/HintSearch.h"

#include <cstdio>
#include <mutex>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "game/play/level/AttemptRecord.h"
#include "game/play/level/AttemptState.h"
#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelSolver.h"

namespace {
// Read once, by the first search, on its worker.
const levels::CharCatalog& Catalog(const std::filesystem::path& dir) {
    static levels::CharCatalog catalog;
    static std::once_flag once;
    std::call_once(once, [&dir] { catalog = levels::GameCatalog(dir); });
    return catalog;
}
}  // namespace

HintSearch::~HintSearch() {
    if (worker.joinable()) worker.join();
}

bool HintSearch::Start(int level, std::string record, size_t maxStates) {
    if (job) return false;
    if (worker.joinable()) worker.join();
    job = std::make_shared<Job>();
    // The engine is asked for the paths here: the worker touches nothing of it.
    char file[64];
    std::snprintf(file, sizeof file, "LevelGames/%03d.json", level);
    auto run = [j = job, layout = engine::Resources::AssetPath(file),
                chars = engine::Resources::AssetPath("Chars"), text = std::move(record), maxStates] {
        j->result = SolveRecord(layout, chars, text, j->error, maxStates);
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
    if (!job->error.empty()) engine::Debug::LogWarning("hint: " + job->error);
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
        out.outcome = found.Proven() ? HintPrice::Outcome::LOST : HintPrice::Outcome::NONE;
    }
    return out;
}

HintResult HintSearch::SolveRecord(const std::filesystem::path& layout, const std::filesystem::path& chars,
                                   const std::string& record, std::string& error, size_t maxStates) {
    auto model = levels::LevelModel::Load(layout, error);
    if (!model) return {};
    const levels::LevelRules rules(*model, Catalog(chars));
    const std::optional<levels::HeroState> start = levels::ParseAttemptRecord(rules, record, error);
    if (!start) return {};
    return Solve(rules, *start, maxStates);
}
