#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/rules/CharCatalog.h"
#include "game/rules/LevelModel.h"
#include "game/rules/LevelSolver.h"

namespace levels {

struct LevelReport {
    std::string file;
    int level = 0;
    int cols = 0;
    int rows = 0;
    int rooms = 0;
    int characters = 0;
    int codition = 0;
    bool solvable = false;
    int lineLength = 0;
    size_t states = 0;
    int firstMoves = 0;
    int losingFirstMoves = 0;
    double millis = 0.0;
    std::vector<std::string> errors;  // empty when the level passes
};

// Validates a level against the rules of the layout, the camera and the game, then solves it.
class LevelChecker {
  public:
    static constexpr double kAspect = 1080.0 / 1920.0;  // the reference portrait screen
    static constexpr int kMaxCols = 8;
    static constexpr int kMaxRows = 14;

    // campaignView: the grid must fit the whole-castle view of a phone (the campaign's levels); without
    // it any castle the solver can hold passes (the benchmark's castles).
    explicit LevelChecker(CharCatalog chars, bool campaignView = true)
        : catalog(std::move(chars)), viewLimits(campaignView) {}

    LevelReport CheckFile(const std::filesystem::path& path) const;
    LevelReport Check(const LevelModel& model, const std::string& name) const;
    // Layout-only checks (no solving); each entry names one fault.
    std::vector<std::string> Validate(const LevelModel& model) const;
    // Every level file of dir, one row each and a summary; false when any fails.
    bool CheckFolder(const std::filesystem::path& dir, std::ostream& out, bool progress) const;

    static const char* CoditionName(int codition);
    static void PrintHeader(std::ostream& out);
    static void PrintRow(std::ostream& out, const LevelReport& report);

  private:
    void ValidateGrid(const LevelModel& model, std::vector<std::string>& errors) const;
    void ValidateCharacters(const LevelModel& model, std::vector<std::string>& errors) const;
    void ValidateRooms(const LevelModel& model, std::vector<std::string>& errors) const;
    void ValidateCamera(const LevelModel& model, std::vector<std::string>& errors) const;

    CharCatalog catalog;
    bool viewLimits = true;
};

}  // namespace levels
