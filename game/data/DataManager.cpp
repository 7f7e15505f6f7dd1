/*
 * Owns the player record and the template lists, from loading to writing on disk. The record is
 * loaded on first need, by Initialize or PlayerData, and LateUpdate then compares its change count
 * and level with the last saved ones to decide when to write. Pausing, losing focus and quitting
 * flush without that wait. Writes go through WriteRecord, and a failure reported after it returns
 * arrives through a shared flag that NoteLateFailure collects.
 */
#include "game/data/DataManager.h"

#include <utility>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/core/Counter.h"
#include "game/data/DataEvents.h"
#include "game/data/GameResources.h"
#include "game/data/JsonRead.h"
#include "game/data/SaveFileIO.h"
#include "game/data/TemplateHooks.h"
#include "game/data/Wallet.h"

// A copy takes the record and the lists but none of the save bookkeeping, which starts from its
// defaults.
DataManager::DataManager(const DataManager& other)
    : Singleton<DataManager>(other),
      playerData(other.playerData),
      lstQuestData(other.lstQuestData),
      lstItem(other.lstItem),
      lstLevelGame(other.lstLevelGame),
      lstCharBase(other.lstCharBase) {}

DataManager::~DataManager() = default;

// HasInstance is asked first because Instance logs an error when nothing is registered.
DataManager* DataManager::Current() { return HasInstance() ? Instance() : nullptr; }

void DataManager::Start() { Initialize(); }

void DataManager::OnApplicationPause(bool paused) {
    if (paused) Flush();
}

void DataManager::OnApplicationFocus(bool focused) {
    if (!focused) Flush();
}

void DataManager::OnApplicationQuit() { Flush(); }

void DataManager::LateUpdate() { SaveIfChanged(); }

void DataManager::Initialize() {
    // A second pass would count the start twice and add the items again.
    if (initialized) return;
    initialized = true;
    engine::PlayerPrefs::SetInt(TIME_START_KEY,
                                Counter::Add(engine::PlayerPrefs::GetInt(TIME_START_KEY, 0), 1));
    // The record may already be here, since PlayerData loads it for a caller that comes before
    // Start.
    if (!playerData) LoadData();
    GameResources::RegisterBuilders();
    for (ItemData* item : engine::Resources::LoadAllAssets<ItemData>(ITEMS_PATH)) AddItem(item);
    if (const auto& load = TemplateHooks::Get().load) {
        load(*this);
    } else {
        engine::Debug::LogWarning("[DATA] no level or character templates: play has not installed them");
    }
    if (lstQuestData.empty()) lstQuestData = GameResources::LoadQuests();
    // The time is compared before and after the check, so a moved time marks the record changed
    // and a later LateUpdate saves it.
    const std::string lastOnline = playerData->saveTime.lastTimeOnline;
    playerData->saveTime.CheckDayOnline();
    if (playerData->saveTime.lastTimeOnline != lastOnline) playerData->MarkChanged();
    engine::Debug::Log("[DATA] " + pathFlie().string());
}

PlayerData& DataManager::PlayerData() {
    if (!playerData) LoadData();
    return *playerData;
}

// Initialize raises the counter, so after it the first run reads 1 and the second reads 2.
bool DataManager::FirstOpen() const { return engine::PlayerPrefs::GetInt(TIME_START_KEY, 0) < 2; }

const ItemData* DataManager::GetItemDataByID(ItemID itemID) const {
    for (const ItemData* item : lstItem) {
        if (item->ItemID() == itemID) return item;
    }
    return nullptr;
}

CharBase* DataManager::FirstCharByCharID(CharID id) const {
    const auto& find = TemplateHooks::Get().findChar;
    return find ? find(*this, id, false) : nullptr;
}

CharBase* DataManager::GetCharByCharID(CharID id) const {
    const auto& find = TemplateHooks::Get().findChar;
    if (CharBase* charBase = find ? find(*this, id, true) : nullptr) return charBase;
    // An id that is not found falls back to ENEMY0_0; this test ends the recursion when the
    // fallback is missing too.
    if (id == CharID::ENEMY0_0) return nullptr;
    return GetCharByCharID(CharID::ENEMY0_0);
}

const QuestData* DataManager::GetQuestDataByQuestID(QuestID questID) const {
    for (const QuestData& quest : lstQuestData) {
        if (quest.questID == questID) return &quest;
    }
    engine::Debug::LogWarning("dont fint QuestData");
    return nullptr;
}

LevelGame* DataManager::GetLevelGameByLevel(int level) const {
    const auto& find = TemplateHooks::Get().levelGame;
    return find ? find(*this, level) : nullptr;
}

void DataManager::AddLevelGame(LevelGame* level) {
    if (const auto& add = TemplateHooks::Get().addLevelGame; add && level) add(*this, level);
}

void DataManager::AddCharBase(CharBase* charBase) {
    if (const auto& add = TemplateHooks::Get().addCharBase; add && charBase) add(*this, charBase);
}

std::filesystem::path DataManager::pathFlie() const { return engine::DataFolder::File(FILE_DATA_NAME); }

