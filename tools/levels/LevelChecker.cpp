/*
 * Checks levels in stages of rising cost and prints the results as a table. CheckFolder runs
 * CheckFile on each JSON file, which loads the model and hands it to Check; Check calls Validate
 * and starts the solver only when no fault was found. Faults are collected as text in
 * LevelReport::errors, and a level passes exactly when that list stays empty, so each stage
 * appends to it instead of stopping the run. The later validators build a LevelRules from the
 * model and rely on the earlier ones having accepted the grid and its characters.
 */
#include "tools/levels/LevelChecker.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <map>
#include <regex>

#include "game/data/CharID.h"
#include "game/rules/CameraFraming.h"
#include "game/rules/CellType.h"

namespace levels {
namespace {

std::string At(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool SameType(const LevelModel& m, int x, int y, int type) {
    return m.Cell(x, y) && m.CellType(x, y) == type;
}

// The quarter at (x, y) of the given type must sit in a complete two-by-two block.
bool BigComplete(const LevelModel& m, int x, int y, int type) {
    // Steps back from the given quarter to the block's top-left cell: a BIG_BR at (3, 2) gives (2,
    // 1). All four cells are then compared, so it does not matter which quarter the caller found.
    int x0 = x - (type == BIG_TR || type == BIG_BR ? 1 : 0);
    int y0 = y - (type == BIG_BL || type == BIG_BR ? 1 : 0);
    return SameType(m, x0, y0, BIG_TL) && SameType(m, x0 + 1, y0, BIG_TR) &&
           SameType(m, x0, y0 + 1, BIG_BL) && SameType(m, x0 + 1, y0 + 1, BIG_BR);
}

}  // namespace

const char* LevelChecker::CoditionName(int codition) {
    switch (codition) {
        case 0:
            return "KILLALLENEMY";
        case 1:
            return "KILLBOSS";
        case 2:
            return "SAVEPRINCESS";
        default:
            // PrintRow also gets levels whose condition failed validation, so an unknown number
            // still needs a text.
            return "?";
    }
}

std::vector<std::string> LevelChecker::Validate(const LevelModel& model) const {
    std::vector<std::string> errors;
    ValidateGrid(model, errors);
    ValidateCharacters(model, errors);
    // The grid and character checks both run, so one pass lists the faults of both. The room check
    // needs a sound layout, and the camera check also needs a room count within the solver's
    // limit, so each waits for an empty list.
    if (errors.empty()) ValidateRooms(model, errors);
    if (errors.empty()) ValidateCamera(model, errors);
    return errors;
}

void LevelChecker::ValidateGrid(const LevelModel& m, std::vector<std::string>& errors) const {
    if (m.rows == 0 || m.cols == 0) errors.push_back("the grid is empty");
    if (viewLimits && (m.cols > kMaxCols || m.rows > kMaxRows)) {
        errors.push_back("the grid is " + std::to_string(m.cols) + "x" + std::to_string(m.rows) +
                         ", more than the whole-castle view shows legibly (" + std::to_string(kMaxCols) +
                         "x" + std::to_string(kMaxRows) + ")");
    }
    if (m.codition < 0 || m.codition > 2)
        errors.push_back("unknown win condition " + std::to_string(m.codition));
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x) {
            int t = m.CellType(x, y);
            if (t < CELL_NONE || t > BIG_BR)
                errors.push_back("cell " + At(x, y) + " has unknown type " + std::to_string(t));
            else if (t >= BIG_TL && !BigComplete(m, x, y, t))
                errors.push_back("big room at " + At(x, y) + " is incomplete");
            // A big room is known by its bottom-right cell, so characters in its other three
            // quarters would belong to no room. The same goes for empty and inactive cells.
            bool holdsRoom = t == CELL_NORMAL || t == BIG_BR;
            if (!holdsRoom && !m.Cell(x, y)->chars.empty()) {
                errors.push_back("cell " + At(x, y) + " holds characters but no room");
            }
        }
    }
}

