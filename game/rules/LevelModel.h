#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct CharEntry {
    int charID = 0;
    int power = 0;
};

struct CellEntry {
    int type = 1;
    std::vector<CharEntry> chars;
};

struct AdsSlotEntry {
    int type = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// A level file read straight from its JSON, without the engine, so the solver stays fast.
class LevelModel {
  public:
    int level = 0;
    int codition = 0;
    int rows = 0;
    int cols = 0;
    std::vector<CellEntry> cells;  // row-major, top row first
    std::vector<AdsSlotEntry> adsSlots;

    // Fails (with a reason) on malformed JSON, wrong types or a ragged grid.
    static std::optional<LevelModel> Parse(const std::string& text, std::string& error);
    static std::optional<LevelModel> Load(const std::filesystem::path& path, std::string& error);

    const CellEntry* Cell(int x, int y) const;
    CellEntry* MutableCell(int x, int y);
    int CellType(int x, int y) const;  // 0 (no room) outside the grid
    std::string ToJson() const;
};

}  // namespace levels
