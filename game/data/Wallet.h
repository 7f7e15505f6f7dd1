#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ItemStack.h"

class PlayerData;

// The one owner of the player's money and items: every credit and spend of the record comes here, which
// announces the change (IteamChange), keeps the spent totals and marks the record changed for its keeper.
// A claim's "taken" mark and its credit change the record together and are written at once, in one write,
// so a quit or a kill at any later moment keeps the reward exactly once. Flying icons and counters only
// show what is credited already. A reward on offer and not yet chosen is kept in the record as pending
// (PendingReward) and paid at the next start.
class Wallet {
  public:
    // Writes the record now and returns once it is on the disk; false when it could not be written.
    using Save = std::function<bool()>;
    using Mark = std::function<void(PlayerData&)>;

    // Without `write` a claim is only marked changed: written with the record's next write.
    explicit Wallet(PlayerData* owned, Save write = nullptr) : record(owned), save(std::move(write)) {}
    // The live record's wallet; one that does nothing when there is no record.
    static Wallet Current();

    // Adds to the player's stack of that item; a negative amount is a spend (Spend) that also counts the
    // coins in the stored total "total_spent". False when nothing changed for want of a record or funds.
    bool Credit(const ItemStack& stack);
    // Each stack in order; a negative one is logged first ("Add COIN negative -4").
    void Credit(const std::vector<ItemStack>& stacks);
    // Takes the amount if the player has that much; false, and nothing changes or is announced, when not.
    // Coins and gems spent count for the spending quests.
    bool Spend(const ItemStack& price);

    // Applies `mark` (what makes the claim taken: a day ticked, a quest received) and credits `reward`.
    // False when there is no record.
    bool Claim(const std::vector<ItemStack>& reward, const Mark& mark = nullptr);
    bool Claim(const ItemStack& reward, const Mark& mark = nullptr) {
        return Claim(std::vector<ItemStack>{reward}, mark);
    }

    // Keeps `reward` on offer from `source` until the player claims or declines it; a later offer from the
    // same source replaces it.
    void Offer(std::string_view source, std::vector<ItemStack> reward);
    // Credits `factor` times the offer from `source` and forgets the offer, in one write. False, and
    // nothing credited, when `source` has nothing on offer.
    bool ClaimOffer(std::string_view source, int factor = 1);
    // The player turned the offer down.
    void Decline(std::string_view source);
    std::optional<std::vector<ItemStack>> Offered(std::string_view source) const;

    // At start: pays every offer the last run left open, at its plain amount, once. Returns what it paid.
    std::vector<ItemStack> PayLeftOvers();
    // "55 COIN, 2 GEM": for notices and log lines.
    static std::string Describe(const std::vector<ItemStack>& reward);

  private:
    void Pay(const std::vector<ItemStack>& reward, int factor);
    bool Write();

    PlayerData* record;
    Save save;
};
