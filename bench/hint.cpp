// The hint: on every campaign level, from every state the solver's own line passes through (its start and
// the state after each move but the last), the time from a press to a ready hint as the worker spends it
// (the level's layout read, its rules built, the search), then the figures the bench table reads.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/play/level/HintSearch.h"
#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelSolver.h"

namespace {

double Since(std::chrono::steady_clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

}  // namespace

int main() {
    const levels::CharCatalog catalog = levels::GameCatalog("assets/Chars");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator("assets/LevelGames"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<double> times;
    int wrong = 0;
    std::printf("%-5s %6s %10s %10s\n", "level", "states", "max ms", "median ms");
    for (const auto& file : files) {
        std::string error;
        const auto model = levels::LevelModel::Load(file, error);
        if (!model) {
            std::printf("%s: %s\n", file.string().c_str(), error.c_str());
            ++wrong;
            continue;
        }
        const levels::LevelRules rules(*model, catalog);
        const levels::SolveResult line = levels::LevelSolver(rules).Solve();
        std::vector<levels::HeroState> along{rules.Start()};
        for (size_t i = 0; i + 1 < line.line.size(); ++i) {
            levels::HeroState next = along.back();
            rules.Resolve(next, line.line[i]);
            along.push_back(next);
        }
        std::vector<double> level;
        for (const levels::HeroState& state : along) {
            const auto begin = std::chrono::steady_clock::now();
            std::string loadError;
            const auto again = levels::LevelModel::Load(file, loadError);
            const levels::LevelRules fresh(*again, catalog);
            const HintResult hint = HintSearch::Solve(fresh, state);
            level.push_back(Since(begin));
            if (hint.outcome != HintPrice::Outcome::MOVE) ++wrong;
        }
        times.insert(times.end(), level.begin(), level.end());
        std::sort(level.begin(), level.end());
        std::printf("%-5d %6zu %10.2f %10.2f\n", model->level, level.size(), level.back(),
                    level[level.size() / 2]);
    }
    std::sort(times.begin(), times.end());
    const double maxMs = times.empty() ? 0 : times.back();
    const double medianMs = times.empty() ? 0 : times[times.size() / 2];
    std::printf("hints: %zu states on %zu levels, %d without a move; slowest %.2f ms, median %.2f ms\n",
                times.size(), files.size(), wrong, maxMs, medianMs);
    std::printf("FIGURES hint_max_ms=%.3f hint_median_ms=%.3f hint_without_move=%d\n", maxMs, medianMs,
                wrong);
    return 0;
}
