/*
 * Turns a saved attempt into a HeroState for the given rules, leaving the parsing to
 * ParseAttemptRecord.
 */
#include "tools/levels/SavedAttempt.h"

#include "engine/io/FileUtil.h"
#include "game/play/level/AttemptRecord.h"

namespace levels {

std::optional<HeroState> SavedAttempt::Parse(const LevelRules& rules, const std::string& text,
                                             std::string& error) {
    return ParseAttemptRecord(rules, text, error);
}

std::optional<HeroState> SavedAttempt::Load(const LevelRules& rules, const std::filesystem::path& path,
                                            std::string& error) {
    const std::optional<std::string> text = engine::FileUtil::ReadAll(path, kMaxBytes, &error);
    // ReadAll has been given the error text to fill, so a failed read returns without reaching
    // Parse.
    if (!text) return std::nullopt;
    return Parse(rules, *text, error);
}

}  // namespace levels
