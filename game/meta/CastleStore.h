#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/meta/CastleInfo.h"
#include "game/rules/LevelModel.h"

// The player's castles in the data folder: one level file each under "castles" (the campaign's format,
// level 0, so the level checker reads them), and "castles.json" beside it with their names and whether
// they were proven. Every write is atomic; every read has the limits of any level file.
class CastleStore {
  public:
    static constexpr const char* FOLDER = "castles";
    static constexpr const char* INDEX = "castles.json";
    static constexpr size_t MAX_FILE_BYTES = 256u << 10;
    static constexpr size_t MAX_CASTLES = 60;
    static constexpr size_t MAX_NAME = 24;

    static std::filesystem::path Folder();
    // The castles, oldest first; files that cannot be read are left out (logged).
    static std::vector<CastleInfo> List();
    // Writes the castle (a new one when info.id is empty, which then gets its id); false with the reason.
    static bool Save(CastleInfo& info, const levels::LevelModel& model, std::string& error);
    static std::optional<levels::LevelModel> Load(const std::string& id, std::string& error);
    static bool Remove(const std::string& id);
    // A level file read as the game reads every level file, then checked as a castle.
    static std::optional<levels::LevelModel> Read(const std::filesystem::path& path, std::string& error);
    // Printable, at most MAX_NAME characters; "CASTLE" when nothing is left.
    static std::string CleanName(const std::string& name);

  private:
    static bool ValidId(const std::string& id);
};
