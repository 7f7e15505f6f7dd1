#pragma once
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "game/play/actors/CharStack.h"
#include "game/play/actors/EnemyRewardInfo.h"

// An enemy's reward table and its weighted draw.
class EnemyReward : public engine::Component {
  public:
    std::vector<EnemyRewardInfo> lstEnemyRewardsInfo;

    // Nothing for an empty table, all-zero weights, or a winner without a catalogue template.
    std::optional<CharStack> GetReward() const;
};