namespace {

// What is wrong with one character placed in a room, or nothing.
std::string CharFault(const CharEntry& c, CharKind kind, bool last) {
    const bool trap = c.charID >= ToInt(CharID::HARMFUL_TRAP1) && c.charID <= ToInt(CharID::HARMFUL_TRAP3);
    switch (kind) {
        case CharKind::HERO:
            return c.power < 1 ? "the hero starts with no power" : "";
        case CharKind::ENEMY:
        case CharKind::BOSS:
            return c.power < 1 ? "an enemy needs a power of 1 or more" : "";
        case CharKind::ADDER:
            // The sign matters just for the trap ids: a trap with power -5 passes and one with 0
            // or 5 is a fault, while other adders may have either sign.
            return trap && c.power >= 0 ? "a trap needs a negative power" : "";
        case CharKind::MULTIPLIER:
            return c.power == 0 ? "a multiplier of 0 divides by zero" : "";
        case CharKind::WEAPON:
        case CharKind::AD_WEAPON:
        case CharKind::RANDOM_POWER:
            return c.power < 0 ? "a negative power here is not allowed" : "";
        case CharKind::PRINCESS:
            // The position counts every entry of the cell, so a princess followed by any other
            // character is a fault, whatever the win condition.
            return last ? "" : "a freed princess stays in front, so what stands behind her is out of reach";
        default:
            return "";
    }
}

}  // namespace

void LevelChecker::ValidateCharacters(const LevelModel& m, std::vector<std::string>& errors) const {
    int heroes = 0;
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x) {
            const std::vector<CharEntry>& chars = m.Cell(x, y)->chars;
            if (chars.size() > LevelRules::kMaxCharsPerRoom) {
                errors.push_back("room " + At(x, y) + " holds too many characters");
            }
            for (size_t i = 0; i < chars.size(); ++i) {
                const CharEntry& c = chars[i];
                const std::string where = "character " + std::to_string(c.charID) + " in " + At(x, y);
                std::optional<CharID> id = CharIDFromInt(c.charID);
                CharKind kind = catalog.Kind(c.charID);
                // An id must be a known CharID and also have a kind in the catalog. An entry that
                // fails is skipped before the hero count, so it cannot also count as a hero.
                if (!id || *id == CharID::NONE || kind == CharKind::UNKNOWN) {
                    errors.push_back("unknown " + where);
                    continue;
                }
                heroes += kind == CharKind::HERO;
                std::string fault = CharFault(c, kind, i + 1 == chars.size());
                if (!fault.empty()) errors.push_back(where + ": " + fault);
            }
        }
    }
    // Counted over the whole grid, because two heroes in different rooms are as wrong as two in
    // one.
    if (heroes != 1) errors.push_back("the level has " + std::to_string(heroes) + " heroes instead of one");
}

