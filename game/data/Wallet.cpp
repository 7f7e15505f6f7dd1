/*
 * Changes the player's stacks in the record and announces what changed. Credit and Spend work in
 * memory and only mark the record changed, while claims and offers finish with one Write, so that
 * the credit and the vanished offer or applied mark reach the disk together. Without a record the
 * calls change nothing and report failure or an empty result.
 */
#include "game/data/Wallet.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "game/core/Counter.h"
#include "game/data/DataEvents.h"
#include "game/data/DataManager.h"
#include "game/data/PlayerData.h"

Wallet Wallet::Current() {
    DataManager* data = DataManager::Current();
    if (!data) return Wallet(nullptr, nullptr);
    // The wallet borrows the record and the manager, so it must not outlive either.
    return Wallet(&data->PlayerData(), [data] { return data->SaveNow(); });
}

bool Wallet::Write() {
    if (!record) return false;
    // Marking comes first, so a wallet without a save function still leaves its change to the
    // record's next write.
    record->MarkChanged();
    return save ? save() : false;
}

bool Wallet::Credit(const ItemStack& stack) {
    if (!record) return false;
    if (stack.amount < 0) {
        // Taking goes through Spend, so a negative credit can never drive a stack below zero.
        const ItemStack take(stack.itemID, -stack.amount);
        // A credit of -4 COIN becomes a spend of 4, and the stored total grows by 4 only once that
        // spend has succeeded.
        if (!Spend(take)) return false;
        if (stack.itemID == ItemID::COIN) {
            engine::PlayerPrefs::SetInt(
                PlayerData::TOTAL_SPENT_KEY,
                Counter::Add(engine::PlayerPrefs::GetInt(PlayerData::TOTAL_SPENT_KEY, 0), take.amount));
        }
        return true;
    }
    ItemStack& owned = record->GetItemSaveByItemId(stack.itemID);
    owned.amount = Counter::Add(owned.amount, stack.amount);
    record->MarkChanged();
    if (IsSkin(stack.itemID)) record->UpdateAchievements();
    // Announced after the stack is updated: the new amount first, then the change.
    DataEvents::ItemChange(stack.itemID, owned.amount, stack.amount);
    return true;
}

void Wallet::Credit(const std::vector<ItemStack>& stacks) {
    for (const ItemStack& stack : stacks) {
        if (stack.amount < 0) {
            engine::Debug::LogWarning("Add " + std::string(ToString(stack.itemID)) + " negative " +
                                      std::to_string(stack.amount));
        }
        Credit(stack);
    }
}

bool Wallet::Spend(const ItemStack& price) {
    if (!record || price.amount < 0) return false;
    ItemStack& owned = record->GetItemSaveByItemId(price.itemID);
    // Checked before the quest events, so a refused price counts for no quest. A price of 0
    // passes.
    if (owned.amount < price.amount) return false;
    if (price.itemID == ItemID::COIN) DataEvents::Quest(QuestID::SPENTCOIN, price.amount);
    if (price.itemID == ItemID::GEM) DataEvents::Quest(QuestID::SPENTGEM, price.amount);
    owned.amount -= price.amount;
    record->MarkChanged();
    DataEvents::ItemChange(price.itemID, owned.amount, price.amount);
    return true;
}

void Wallet::Pay(const std::vector<ItemStack>& reward, int factor) {
    for (const ItemStack& stack : reward) {
        const int amount = Counter::Mul(stack.Amount(), factor);
        // Zero and negative amounts are dropped here, because Credit would treat a negative one as
        // a spend. With factor 2, 55 COIN credits 110.
        if (amount > 0) Credit(ItemStack(stack.ItemID(), amount));
    }
}

bool Wallet::Claim(const std::vector<ItemStack>& reward, const Mark& mark) {
    if (!record) return false;
    // The mark and the credit both change the record in memory before the single Write below. The
    // result says that a record was there, not that the write succeeded.
    if (mark) mark(*record);
    Pay(reward, 1);
    Write();
    return true;
}

void Wallet::Offer(std::string_view source, std::vector<ItemStack> reward) {
    if (!record) return;
    auto& offers = record->lstPendingReward;
    auto it = std::find_if(offers.begin(), offers.end(),
                           [&](const PendingReward& p) { return p.source == source; });
    // An unknown source gets an empty entry that the next line fills, so each source holds at most
    // one offer.
    if (it == offers.end()) it = offers.insert(offers.end(), PendingReward{std::string(source), {}});
    it->reward = std::move(reward);
    Write();
}

bool Wallet::ClaimOffer(std::string_view source, int factor) {
    if (!record) return false;
    auto& offers = record->lstPendingReward;
    auto it = std::find_if(offers.begin(), offers.end(),
                           [&](const PendingReward& p) { return p.source == source; });
    if (it == offers.end()) return false;
    // The reward is moved out first, since erasing destroys the entry it lives in.
    const std::vector<ItemStack> reward = std::move(it->reward);
    offers.erase(it);
    Pay(reward, factor);
    Write();
    return true;
}

void Wallet::Decline(std::string_view source) {
    if (!record) return;
    auto& offers = record->lstPendingReward;
    const auto before = offers.size();
    std::erase_if(offers, [&](const PendingReward& p) { return p.source == source; });
    // Nothing is written when the source had no offer.
    if (offers.size() != before) Write();
}

std::optional<std::vector<ItemStack>> Wallet::Offered(std::string_view source) const {
    if (!record) return std::nullopt;
    for (const PendingReward& p : record->lstPendingReward)
        if (p.source == source) return p.reward;
    return std::nullopt;
}

std::vector<ItemStack> Wallet::PayLeftOvers() {
    if (!record || record->lstPendingReward.empty()) return {};
    std::vector<PendingReward> offers;
    // The swap empties the record's list before anything is paid, so the write below holds the
    // credits and no open offers.
    offers.swap(record->lstPendingReward);
    std::vector<ItemStack> paid;
    for (const PendingReward& offer : offers) {
        for (const ItemStack& stack : offer.reward) {
            if (stack.Amount() <= 0) continue;
            // Equal items are merged across offers: 30 COIN and 25 COIN are credited and returned
            // as one stack of 55.
            auto same = std::find_if(paid.begin(), paid.end(),
                                     [&](const ItemStack& s) { return s.ItemID() == stack.ItemID(); });
            if (same == paid.end())
                paid.push_back(stack);
            else
                same->Add(stack.Amount());
        }
        const std::string what = Describe(offer.reward);
        if (!what.empty())
            engine::Debug::Log("[DATA] the " + offer.source +
                               " reward left open in the last run is credited: " + what);
    }
    Pay(paid, 1);
    Write();
    return paid;
}

std::string Wallet::Describe(const std::vector<ItemStack>& reward) {
    std::string text;
    for (const ItemStack& stack : reward) {
        if (stack.Amount() <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(stack.Amount()) + " " + std::string(ToString(stack.ItemID()));
    }
    return text;
}