void DataManager::LoadData() {
    // A damaged file starts from its last good generation; what cannot be kept aside is not replaced.
    auto loaded = SaveFileIO::ReadRecord<::PlayerData>(pathFlie(), "player record", &PlayerData::FromJson);
    // Set before the leftover rewards are paid below, because paying can save the record over the
    // file.
    if (!loaded.writable) BlockSaving();
    const bool fresh =
        loaded.state != SaveFileIO::State::READ && loaded.state != SaveFileIO::State::LAST_GOOD;
    playerData = fresh ? PlayerData::CreateNew() : std::move(loaded.record);
    savedText.clear();
    savedLevel = -1;
    // Only a file read without problems counts as saved. A new, recovered or repaired record
    // leaves savedText empty, so Changed reports true and the record gets written.
    if (loaded.state == SaveFileIO::State::READ && loaded.problems == 0) RememberSaved(Serialise());
    const nlohmann::json& doc = loaded.doc;
    // A new time record counts as a login; announced once the record is in place.
    const bool newTime = fresh || !doc.contains("saveTime") || !doc["saveTime"].is_object();
    if (newTime) DataEvents::Quest(QuestID::LOGIN, 1);
    // Only what the file held: an offer made in this run waits for the player's choice.
    PayLeftOverRewards();
}

void DataManager::BlockSaving() {
    if (saveBlocked) return;
    saveBlocked = saveWarning = true;
    engine::Debug::LogError(
        "[DATA] " + pathFlie().string() +
        " could not be read; progress is not saved in this run so the file stays as it is");
}

void DataManager::PayLeftOverRewards() {
    if (!playerData) return;
    // The wallet saves through SaveNow, whose result tells whether the write went through rather
    // than just being queued.
    const std::vector<ItemStack> paid = Wallet(&*playerData, [this] { return SaveNow(); }).PayLeftOvers();
    if (!paid.empty()) startNotice = "Unclaimed reward added: " + Wallet::Describe(paid);
}

std::string DataManager::TakeStartNotice() { return std::exchange(startNotice, std::string()); }

bool DataManager::TakeSaveWarning() { return std::exchange(saveWarning, false); }

void DataManager::SetPlayerData(::PlayerData data) {
    playerData = std::move(data);
    savedText.clear();  // another record: the disk's copy is not this one
    // Any level from 0 up differs from -1, so the next SaveIfChanged writes without the coalescing
    // wait, unless the last write failed.
    savedLevel = -1;
}

// The text must come from the record as it stands now, because the level and change count stored
// beside it are read here. A changedAt of -1 means no coalescing wait is running.
void DataManager::RememberSaved(std::string text) {
    savedLevel = playerData->Level;
    savedChanges = playerData->Changes();
    savedText = std::move(text);
    changedAt = -1;
}

std::string DataManager::Serialise() {
    ++serialised;
    return playerData->ToJson().dump(2);
}

// An empty savedText means the disk's content is unknown, which counts as changed whatever the
// counter says.
bool DataManager::Changed() const { return savedText.empty() || playerData->Changes() != savedChanges; }

// Writes even when nothing changed. True means the write was accepted; a failure can still be
// reported later, which is why SaveNow goes on to flush and check.
bool DataManager::SaveData() {
    if (!playerData || saveBlocked) return false;
    return WriteRecord(Serialise());
}

bool DataManager::SaveNow() {
    if (!SaveData()) return false;
    // The queued write has to finish before the flag is read, or its failure would be missed here.
    engine::FileWriter::Flush();
    NoteLateFailure();
    return !writeFailed;
}

bool DataManager::Flush() {
    if (!playerData || saveBlocked) return false;
    // An earlier late failure is collected first because it empties savedText. Otherwise the text
    // could match a copy that never reached the disk, and the write would be skipped.
    NoteLateFailure();
    std::string text = Serialise();
    if (text == savedText) {
        RememberSaved(std::move(text));
    } else if (!WriteRecord(std::move(text))) {
        return false;
    }
    engine::FileWriter::Flush();
    NoteLateFailure();
    return !writeFailed;
}

bool DataManager::SaveIfChanged() {
    if (!playerData || saveBlocked) return false;
    NoteLateFailure();
    // A level change skips the wait, but not after a failed write, or a failing disk would be
    // tried again every frame.
    const bool urgent = playerData->Level != savedLevel && !writeFailed;
    if (!urgent && !Changed()) return false;
    const float now = engine::Time::unscaledTime();
    // The wait runs from the first unsaved change, so steady changes cannot put the save off for
    // ever: changes at 10.0 and 10.5 seconds both count from 10.0.
    if (changedAt < 0) changedAt = now;
    if (!urgent && now - changedAt < SAVE_COALESCE_SECONDS) return false;
    std::string text = Serialise();
    // Marked, but the same as on the disk (changed and changed back): nothing to write.
    if (text == savedText) {
        RememberSaved(std::move(text));
        return false;
    }
    const bool written = WriteRecord(std::move(text));
    // A level won is on the disk before the game goes on, as if the write had been made in the frame.
    if (urgent) {
        engine::FileWriter::Flush();
        NoteLateFailure();
    }
    return written && !writeFailed;
}

void DataManager::NoteLateFailure() {
    // Reading the flag also clears it, so one reported failure is handled once.
    if (!std::exchange(*failedLater, false)) return;
    writeFailed = true;
    savedText.clear();  // what is on the disk is not known: the next change writes again
}

bool DataManager::WriteRecord(std::string text) {
    // The callback holds the flag's pointer rather than this, so a late report touches only the
    // flag and never the manager's other state.
    writeFailed = !SaveFileIO::Write(pathFlie(), text, "", [failed = failedLater] { *failed = true; });
    // A failed write is retried no sooner than the next coalescing window.
    if (writeFailed) {
        changedAt = engine::Time::unscaledTime();
        return false;
    }
    // Remembered as soon as the write is accepted; if it fails later, NoteLateFailure empties
    // savedText again.
    RememberSaved(std::move(text));
    return true;
}