void LevelChecker::ValidateRooms(const LevelModel& m, std::vector<std::string>& errors) const {
    LevelRules rules(m, catalog);
    const auto& rooms = rules.Rooms();
    // Returning here keeps the list to this one fault, and since the list is no longer empty,
    // Validate skips the camera check as well.
    if (rules.TooLarge()) {
        errors.push_back("too large for the solver: " + std::to_string(rooms.size()) + " rooms (at most " +
                         std::to_string(LevelRules::kMaxRooms) + ")");
        return;
    }
    // Unlocking spreads from the hero's room to the neighbours of every room entered.
    RoomSet reached = rules.Start().unlocked, frontier = reached;
    // The frontier holds just the rooms added in the last round, so the loop ends once a round
    // adds nothing. If room 0 starts unlocked and rooms 0, 1 and 2 form a chain, the frontier goes
    // {0}, {1}, {2}, empty. This looks at the layout alone: whether the hero survives the way is
    // left to the solver.
    while (frontier.Any()) {
        RoomSet grown = reached;
        frontier.ForEach([&](int r) { grown |= rooms[static_cast<size_t>(r)].neighbourMask; });
        frontier = grown & ~reached;
        reached = grown;
    }
    for (size_t r = 0; r < rooms.size(); ++r) {
        if (!reached.Has(static_cast<int>(r)))
            errors.push_back("room " + At(rooms[r].x, rooms[r].y) + " can never be unlocked");
    }
    int targets = 0, keys = 0, princesses = 0;
    for (const RoomInfo& room : rooms) {
        for (CharKind k : room.kinds) {
            keys += k == CharKind::KEY;
            princesses += k == CharKind::PRINCESS;
            // Condition 0 counts enemies and bosses, 1 just bosses, and 2 princesses. ValidateGrid
            // has already rejected other numbers, so a count of zero means that the characters are
            // missing, not that the condition is unknown.
            if ((m.codition == 0 && (k == CharKind::ENEMY || k == CharKind::BOSS)) ||
                (m.codition == 1 && k == CharKind::BOSS) || (m.codition == 2 && k == CharKind::PRINCESS)) {
                ++targets;
            }
        }
    }
    if (targets == 0)
        errors.push_back(std::string("nothing to win: the level holds no target for ") +
                         CoditionName(m.codition));
    // This compares totals only; whether the keys can be collected in time is found out by the
    // solver.
    if (m.codition == 2 && keys < princesses) errors.push_back("fewer keys than princesses");
}

void LevelChecker::ValidateCamera(const LevelModel& m, std::vector<std::string>& errors) const {
    LevelRules rules(m, catalog);
    for (size_t r = 0; r < rules.Rooms().size(); ++r) {
        // The view depends on the screen's shape, so a pass here holds for kAspect, the reference
        // portrait screen, and not for every aspect.
        if (!CameraFraming::RoomInView(m, rules, static_cast<int>(r), kAspect)) {
            const RoomInfo& room = rules.Rooms()[r];
            errors.push_back("room " + At(room.x, room.y) + " falls outside its own camera framing");
        }
    }
}

LevelReport LevelChecker::Check(const LevelModel& model, const std::string& name) const {
    auto begin = std::chrono::steady_clock::now();
    LevelReport report;
    report.file = name;
    report.level = model.level;
    report.cols = model.cols;
    report.rows = model.rows;
    report.codition = model.codition;
    report.errors = Validate(model);
    // Built even for a faulty level, so that its row in the table still shows room and character
    // counts.
    LevelRules rules(model, catalog);
    report.rooms = static_cast<int>(rules.Rooms().size());
    for (const RoomInfo& room : rules.Rooms()) report.characters += static_cast<int>(room.chars.size());
    // The solver's fields keep their defaults when validation failed, so such a row shows NO and
    // zeros without any search having run.
    if (report.errors.empty()) {
        LevelSolver solver(rules);
        SolveResult result = solver.Solve();
        report.solvable = result.solvable;
        report.lineLength = static_cast<int>(result.line.size());
        report.states = result.statesSearched;
        // Overflow is a fault in its own right: a level can be solvable and still fail because
        // some other line leaves the 32-bit range.
        if (result.overflow) report.errors.push_back("a line drives the power past 32 bits");
        // A capped search proves nothing about the lines it did not reach, so the message about a
        // missing winning line is kept for searches that ran to their end.
        if (result.capped)
            report.errors.push_back("the search gave up after " + std::to_string(result.statesSearched) +
                                    " states");
        else if (!result.solvable)
            report.errors.push_back("no winning line");
        // Asking which first moves lose the win makes sense only when there is a win to lose. The
        // call also fills in firstMoves.
        if (result.solvable) report.losingFirstMoves = solver.CountLosingFirstMoves(report.firstMoves);
    }
    report.millis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    return report;
}

