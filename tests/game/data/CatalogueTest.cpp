/*
 * Checks that the catalogue built by DataManager is complete and consistent: character templates,
 * items, skins, weapons and quests. SetUp clears Resources and initializes a manager, and the
 * tests then walk the id tables or a new player's quest lists and look up each entry. The last
 * part replaces the process-wide TemplateHooks with empty ones, to show that items and quests
 * still load while template lookups return null.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Resources.h"
#include "engine/object/GameObject.h"
#include "game/data/DataManager.h"
#include "game/data/ItemIngameData.h"
#include "game/data/SkinItemData.h"
#include "game/data/TemplateHooks.h"
#include "game/data/WeaponItemData.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/CharItemQuest.h"
#include "game/play/actors/EnemyNormal.h"
#include "game/play/actors/HarmfulBase.h"
#include "game/play/actors/ItemBoom.h"
#include "game/play/actors/PostionCS.h"
#include "game/play/actors/PrincessCS.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/level/LevelGame.h"
#include "tests/support/GameFixture.h"

namespace {

class CatalogueTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A catalogue left in Resources would be reused, so it is cleared before Initialize builds
        // this one.
        engine::Resources::Clear();
        manager = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->Initialize();
    }
    void TearDown() override {
        GameFixture::TearDown();
        engine::Resources::Clear();
    }
    DataManager* manager = nullptr;
};

TEST_F(CatalogueTest, EveryCharacterIdHasATemplateOfTheRightClass) {
    // Walking the table of names means that an id added there without a template fails here.
    for (const auto& [id, name] : kCharIDNames) {
        if (id == CharID::NONE) continue;
        CharBase* c = manager->GetDataByCharID<CharBase>(id);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->CharID(), id);
        EXPECT_FALSE(c->NameChar().empty()) << name;
        EXPECT_FALSE(c->Icon().empty()) << name;
        if (IsEnemyID(id)) {
            auto* enemy = dynamic_cast<EnemyNormal*>(c);
            ASSERT_NE(enemy, nullptr) << name;
            EXPECT_FALSE(enemy->typeAni.empty());
            EXPECT_NE(enemy->enemyReward.Get(), nullptr) << name;
        }
        if (IsWeaponID(id)) {
            auto* weapon = dynamic_cast<WeaponBase*>(c);
            ASSERT_NE(weapon, nullptr) << name;
            // A search limited to position 0 is a test for the prefix.
            EXPECT_EQ(weapon->skinWeapon.rfind("weapon/weapon0", 0), 0u) << weapon->skinWeapon;
            EXPECT_FALSE(weapon->lstNameIdle.empty());
        }
    }
    EXPECT_NE(manager->GetDataByCharID<BossNormal>(CharID::ENEMY9_0), nullptr);
    EXPECT_NE(manager->GetDataByCharID<PostionCS>(CharID::HARMFUL_MUTIPLE), nullptr);
    EXPECT_TRUE(manager->GetDataByCharID<PostionCS>(CharID::HARMFUL_MUTIPLE)->IsMutible());
    EXPECT_NE(manager->GetDataByCharID<CharItemQuest>(CharID::ITEMKEY), nullptr);
    auto* princess = manager->GetDataByCharID<PrincessCS>(CharID::PRINCESS);
    ASSERT_NE(princess, nullptr);
    EXPECT_EQ(princess->charStack, CharStack(CharID::ITEMKEY, 1));
    EXPECT_EQ(manager->GetDataByCharID<EnemyNormal>(CharID::ITEMKEY), nullptr) << "wrong type gives nothing";
}

TEST_F(CatalogueTest, SomeWeaponsNeedAnAdvertisement) {
    int ads = 0, free = 0;
    for (const auto& handle : manager->LstCharbase()) {
        // The cast drops whatever is not a weapon, and the choice in brackets yields the counter
        // itself, so ++ raises one of the two.
        if (auto* w = dynamic_cast<WeaponBase*>(handle.Get())) (w->Ads ? ads : free)++;
    }
    EXPECT_GT(ads, 0);
    EXPECT_GT(free, ads);
}

TEST_F(CatalogueTest, ItemsCoverCurrenciesSkinsWeaponsAndTheBomb) {
    for (const auto& [id, name] : kItemIDNames) {
        if (id == ItemID::NONE) continue;
        const ItemData* item = manager->GetItemDataByID(id);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_FALSE(item->Icon().empty());
        EXPECT_FALSE(item->Description().empty());
    }
    std::set<ItemID> priceTabs;
    for (int i = 0; i <= 10; ++i) {
        // Skin ids are taken to run without a gap from 10 to 20, eleven in all; a skin outside
        // that range is not covered by this loop.
        auto* skin = dynamic_cast<const SkinItemData*>(manager->GetItemDataByID(static_cast<ItemID>(10 + i)));
        ASSERT_NE(skin, nullptr);
        EXPECT_FALSE(skin->NameSkin().empty());
        // Every skin, the starter one too, is on sale in the tab of its currency.
        EXPECT_EQ(skin->Price().Type, Price::PriceType::ITEMSTACK);
        EXPECT_GT(skin->Price().ItemStackDetail.amount, 0);
        priceTabs.insert(skin->Price().ItemStackDetail.itemID);
    }
    // Equal sets mean that each of the three currencies sells at least one skin and that no skin
    // here uses a fourth.
    EXPECT_EQ(priceTabs, (std::set<ItemID>{ItemID::COIN, ItemID::GEM, ItemID::CRYSTAL}));
    auto* sword = dynamic_cast<const WeaponItemData*>(manager->GetItemDataByID(ItemID::Weapon_1_0));
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(sword->WeaponBase(), nullptr);
    EXPECT_EQ(sword->WeaponBase()->CharID(), CharID::WEAPON01_0);
    auto* bomb = dynamic_cast<const ItemIngameData*>(manager->GetItemDataByID(ItemID::ItemBoom));
    ASSERT_NE(bomb, nullptr);
    EXPECT_NE(bomb->itemBoom.Get(), nullptr);
}

TEST_F(CatalogueTest, QuestCatalogueHoldsEveryKindAListCanHold) {
    // A new player's four lists stand for the quest kinds the game hands out, so each quest in
    // them needs catalogue data with an amount above zero.
    PlayerData fresh = PlayerData::CreateNew();
    for (const auto* list : {&fresh.QuestMSave.LstQuestDay, &fresh.QuestMSave.LstQuestWeek,
                             &fresh.QuestMSave.LstQuestMonth, &fresh.QuestMSave.LstQuestAchie}) {
        for (const QuestSave& quest : *list) {
            const QuestData* data = manager->GetQuestDataByQuestID(quest.QuestID);
            ASSERT_NE(data, nullptr) << ToString(quest.QuestID);
            EXPECT_NE(data->description.find("[Amount]"), std::string::npos);
            EXPECT_GT(data->GetLevelQuestByLvl(quest.levelQuest).amount, 0);
        }
    }
    const QuestData* kill = manager->GetQuestDataByQuestID(QuestID::KILL);
    EXPECT_LT(kill->GetLevelQuestByLvl(0).amount, kill->GetLevelQuestByLvl(2).amount);
    EXPECT_EQ(kill->GetLevelQuestByLvl(9).amount, kill->GetLevelQuestByLvl(2).amount)
        << "past the end: last tier";
    engine::LogCapture log;
    EXPECT_EQ(manager->GetQuestDataByQuestID(QuestID::SPENTCRYSTAL), nullptr);
    EXPECT_TRUE(log.Contains("dont fint QuestData"));
    // A QuestData that nobody has filled still answers, with a reward of 10 coins.
    EXPECT_EQ(QuestData().GetLevelQuestByLvl(0).reward, ItemStack(ItemID::COIN, 10));
}

TEST_F(CatalogueTest, UnknownCharacterFallsBackToTheFirstEnemyForDisplay) {
    // 77 stands for an unknown character. This lookup hides the miss behind ENEMY0_0, while
    // GetDataByCharID below returns null, so code that must know whether an id exists needs the
    // second one.
    CharBase* fallback = manager->GetCharByCharID(static_cast<CharID>(77));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->CharID(), CharID::ENEMY0_0);
    EXPECT_EQ(manager->GetDataByCharID<CharBase>(static_cast<CharID>(77)), nullptr);
}

TEST(ItemStackTest, MultiplyMakesANewStack) {
    const ItemStack coins(ItemID::COIN, 10);
    const ItemStack tripled = coins * 3;
    EXPECT_EQ(tripled, ItemStack(ItemID::COIN, 30));
    EXPECT_EQ(coins.Amount(), 10);
    ItemStack add = coins;
    // Add changes the stack in place and takes negative amounts, 10 - 4 = 6, unlike the * operator
    // above.
    add.Add(-4);
    EXPECT_EQ(add.Amount(), 6);
    EXPECT_EQ(coins.ItemData(), nullptr) << "no data manager";
}

}  // namespace

namespace {

TEST_F(CatalogueTest, ASecondManagerSharesTheTemplatesInsteadOfRebuildingThem) {
    // The template outlives its manager because Resources holds it; an equal address below proves
    // that it was not built again.
    CharBase* before = manager->GetDataByCharID<CharBase>(CharID::ENEMY0_0);
    engine::Object::Destroy(manager->gameObject());
    Frames(1);
    auto* second = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    second->Initialize();
    EXPECT_EQ(second->GetDataByCharID<CharBase>(CharID::ENEMY0_0), before);
    // Equal sizes show that the second start did not list a template twice.
    EXPECT_EQ(second->LstCharbase().size(), engine::Resources::LoadAll(DataManager::CHARBASE_PATH).size());
}

// The templates are play's: a catalogue started without play's hooks keeps its items and quests, says that
// the templates are missing, and every template lookup finds nothing instead of failing.
class CatalogueWithoutPlayTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The hooks are shared by the whole process, so the installed ones are kept here and put
        // back in TearDown; otherwise later tests would start without templates.
        installed = TemplateHooks::Get();
        TemplateHooks::Get() = TemplateHooks();
        // Without this, templates left by an earlier test could still be found and the empty hooks
        // would not show.
        engine::Resources::Clear();
    }
    void TearDown() override {
        GameFixture::TearDown();
        TemplateHooks::Get() = installed;
        engine::Resources::Clear();
    }
    TemplateHooks installed;
};

TEST_F(CatalogueWithoutPlayTest, StartsWithItemsAndQuestsAndFindsNoTemplate) {
    auto* data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    engine::LogCapture log;
    data->Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "no level or character templates"));
    EXPECT_FALSE(data->LstItem().empty());
    EXPECT_FALSE(data->LstQuestData().empty());
    EXPECT_TRUE(data->LstLevelGame().empty());
    EXPECT_EQ(data->GetLevelGameByLevel(0), nullptr);
    // The display lookup has no first enemy to fall back to here, so even it returns null and its
    // callers must expect that.
    EXPECT_EQ(data->GetCharByCharID(CharID::ENEMY0_0), nullptr);
    EXPECT_EQ(data->GetDataByCharID<WeaponBase>(CharID::WEAPON01_0), nullptr);
    for (const ItemData* item : data->LstItem()) {
        if (const auto* weapon = dynamic_cast<const WeaponItemData*>(item)) {
            // Weapon items are still listed, but their link to a template is empty.
            EXPECT_EQ(weapon->WeaponBase(), nullptr);
        }
    }
}

}  // namespace
