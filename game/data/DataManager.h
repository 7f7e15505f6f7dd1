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
    // Writes the record when it was marked changed (PlayerData::MarkChanged): no change, no work.
    void LateUpdate() override;
    // A pause, a lost focus and a quit flush the record: the game may not come back.
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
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
    // Writes the record now, changed or not.
    bool SaveData();
    // Writes the record and waits until it is on the disk: a claim is kept from the frame it is made.
    bool SaveNow();
    // Writes the record when it changed since the last write and waits until it is on the disk. Besides the
    // marks it compares the record with what was written, so a change nobody marked is not lost either.
    bool Flush();
    // The one save trigger, run once a frame: a record marked changed is written once its first unwritten
    // change is SAVE_COALESCE_SECONDS old, so a burst of changes makes one write; a new level counter (a
    // passed level) is written and flushed at once.
    bool SaveIfChanged();
    static constexpr float SAVE_COALESCE_SECONDS = 0.25f;
    // How often the record was turned into text (each write and each flush's comparison).
    int Serialised() const { return serialised; }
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
    void SetPlayerData(::PlayerData data);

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
    std::string Serialise();
    // Marked since the last write, or the disk's copy is not known.
    bool Changed() const;

    bool initialized = false;
    // What the disk holds (empty: not known) and the record's change count when it was written.
    std::string savedText;
    unsigned savedChanges = 0;
    int savedLevel = -1;
    // When the first change not written yet was seen; negative while there is none.
    float changedAt = -1;
    int serialised = 0;
    bool writeFailed = false;
    // Set by a write that failed after it was handed to the background writer.
    std::shared_ptr<bool> failedLater = std::make_shared<bool>(false);
    bool saveBlocked = false;
    bool saveWarning = false;
    std::string startNotice;
};
