/*
 * Checks how the wallet changes a player record: claims, offers, credits and spends, and when each
 * reaches the disk. Most tests run a wallet over a record in memory with a callback that counts
 * writes and keeps the last one as JSON. Claims and offers write through that callback at once,
 * while plain credits and spends only mark the record as changed. The last tests cover the stored
 * form of open offers and a full manager start, which pays those left by the previous run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/JsonRead.h"
#include "game/data/LevelReward.h"
#include "game/data/Wallet.h"
#include "tests/support/GameFixture.h"

namespace {

// Reads the amount of the first stack with this id; a record without such a stack counts as 0, so
// a missing stack and an empty one look the same to the tests.
int Count(const PlayerData& record, ItemID id) {
    for (const ItemStack& s : record.Eventory)
        if (s.ItemID() == id) return s.Amount();
    return 0;
}

// A record and a wallet over it whose writes are counted and copied, as the disk would hold them.
class WalletTest : public ::testing::Test {
  protected:
    // The wallet below keeps this object's address, so tests reset by assigning a new record to it
    // and need not build another wallet.
    PlayerData record = PlayerData::CreateNew();
    int writes = 0;
    nlohmann::ordered_json written;
    // Copies the record at the moment of the call, so later changes in memory do not show in
    // `written`. Returning true reports the write as successful.
    Wallet wallet{&record, [this] {
                      ++writes;
                      written = record.ToJson();
                      return true;
                  }};
    // Goes through text and back, as a load from the file would, so anything ToJson or FromJson
    // drops is missing here.
    PlayerData Written() const { return PlayerData::FromJson(nlohmann::json::parse(written.dump())); }
};

TEST_F(WalletTest, AClaimsMarkAndCreditAreInOneWrite) {
    // The callback sets the mark on the same record before the single write. With two writes, a
    // kill between them could leave the coins without the mark and let the reward be claimed
    // again.
    wallet.Claim(ItemStack(ItemID::COIN, 100),
                 [](PlayerData& r) { r.DailyRewardSave.dayClaim.push_back(3); });
    EXPECT_EQ(writes, 1);
    const PlayerData disk = Written();
    EXPECT_EQ(Count(disk, ItemID::COIN), 110);
    EXPECT_EQ(disk.DailyRewardSave.dayClaim, std::vector<int>{3});
}

// Every case opens two offers and settles only Victory, so it also shows that sources do not
// affect each other. The factor multiplies each stack: 2 turns 50 coins and 3 gems into 100 and 6.
TEST_F(WalletTest, AnOfferIsPaidOnceByClaimOrDeclinedAndAGoneOfferPaysNothing) {
    struct Case {
        const char* name;
        int factor;  // 0: declined
        int coins, gems;
    } cases[] = {{"plain claim", 1, 50, 3}, {"doubled claim", 2, 100, 6}, {"declined", 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the balance back to 10 coins and drops the Popup offer left open by the previous
        // case.
        record = PlayerData::CreateNew();
        wallet.Offer("Victory", {ItemStack(ItemID::COIN, 50), ItemStack(ItemID::GEM, 3)});
        wallet.Offer("Popup", {ItemStack(ItemID::COIN, 7)});
        ASSERT_TRUE(wallet.Offered("Victory"));
        EXPECT_EQ(Written().lstPendingReward.size(), 2u) << "an offer is on the disk at once";
        if (c.factor > 0)
            EXPECT_TRUE(wallet.ClaimOffer("Victory", c.factor));
        else
            wallet.Decline("Victory");
        EXPECT_FALSE(wallet.ClaimOffer("Victory", 1)) << "a second claim finds nothing";
        const PlayerData disk = Written();
        // The 10 coins of a new record are taken off, leaving only what the offer paid.
        EXPECT_EQ(Count(disk, ItemID::COIN) - 10, c.coins);
        EXPECT_EQ(Count(disk, ItemID::GEM), c.gems);
        ASSERT_EQ(disk.lstPendingReward.size(), 1u) << "the other source's offer stays";
        EXPECT_EQ(disk.lstPendingReward[0].source, "Popup");
    }
}

// There is one open offer per source: the 50 coins are dropped, not added, so the payout is 75 and
// the balance 10 + 75 = 85.
TEST_F(WalletTest, ALaterOfferFromTheSameSourceReplacesTheFirst) {
    wallet.Offer("Victory", {ItemStack(ItemID::COIN, 50)});
    wallet.Offer("Victory", {ItemStack(ItemID::COIN, 75)});
    ASSERT_EQ(record.lstPendingReward.size(), 1u);
    EXPECT_EQ(wallet.PayLeftOvers(), std::vector<ItemStack>{ItemStack(ItemID::COIN, 75)});
    EXPECT_EQ(Count(record, ItemID::COIN), 85);
}

// Three sources are merged by item: 50 + 30 coins give 80, and 0 + 2 + 1 gems give 3. With the
// starting 10 the coin balance ends at 90.
TEST_F(WalletTest, LeftOversArePaidAtTheirPlainAmountOnceSummedByItem) {
    wallet.Offer("Victory", {ItemStack(ItemID::COIN, 50), ItemStack(ItemID::GEM, 0)});
    wallet.Offer("Defeat", {ItemStack(ItemID::GEM, 2)});
    wallet.Offer("Popup", {ItemStack(ItemID::COIN, 30), ItemStack(ItemID::GEM, 1)});
    // The three offers above have each been written already, so the count restarts to measure the
    // payout alone.
    writes = 0;
    engine::LogCapture log;
    const std::vector<ItemStack> paid = wallet.PayLeftOvers();
    EXPECT_EQ(paid, (std::vector<ItemStack>{ItemStack(ItemID::COIN, 80), ItemStack(ItemID::GEM, 3)}));
    EXPECT_EQ(Wallet::Describe(paid), "80 COIN, 3 GEM");
    EXPECT_EQ(writes, 1) << "credited and cleared in one write";
    EXPECT_TRUE(log.Contains("[DATA] the Victory reward left open in the last run is credited: 50 COIN"));
    const PlayerData disk = Written();
    EXPECT_EQ(Count(disk, ItemID::COIN), 90);
    EXPECT_EQ(Count(disk, ItemID::GEM), 3);
    EXPECT_TRUE(disk.lstPendingReward.empty());
    // The second call finds no offers and must not write, so calling it again costs nothing and
    // pays nothing.
    EXPECT_TRUE(wallet.PayLeftOvers().empty());
    EXPECT_EQ(writes, 1) << "nothing left: nothing written";
}

// A credit or a spend outside a claim marks the record for its keeper's next write instead of writing it;
// a spend the balance cannot cover changes, marks and writes nothing.
TEST_F(WalletTest, CreditsAndSpendsMarkTheRecordAndAShortSpendChangesNothing) {
    struct Case {
        const char* name;
        ItemStack stack;
        bool spend;
        // Expected both as the return value and as whether the record's change counter moves.
        bool done;
        int coinsAfter;
    } cases[] = {{"credit", ItemStack(ItemID::COIN, 5), false, true, 15},
                 {"spend", ItemStack(ItemID::COIN, 10), true, true, 0},
                 {"spend too much", ItemStack(ItemID::COIN, 11), true, false, 10},
                 {"negative credit", ItemStack(ItemID::COIN, -4), false, true, 6},
                 {"negative credit past the balance", ItemStack(ItemID::COIN, -11), false, false, 10},
                 {"negative spend", ItemStack(ItemID::COIN, -3), true, false, 10}};
    // A negative credit takes coins away as long as the balance stays at zero or above: -4 leaves
    // 6, while -11 is refused and leaves 10. A negative spend is refused outright, so it cannot be
    // used to add coins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record = PlayerData::CreateNew();
        // Taken after the reset, since the new record brings its own counter value.
        const unsigned marks = record.Changes();
        EXPECT_EQ(c.spend ? wallet.Spend(c.stack) : wallet.Credit(c.stack), c.done);
        EXPECT_EQ(Count(record, ItemID::COIN), c.coinsAfter);
        EXPECT_EQ(record.Changes() != marks, c.done);
        EXPECT_EQ(writes, 0) << "written with the keeper's next write";
    }
}

TEST_F(WalletTest, HugeAmountsStopAtTheLargestStack) {
    // The first two results would not fit in an int and stop at INT_MAX; the third is an ordinary
    // reward well below the limit.
    EXPECT_EQ(LevelReward::Coins(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(LevelReward::Coins(85899345, 0), INT_MAX);
    EXPECT_EQ(LevelReward::Coins(3, 7), 107);
    // Doubling this amount already exceeds an int, and the 10 coins held come on top. The balance
    // must end at INT_MAX and not wrap to a negative number.
    wallet.Offer("Victory", {ItemStack(ItemID::COIN, INT_MAX - 5)});
    wallet.ClaimOffer("Victory", 2);
    EXPECT_EQ(Count(record, ItemID::COIN), INT_MAX);
}

// Without a record a claim reports false, an offer is not kept and the payout is empty, so callers
// need no check of their own before using such a wallet.
TEST_F(WalletTest, NoRecordNoCredit) {
    Wallet none(nullptr, nullptr);
    EXPECT_FALSE(none.Claim(ItemStack(ItemID::COIN, 5)));
    none.Offer("Victory", {ItemStack(ItemID::COIN, 5)});
    EXPECT_FALSE(none.ClaimOffer("Victory"));
    EXPECT_TRUE(none.PayLeftOvers().empty());
}

TEST(PendingRewardRecord, ReadsBothWays) {
    // A record from before offers were kept loads as it did; the new key comes last, after every old one.
    PlayerData old = PlayerData::CreateNew();
    // ordered_json keeps keys in the order they were added, which gives the checks on the last two
    // keys their meaning.
    nlohmann::ordered_json json = old.ToJson();
    ASSERT_EQ(json.at("lstPendingReward"), nlohmann::ordered_json::array());
    // Only the daily castle's record, newer still, comes after it.
    EXPECT_EQ(std::prev(json.end(), 2).key(), "lstPendingReward");
    EXPECT_EQ(std::prev(json.end()).key(), "dailyCastle");
    json.erase("lstPendingReward");
    // The tally is not handed to FromJson; it counts the problems reported by reads while it
    // exists, so it has to be created before the first one.
    JsonRead::Tally problems;
    const PlayerData read = PlayerData::FromJson(nlohmann::json::parse(json.dump()));
    EXPECT_EQ(problems.Count(), 0);
    EXPECT_TRUE(read.lstPendingReward.empty());
    // Loading an old record and writing it again adds just the one key that was erased.
    EXPECT_EQ(read.ToJson().size(), json.size() + 1);

    // A kept offer round-trips; an entry without a source or with a bad stack is dropped with a line.
    nlohmann::json doc = nlohmann::json::parse(old.ToJson().dump());
    // Four entries: a good one, one without a source, one with an unknown item beside a good
    // stack, and a plain string. The first and third survive, the third with only its 3 coins.
    doc["lstPendingReward"] = nlohmann::json::parse(R"([
        {"source": "Victory", "reward": [{"itemID": 1, "amount": 55}, {"itemID": 2, "amount": 2}]},
        {"reward": [{"itemID": 1, "amount": 9}]},
        {"source": "Popup", "reward": [{"itemID": 99999, "amount": 4}, {"itemID": 1, "amount": 3}]},
        "junk"])");
    const PlayerData kept = PlayerData::FromJson(doc);
    EXPECT_GE(problems.Count(), 3);
    ASSERT_EQ(kept.lstPendingReward.size(), 2u);
    EXPECT_EQ(kept.lstPendingReward[0].source, "Victory");
    EXPECT_EQ(kept.lstPendingReward[0].reward,
              (std::vector<ItemStack>{ItemStack(ItemID::COIN, 55), ItemStack(ItemID::GEM, 2)}));
    EXPECT_EQ(kept.lstPendingReward[1].reward, std::vector<ItemStack>{ItemStack(ItemID::COIN, 3)});
    // Once the bad entries are gone, another write and read must change nothing.
    EXPECT_EQ(PlayerData::FromJson(nlohmann::json::parse(kept.ToJson().dump())).ToJson(), kept.ToJson());
}

// The start reads the last run's open offers from the file, pays them once, writes that, and tells the
// player; an offer made after the start waits for the player.
class WalletStartTest : public testing_support::GameFixture {};

// The stored offer turns the new record's 10 coins into 60 on the first start. The second and
// third starts read the file the first one left and must stay at 60, with no notice.
TEST_F(WalletStartTest, TheNextStartPaysTheLastRunsOffersOnceWithANotice) {
    PlayerData last = PlayerData::CreateNew();
    last.lstPendingReward.push_back({"Victory", {ItemStack(ItemID::COIN, 50), ItemStack(ItemID::GEM, 3)}});
    const auto path = dataDir / DataManager::FILE_DATA_NAME;
    ASSERT_TRUE(engine::FileUtil::WriteAtomic(path, last.ToJson().dump(2)));
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        // Called directly, before any frame has run, so the load, the payment and its write must
        // all be finished when it returns.
        manager->Initialize();
        EXPECT_EQ(Count(manager->PlayerData(), ItemID::COIN), 60);
        EXPECT_EQ(Count(manager->PlayerData(), ItemID::GEM), 3);
        const PlayerData disk =
            PlayerData::FromJson(nlohmann::json::parse(*engine::FileUtil::ReadAll(path), nullptr, false));
        EXPECT_EQ(Count(disk, ItemID::COIN), 60) << "the payment is on the disk before the first frame";
        EXPECT_TRUE(disk.lstPendingReward.empty());
        EXPECT_EQ(manager->TakeStartNotice(), start == 0 ? "Unclaimed reward added: 50 COIN, 3 GEM" : "");
        EXPECT_EQ(manager->TakeStartNotice(), "") << "told once";
        // Made after the start, so the two frames that follow must leave it unpaid.
        Wallet::Current().Offer("Victory", {ItemStack(ItemID::COIN, 1)});
        Frames(2);
        EXPECT_EQ(Count(manager->PlayerData(), ItemID::COIN), 60) << "this run's offer waits";
        // Left open, this offer would be paid by the next start, which would then show 61 coins
        // and a notice.
        Wallet::Current().Decline("Victory");
        engine::Object::Destroy(manager->gameObject());
        Frames(1);
    }
}

}  // namespace
