/*
 * Describes how a reward on offer is stored in the player record; the check on its source refuses
 * an empty name.
 */
#include "game/data/PendingReward.h"

#include "game/data/RecordFields.h"

const RecordFields<PendingReward>& PendingReward::Fields() {
    static const RecordFields<PendingReward> fields =
        RecordFields<PendingReward>()
            .Add("source", &PendingReward::source, [](const std::string& s) { return !s.empty(); })
            .Required()
            .Add("reward", &PendingReward::reward);
    return fields;
}
