// Past the parsers: one document read as the player record and as the level-in-progress record (they
// share "Level", as a resumable pair does), then the sums a level plays on them: the title at the start,
// the bag refilled, the win's coins, the level counter passed, the coins credited once and doubled.
// Every sum on a stored number stops at the ends of int: a result that wrapped aborts here.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"
#include "game/data/ItemStack.h"
#include "game/data/PlayerData.h"
#include "game/play/actors/CharStack.h"
#include "game/play/level/LevelGameSave.h"
#include "game/screens/GameFrame.h"
#include "game/screens/VictoryFrame.h"

namespace {
void Check(bool ok) {
    if (!ok) std::abort();
}

// The bag as the hero refills it: one stack per character, amounts added up.
std::vector<CharStack> Refill(const std::vector<CharStack>& saved) {
    std::vector<CharStack> bag;
    for (const CharStack& stack : saved) {
        CharStack* entry = nullptr;
        for (CharStack& s : bag) entry = s.charID == stack.charID ? &s : entry;
        if (!entry) entry = &bag.emplace_back(stack.charID, 0);
        const int before = entry->amount;
        entry->Add(stack.amount);
        Check(stack.amount < 0 ? entry->amount <= before : entry->amount >= before);
    }
    return bag;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    const auto doc = engine::JsonText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (doc.is_discarded()) return 0;
    PlayerData player = PlayerData::FromJson(doc);
    const LevelGameSave save = LevelGameSave::FromJson(doc);
    const int level = player.Level;

    Check(GameFrame::LevelTitle(level).find('-') == std::string::npos);
    int bagCoins = 0;
    for (const CharStack& stack : Refill(save.lstItemBag)) {
        const CharStack doubled = stack * 2;
        Check(stack.amount < 0 ? doubled.amount <= stack.amount : doubled.amount >= stack.amount);
        if (stack.charID == CharID::COIN) bagCoins = stack.amount;
    }

    const int coins = VictoryFrame::CoinReward(level, bagCoins);
    if (bagCoins >= 0) Check(coins >= 25 && coins >= bagCoins);
    player.PassLevel(level);
    Check(player.Level >= level && (player.Level > level || level == INT_MAX));

    for (const int factor : {1, 2}) {
        const ItemStack credit = ItemStack(ItemID::COIN, coins) * factor;
        if (credit.amount < 0) continue;
        const int before = player.GetItemSaveByItemId(ItemID::COIN).amount;
        player.AddItem(credit);
        Check(player.GetItemSaveByItemId(ItemID::COIN).amount >= before);
    }
    for (const ItemStack& stack : player.Eventory) {
        const ItemStack doubled = stack * 2;
        Check(stack.amount < 0 ? doubled.amount <= stack.amount : doubled.amount >= stack.amount);
    }
    return 0;
}
