/*
 * Command-line front end for checking and solving levels. main picks the command from the first
 * argument; check and report go through LevelChecker, while solve and trace share Solve, which
 * loads one level, optionally replaces the start with a saved attempt, and searches from there.
 * Assets are found through Resolve, so the tool also works outside the source tree. Results go to
 * standard output and, for solve and trace, faults go to standard error, with the exit code
 * telling a disproved level from an undecided one.
 */
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/play/level/LevelCatalog.h"
#include "game/rules/LevelSolver.h"
#include "tools/levels/LevelChecker.h"
#include "tools/levels/SavedAttempt.h"

namespace fs = std::filesystem;

namespace {

fs::path BinaryDir(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running executable, whatever the current directory is. Where it
    // cannot be read, argv[0] is made absolute instead.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path();
}

// A path that does not exist as given is looked up beside the binary (its copied assets), then in the
// source tree.
fs::path Resolve(const fs::path& given, const fs::path& binaryDir) {
    std::error_code ec;
    if (fs::exists(given, ec) || given.is_absolute()) return given;
    for (const fs::path& base : {binaryDir, fs::path(PARAPET_SOURCE_DIR)}) {
        if (fs::exists(base / given, ec)) return base / given;
    }
    // Returning the path unchanged lets the caller's own error message name what the user typed.
    return given;
}

levels::CharCatalog Catalog(const fs::path& binaryDir) {
    return levels::GameCatalog(Resolve("assets/Chars", binaryDir));
}

// One JSON line a file, for the level generator.
int Report(const std::vector<std::string>& files, const fs::path& binaryDir) {
    levels::LevelChecker checker(Catalog(binaryDir));
    for (const std::string& file : files) {
        levels::LevelReport r = checker.CheckFile(file);
        nlohmann::json line = {{"file", file},          {"errors", r.errors}, {"solvable", r.solvable},
                               {"line", r.lineLength},  {"states", r.states}, {"losing", r.losingFirstMoves},
                               {"first", r.firstMoves}, {"ms", r.millis}};
        std::cout << line.dump() << "\n";
    }
    // Faults travel in each line's errors array, so the exit code is 0 even when a level fails or
    // cannot be loaded.
    return 0;
}

bool ParseCount(const std::string& text, size_t& out) {
    // Nine digits at most keep the value below 1,000,000,000, so std::stoul cannot throw. Signs
    // and spaces are refused, and so is zero.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoul(text);
    return out > 0;
}

int Usage() {
    std::cerr
        << "usage: parapet-levels check [DIR]\n"
           "       parapet-levels solve FILE [--from SAVE] [--max-states N]\n"
           "       parapet-levels trace FILE [--from SAVE] [--max-states N]\n"
           "       parapet-levels report FILE...\n"
           "exit codes: 0 solved, 1 no winning line or bad file, 2 usage, 3 nothing proven (the search\n"
           "gave up, or the castle is too large for the solver)\n";
    return 2;
}

int Check(const fs::path& dir, const fs::path& binaryDir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::cerr << "not a folder: " << dir.string() << "\n";
        return 1;
    }
    levels::LevelChecker checker(Catalog(binaryDir));
    // Progress is shown only on a terminal, so redirected output holds no carriage returns or
    // escape codes.
    return checker.CheckFolder(dir, std::cout, isatty(STDOUT_FILENO) != 0) ? 0 : 1;
}

struct SolveArgs {
    fs::path file;
    std::optional<fs::path> from;  // a level-in-progress record to start from
    bool trace = false;
    size_t maxStates = levels::LevelSolver::kDefaultMaxStates;
};

bool ParseSolveArgs(const std::vector<std::string>& args, const fs::path& binaryDir, SolveArgs& out) {
    // The command and file make two arguments and each option adds a name and a value, so a valid
    // count is even. This also guarantees that args[i + 1] exists in the loop.
    if (args.size() < 2 || args.size() % 2 != 0) return false;
    out.trace = args[0] == "trace";
    out.file = Resolve(args[1], binaryDir);
    for (size_t i = 2; i < args.size(); i += 2) {
        if (args[i] == "--max-states" && ParseCount(args[i + 1], out.maxStates)) continue;
        // A second --from falls through to the failure below, whereas a repeated --max-states
        // overwrites the earlier one.
        if (args[i] == "--from" && !out.from) {
            out.from = args[i + 1];
            continue;
        }
        return false;
    }
    return true;
}

int Solve(const SolveArgs& a, const fs::path& binaryDir) {
    const std::string file = a.file.string();
    std::string error;
    std::optional<levels::LevelModel> model = levels::LevelModel::Load(a.file, error);
    if (!model) {
        std::cerr << file << ": " << error << "\n";
        return 1;
    }
    levels::LevelChecker checker(Catalog(binaryDir));
    // Faults are only printed here. Unlike LevelChecker::Check, this goes on to search a level
    // that failed validation.
    for (const std::string& e : checker.Validate(*model)) std::cerr << file << ": " << e << "\n";
    levels::LevelRules rules(*model, levels::CharCatalog(Catalog(binaryDir)));
    if (rules.TooLarge()) {
        std::cerr << file << ": too large for the solver (" << rules.Rooms().size() << " rooms, at most "
                  << levels::LevelRules::kMaxRooms << ", and at most " << levels::LevelRules::kMaxCharsPerRoom
                  << " characters a room): nothing is proven\n";
        return 3;
    }
    levels::HeroState start = rules.Start();
    // The record is read against this level's rules, so it has to fit the same layout.
    if (a.from) {
        std::optional<levels::HeroState> saved = levels::SavedAttempt::Load(rules, *a.from, error);
        if (!saved) {
            std::cerr << a.from->string() << ": not a state of " << file << ": " << error << "\n";
            return 1;
        }
        start = *saved;
    }
    levels::LevelSolver solver(rules);
    levels::SolveResult result = solver.SolveFrom(start, a.maxStates);
    // A line found before the limit is still a win, so only a capped search without one is
    // undecided and returns 3.
    if (result.capped && !result.solvable) {
        std::cerr << file << ": gave up after " << result.statesSearched << " states: nothing is proven\n";
        return 3;
    }
    if (!result.solvable) {
        std::cerr << file << ": no winning line (" << result.statesSearched << " states searched)\n";
        return 1;
    }
    if (!a.trace) {
        for (const std::string& move : solver.FormatLine(result.line, start.room)) std::cout << move << "\n";
        return 0;
    }
    std::cout << "start power " << start.power << "\n";
    // The replay must begin at the state the search used; from another start the same rooms could
    // give other powers.
    for (const levels::TraceStep& step : solver.Trace(result.line, start)) {
        std::cout << solver.FormatMove(step) << "  power " << step.power << "  keys " << step.keys
                  << (step.result == levels::StepResult::WON ? "  won" : "") << "\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path binaryDir = BinaryDir(argv[0]);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    // Further arguments after the folder match no command and end in the usage text.
    if (args[0] == "check" && args.size() <= 2) {
        return Check(Resolve(args.size() == 2 ? args[1] : "assets/LevelGames", binaryDir), binaryDir);
    }
    if (args[0] == "solve" || args[0] == "trace") {
        SolveArgs solve;
        if (!ParseSolveArgs(args, binaryDir, solve)) return Usage();
        return Solve(solve, binaryDir);
    }
    if (args[0] == "report" && args.size() >= 2) return Report({args.begin() + 1, args.end()}, binaryDir);
    return Usage();
}
