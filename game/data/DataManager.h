#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/core/Singleton.h"
#include "game/data/CharID.h"
#include "game/data/ItemData.h"
#include "game/data/PlayerData.h"
#include "game/data/QuestData.h"

class CharBase;
class LevelGame;

// Owns the read-only catalogues and the player record; everything looks definitions up here.
class DataManager : public Singleton<DataManager> {
  public:
    static constexpr const char* FILE_DATA_NAME = "GameData.dat";
    static constexpr const char* TIME_START_KEY = "timestartgame";
    static constexpr const char* QUEST_PATH = "Quests";
    static constexpr const char* ITEMS_PATH = "Items";
    static constexpr const char* LEVELGAMES_PATH = "LevelGames";
    static constexpr const char* CHARBASE_PATH = "Chars";

    DataManager() = default;
    DataManager(const DataManager& other);
    ~DataManager() override;

    // The live manager without searching or creating one; nullptr when none exists.
    static DataManager* Current();

    void Start() override;
    // Writes the record once a frame at most when it changed since the last write.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The start-up steps; runs once (Start calls it, tests may call it directly).
    void Initialize();

    ::PlayerData& PlayerData();
    // True once the player record is in memory; asks without loading it.
    bool HasPlayerData() const { return playerData.has_value(); }
    const std::vector<QuestData>& LstQuestData() const { return lstQuestData; }
    const std::vector<ItemData*>& LstItem() const { return lstItem; }
    const std::vector<engine::Handle<LevelGame>>& LstLevelGame() const { return lstLevelGame; }
    const std::vector<engine::Handle<CharBase>>& LstCharbase() const { return lstCharBase; }
    bool FirstOpen() const;

    const ItemData* GetItemDataByID(ItemID itemID) const;
    CharBase* GetCharByCharID(CharID id) const;
    template <class T>
    T* GetDataByCharID(CharID id) const {
        return dynamic_cast<T*>(FirstCharByCharID(id));
    }
    const QuestData* GetQuestDataByQuestID(QuestID questID) const;
    LevelGame* GetLevelGameByLevel(int level) const;

    void LoadData();
    bool SaveData();
    // Writes the record and waits until it is on the disk: a claim is kept from the frame it is made.
    bool SaveNow();
    // Writes the record when it differs from what was last written: at once for a new level counter,
    // otherwise at most every SAVE_COALESCE_SECONDS so a burst of changes makes one write.
    bool SaveIfChanged();
    static constexpr float SAVE_COALESCE_SECONDS = 0.25f;
    // True once after the record's file turned out unreadable: the player is to be told that progress
    // is not saved in this run.
    bool TakeSaveWarning();
    bool SaveBlocked() const { return saveBlocked; }
    // The notice for the reward a start paid from the last run's open offers, once; empty otherwise.
    std::string TakeStartNotice();
    bool HasStartNotice() const { return !startNotice.empty(); }
    std::filesystem::path pathFlie() const;

    // Catalogue set-up (configured lists; start-up appends what the resource folders hold).
    void AddItem(ItemData* item) {
        if (item) lstItem.push_back(item);
    }
    void AddLevelGame(LevelGame* level);
    void AddCharBase(CharBase* charBase);
    void AddQuestData(QuestData quest) { lstQuestData.push_back(std::move(quest)); }
    void SetPlayerData(::PlayerData data) { playerData = std::move(data); }

  private:
    // Play keeps the template lists (TemplateHooks).
    friend class PlayTemplates;

    CharBase* FirstCharByCharID(CharID id) const;
    void PayLeftOverRewards();

    std::optional<::PlayerData> playerData;
    std::vector<QuestData> lstQuestData;
    std::vector<ItemData*> lstItem;
    std::vector<engine::Handle<LevelGame>> lstLevelGame;
    std::vector<engine::Handle<CharBase>> lstCharBase;
    bool WriteRecord(std::string text);
    void RememberSaved(std::string text);
    void NoteLateFailure();
    void BlockSaving();

    bool initialized = false;
    std::string savedText;
    int savedLevel = -1;
    float savedAt = -1e9f;
    bool writeFailed = false;
    // Set by a write that failed after it was handed to the background writer.
    std::shared_ptr<bool> failedLater = std::make_shared<bool>(false);
    bool saveBlocked = false;
    bool saveWarning = false;
    std::string startNotice;
};