LevelReport LevelChecker::CheckFile(const std::filesystem::path& path) const {
    std::string error;
    std::optional<LevelModel> model = LevelModel::Load(path, error);
    if (!model) {
        // The level stays 0 in this report, which CheckFolder uses to leave it out of the
        // duplicate check.
        LevelReport report;
        report.file = path.filename().string();
        report.errors.push_back(error);
        return report;
    }
    LevelReport report = Check(*model, path.filename().string());
    // At most six digits match, so std::stoi cannot overflow. Leading zeros are accepted: 007.json
    // stands for level 7. Files with other names are not compared with their level number.
    static const std::regex numbered("([0-9]{1,6})\\.json");
    std::smatch match;
    const std::string file = path.filename().string();
    if (std::regex_match(file, match, numbered) && std::stoi(match[1].str()) != model->level) {
        report.errors.push_back("file name says level " + std::to_string(std::stoi(match[1].str())) +
                                " but the file says " + std::to_string(model->level));
    }
    return report;
}

void LevelChecker::PrintHeader(std::ostream& out) {
    // std::setw lasts for one item while left and right stay in force, so each column sets its
    // width anew. The widths must match those in PrintRow.
    out << std::left << std::setw(10) << "file" << std::right << std::setw(6) << "level" << std::setw(7)
        << "grid" << std::setw(6) << "rooms" << std::setw(6) << "chars"
        << "  " << std::left << std::setw(13) << "condition" << std::right << std::setw(9) << "solvable"
        << std::setw(5) << "line" << std::setw(9) << "states" << std::setw(8) << "losing" << std::setw(10)
        << "ms"
        << "\n";
}

void LevelChecker::PrintRow(std::ostream& out, const LevelReport& r) {
    std::string grid = std::to_string(r.cols) + "x" + std::to_string(r.rows);
    // The losing column reads as a fraction: 2/5 means that two of five first moves can no longer
    // lead to a win.
    std::string losing = std::to_string(r.losingFirstMoves) + "/" + std::to_string(r.firstMoves);
    out << std::left << std::setw(10) << r.file << std::right << std::setw(6) << r.level << std::setw(7)
        << grid << std::setw(6) << r.rooms << std::setw(6) << r.characters << "  " << std::left
        << std::setw(13) << CoditionName(r.codition) << std::right << std::setw(9)
        << (r.solvable ? "yes" : "NO") << std::setw(5) << r.lineLength << std::setw(9) << r.states
        << std::setw(8) << losing << std::setw(10) << std::fixed << std::setprecision(1) << r.millis << "\n";
}

bool LevelChecker::CheckFolder(const std::filesystem::path& dir, std::ostream& out, bool progress) const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and so ends in the message below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the output repeatable and fixes which of two
    // files with the same level number gets the fault. Paths compare as text, so 10.json comes
    // before 2.json.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        out << "no level files in " << dir.string() << "\n";
        return false;
    }
    auto begin = std::chrono::steady_clock::now();
    PrintHeader(out);
    std::vector<LevelReport> failed;
    std::map<int, std::string> numbers;
    int index = 0;
    for (const auto& file : files) {
        if (progress)
            out << "\r[" << ++index << "/" << files.size() << "] " << file.filename().string() << std::flush;
        LevelReport report = CheckFile(file);
        auto [it, fresh] = numbers.try_emplace(report.level, report.file);
        // try_emplace keeps the first file's name, so the fault lands on each later file and names
        // the first. It must be added before the report is copied into failed below.
        if (!fresh && report.level != 0) report.errors.push_back("level number also used by " + it->second);
        // Returns to the start of the line and erases the progress text, so the row does not print
        // over its remains.
        if (progress) out << "\r\033[K";
        PrintRow(out, report);
        if (!report.errors.empty()) failed.push_back(report);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Faults are held back until every row is out, which keeps the table in one piece.
    for (const LevelReport& r : failed) {
        for (const std::string& e : r.errors) out << "FAIL " << r.file << ": " << e << "\n";
    }
    out << files.size() << " levels, " << files.size() - failed.size() << " passed, " << failed.size()
        << " failed, " << std::fixed << std::setprecision(2) << seconds << " s\n";
    return failed.empty();
}

}  // namespace levels
