/*
 * Carries one attempt at a level from choosing its template to a recorded win or defeat. PlayGame
 * settles the previous attempt, builds the board, restores or opens its rooms, builds the rules
 * and then shows the view. From there DecideMove changes `state` through the rules and writes it
 * before the hero gets the step to play, so a save does not wait for animations. `finished` turns
 * later writes into an invalid record, while `winRecorded` and `victoryPause` keep a win from
 * being recorded twice or losing its reward during the pause.
 */
#include "game/play/level/GamePlayManager.h"

#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Counter.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/data/LevelReward.h"
#include "game/data/Wallet.h"
#include "game/play/actors/BossNormal.h"
#include "game/play/actors/HeroBag.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/HeroMove.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/actors/PrincessCS.h"
#include "game/play/actors/RandomSkin.h"
#include "game/play/actors/RandomWeapon.h"
#include "game/play/actors/WeaponBase.h"
#include "game/play/input/CameraMain.h"
#include "game/play/input/InputHero.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelSource.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/rules/CellType.h"
#include "game/services/GameServices.h"

namespace {
constexpr int REVIVE_POWER = 5;

// The catalogue is built on the first call and kept until the program ends, so restarting a level
// does not load it again.
const levels::CharCatalog& Catalog() {
    static const levels::CharCatalog catalog = levels::GameCatalog(engine::Resources::AssetPath("Chars"));
    return catalog;
}

}  // namespace

// Copies only the level counter. The board, hero, rules, save store and win timer start out empty,
// so a copy does not share an attempt in progress.
GamePlayManager::GamePlayManager(const GamePlayManager& other)
    : Singleton<GamePlayManager>(other), levelLoad(other.levelLoad) {}

GamePlayManager* GamePlayManager::Current() { return HasInstance() ? Instance() : nullptr; }

HeroMain* GamePlayManager::CurrentHero() {
    GamePlayManager* manager = Current();
    return manager ? manager->Hero() : nullptr;
}

HeroMain* GamePlayManager::Hero() const { return hero.Get(); }
LevelGame* GamePlayManager::CurrentLevel() const { return levelGame.Get(); }

// Setting the same hero again keeps its object, which the comparison protects from being
// destroyed. Passing null destroys the current hero and leaves the handle empty.
void GamePlayManager::SetHero(HeroMain* value) {
    HeroMain* previous = hero.Get();
    if (previous && previous != value) engine::Object::Destroy(previous->gameObject());
    hero = value;
}

void GamePlayManager::Start() {
    LoadGameLevelSave();
    PlayGame();
}

void GamePlayManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveGameLevelSave();
}

void GamePlayManager::OnApplicationQuit() {
    PayPendingVictory();
    SaveGameLevelSave();
}

// The timer is stopped before the reward is paid, so the victory screen does not open for a win
// already credited. After OnApplicationQuit the payment here does nothing, because the first call
// cleared `victoryPause`.
void GamePlayManager::OnDestroy() {
    winDelay.Kill(false);
    PayPendingVictory();
    SaveGameLevelSave();
    Singleton<GamePlayManager>::OnDestroy();
}

// The old board and hero are removed even when there is no template, so a false result leaves both
// handles empty rather than pointing at the previous level.
bool GamePlayManager::BuildLevel(LevelGame* levelTemplate) {
    if (LevelGame* old = levelGame.Get()) engine::Object::Destroy(old->gameObject());
    levelGame = nullptr;
    if (HeroMain* oldHero = hero.Get()) engine::Object::Destroy(oldHero->gameObject());
    hero = nullptr;
    if (!levelTemplate) {
        engine::Debug::LogError("[GamePlay] no level template for counter " + std::to_string(levelLoad));
        return false;
    }
    LevelGame* level = engine::Instantiate(levelTemplate, transform());
    level->transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
    // PlayGame looks for the hero right after loading the level's data, so this callback has to be
    // in place before that load. The handle covers a manager destroyed before the hero is created.
    level->onHeroCreated = [self = engine::Handle<GamePlayManager>(this)](CharBase* created) {
        if (GamePlayManager* manager = self.Get()) manager->SetHero(dynamic_cast<HeroMain*>(created));
    };
    levelGame = level;
    InputHero::PrepareFloors(level);
    EventKey::LoadLevel start;
    // START carries the template, whereas the END event from FinishLoad carries the board built
    // from it.
    start.LevelGame = levelTemplate;
    start.StatusLevel = StatusLoadLevel::START;
    EventDispatcher::Dispatch(start);
    return true;
}

// A pending reward is settled before `levelLoad` changes, so the log line names the level that was
// won. The flags and the state are then cleared before the new board is built.
void GamePlayManager::PlayGame() {
    winDelay.Kill(false);
    PayPendingVictory();
    // From here until BuildRules succeeds, CreateLevelSave returns early, so a save triggered
    // during loading leaves the record's contents as they were for ResumableSave to read.
    rules.reset();
    state = {};
    advertisementRoom = -1;
    finished = false;
    winRecorded = false;
    lastStep.reset();
    DataManager* data = DataManager::Instance();
    playing = {};
    // Next also fills `playing`, so PlaysOtherLevel answers for the new attempt only from this
    // line on.
    LevelGame* levelTemplate = data ? LevelSource::Next(data->PlayerData().Level, playing) : nullptr;
    // A play-test is the workshop's tool, not a level of the game: no advertisement opens it.
    if (!PlaysOtherLevel() && GameServices::ConfigAds().TurnAdsStartGame)
        PlayHooks::Interstitial("game_start");
    if (!data) return;
    levelLoad = playing.levelLoad;
    if (!BuildLevel(levelTemplate)) return;
    const bool resume = !PlaysOtherLevel() && ResumableSave();
    if (resume) {
        ResumeFromSave();
    } else {
        levelGame->LoadDataBase();
        // A fresh board opens just the hero's room and what UnLockByRoom adds to it; a resumed one
        // takes its open rooms from the record instead.
        if (HeroMain* h = Hero(); h && h->Room()) {
            h->Room()->SetUnLock(true);
            levelGame->UnLockByRoom(h->Room());
        }
    }
    // Returning here leaves `rules` null, so RulesRoom gives -1 and DecideMove returns nothing for
    // every room.
    if (!Hero()) {
        engine::Debug::LogError("[GamePlay] level " + std::to_string(levelGame->Level()) +
                                " has no hero; it cannot be played");
        return;
    }
    if (!BuildRules(resume)) return;
    // The attempt's first state: what a save before the first move holds.
    CreateLevelSave();
    FinishLoad(!resume);
    // The wait before the first in-game advertisement is measured from here; see AffterClearFloor.
    timePlayerAction = engine::Time::realtimeSinceStartup();
}

// A win, a defeat or a replay sets the record's level to -1, which does not match a normal
// counter, so the level starts fresh. A record that does match must still fit the board's room
// count, otherwise the store is told why it was refused.
bool GamePlayManager::ResumableSave() {
    if (LevelSave().Level != levelLoad) return false;
    const LevelGame* level = levelGame.Get();
    if (auto why = LevelSaveStore::Unplayable(LevelSave(), level ? level->LstRoom().size() : 0)) {
        store.Refuse(*why);
        return false;
    }
    return true;
}

// Restores only what the actors show: hero, skin, weapon, bag and open rooms. The data is loaded
// first because the hero comes with it. BuildRules reads the same record again for the rules'
// state, so a new saved field may need handling in both.
void GamePlayManager::ResumeFromSave() {
    const LevelGameSave& save = LevelSave();
    levelGame->LoadDataSave(save);
    HeroMain* h = Hero();
    if (!h) return;
    if (save.SkinID != ItemID::NONE) h->skinID = save.SkinID;
    if (HeroRig* rig = h->Hr_Rig()) {
        rig->SetSkin({HeroRig::BodySkinName((save.SkinID)), HeroRig::WeaponSkinName((save.WeaponID))});
    }
    h->GetWeapon(save.WeaponID, 0);
    if (HeroBag* bag = h->Hr_Bag()) {
        // Cleared first so the saved items replace what the bag holds instead of adding to it.
        bag->Clear();
        bag->AddRange(save.lstItemBag);
    }
    for (const Vector2Int& index : save.lstRoomUnLock) {
        if (::Room* room = levelGame->GetRoomByIndex(index)) room->SetUnLock(true);
    }
}

// `fresh` is false for a resumed attempt. The END event goes out only when the opening view or the
// creative show calls back, which can be several frames later, so the callbacks hold a handle and
// send a null level if the board has gone.
void GamePlayManager::FinishLoad(bool fresh) {
    engine::Handle<GamePlayManager> self(this);
    engine::Handle<LevelGame> level = levelGame;
    auto announceEnd = [level]() {
        EventKey::LoadLevel end;
        end.LevelGame = level.Get();
        end.StatusLevel = StatusLoadLevel::END;
        EventDispatcher::Dispatch(end);
    };
    DataManager* data = DataManager::Instance();
    ::PlayerData& player = data->PlayerData();
    if (levelGame->Level() == 2 && !player.ShowCreative && PlayHooks::HasCreativeShow()) {
        // Marked as seen before the show opens, so closing the game during it does not bring it
        // back. This path returns early and offers no tutorial.
        player.ShowCreative = true;
        player.MarkChanged();
        PlayHooks::CreativeShow(levelGame.Get(), announceEnd);
        return;
    }
    // Worked out now and captured by value, so the choice cannot change while the camera is still
    // showing the level.
    const bool tutorial = fresh && levelGame->Level() == 1 && data->FirstOpen();
    SetupviewLevel([announceEnd, tutorial, level, fresh]() {
        announceEnd();
        if (tutorial) return PlayHooks::TutorialLevel0();
        PlayHooks::OfferTutorial(level.Get(), fresh);
    });
}

void GamePlayManager::Replay() {
    // A won level is passed already and its victory screen is on the way.
    if (const HeroMain* h = Hero(); winRecorded || (h && h->STTHero() == HeroMain::Status::WIN)) return;
    // Without this, PlayGame would find a matching record and resume the attempt instead of
    // restarting it. A play-test leaves the record alone, since it belongs to the game's own
    // levels.
    if (!PlaysOtherLevel()) LevelSave().Level = -1;
    PlayGame();
}

void GamePlayManager::SkipLevel() {
    // When the counter moves from 7 to 8, a record of level 7 no longer matches in ResumableSave,
    // so level 8 starts fresh. A play-test leaves the counter where it is.
    if (DataManager* data = DataManager::Instance(); data && !PlaysOtherLevel()) {
        data->PlayerData().Level = Counter::Add(data->PlayerData().Level, 1);
    }
    PlayGame();
}

// The hero stays in HELLO while the camera shows the level and turns IDLE just before the
// callback. Without a hero the callback is not called at all.
void GamePlayManager::SetupviewLevel(std::function<void()> callback) {
    HeroMain* h = Hero();
    if (!h) return;
    h->SetStatus(HeroMain::Status::HELLO);
    engine::Handle<HeroMain> heroHandle(h);
    auto done = [heroHandle, callback]() {
        if (HeroMain* current = heroHandle.Get()) current->SetStatus(HeroMain::Status::IDLE);
        if (callback) callback();
    };
    CameraMain* camera = CameraMain::Current();
    LevelGame* level = levelGame.Get();
    // With nothing to show, the callback runs at once, so the END event in FinishLoad is still
    // sent.
    if (!camera || !level) return done();
    camera->WarmArt(level->LevelData());
    camera->ViewAllLevel(h->Room(), level->LevelData(), done);
}

// Judged from the rules' state, not from the actors, so the answer holds while a step is still
// being played back. Without rules it is false.
bool GamePlayManager::CheckWin() const { return rules && rules->ConditionHolds(state.hero); }

void GamePlayManager::AffterClearFloor(bool value) {
    (void)value;
    // A win returns before the advertisement check, so clearing the last room goes straight to the
    // victory.
    if (CheckWin()) return SetUpWin();
    if (PlaysOtherLevel()) return;
    const ConfigAds config = GameServices::ConfigAds();
    const float now = engine::Time::realtimeSinceStartup();
    // With TimeClearRoom at 90 and a start at 100 seconds, a room cleared at 190 shows nothing and
    // one cleared at 191 tries. The clock restarts only when the call returns true, so a failed
    // try is repeated at the next cleared room.
    if (config.TurnAdsInGame && now - timePlayerAction > config.TimeClearRoom) {
        if (PlayHooks::Interstitial("InGame")) timePlayerAction = now;
    }
}

// With a start of 3 and a loop of 5, levels 3, 8 and 13 match, because each leaves a rest of 3. A
// loop of 0 matches level 3 alone. A positive loop has to be larger than the start, or no rest can
// equal it.
bool GamePlayManager::ShouldRate(int level, int levelStartRate, int loopRate, bool rated) {
    if (rated || level < levelStartRate) return false;
    const int rest = loopRate > 0 ? level % loopRate : level;
    return rest == levelStartRate;
}

void GamePlayManager::RecordWin() {
    // DecideMove records the win and SetUpWin calls again when the playback is over; the second
    // call stops here, so the level is passed and the reward offered once.
    if (std::exchange(winRecorded, true)) return;
    finished = true;
    if (PlaysOtherLevel()) return;  // a castle of one's own passes no level and pays nothing
    LevelSave().Level = -1;
    if (playing.kind == LevelSource::Kind::DAILY) {
        LevelSource::Won();  // the campaign's counter stays where it is
    } else if (DataManager* data = DataManager::Instance()) {
        data->PlayerData().PassLevel(levelLoad);
    }
    const std::optional<CharStack> coin = BagStack(CharID::COIN), gem = BagStack(CharID::GEM);
    // The level's reward is the player's from the win: on offer in the record, in the same write as the
    // passed level, until the victory screen's choice; a quit before it credits it (PayPendingVictory).
    Wallet::Current().Offer(
        LevelReward::OFFER,
        LevelSource::VictoryReward(levelLoad, coin ? coin->Amount() : 0, gem ? gem->Amount() : 0));
    // Set only after the offer exists, so PayPendingVictory has something to claim. A play-test
    // returned earlier and does not set it.
    victoryPause = true;
}

// The rules' state is preferred because the hero's bag may lag behind while a step is played.
// Without rules the bag itself is asked. An amount of 0 gives nothing rather than an empty stack.
std::optional<CharStack> GamePlayManager::BagStack(::CharID id) const {
    if (!rules) {
        const HeroBag* bag = hero.Get() ? hero.Get()->Hr_Bag() : nullptr;
        const CharStack* s = bag ? bag->GetCharStackByCharID(id) : nullptr;
        return s ? std::optional<CharStack>(*s) : std::nullopt;
    }
    const int amount = state.Amount(ToInt(id));
    return amount > 0 ? std::optional<CharStack>(CharStack(id, amount)) : std::nullopt;
}

void GamePlayManager::SetUpWin() {
    if (PlaysOtherLevel()) {
        RecordWin();
        return EndOtherLevel(true);
    }
    // Recorded at once: leaving or restarting during the victory pause must not lose the win.
    RecordWin();
    if (HeroMain* h = Hero()) h->SetUpWin();
    // An earlier timer is stopped first, so two calls do not open two victory screens.
    winDelay.Kill(false);
    winDelay = engine::Tweens::DelayedCall(
        2.0f,
        [self = engine::Handle<GamePlayManager>(this)]() {
            GamePlayManager* manager = self.Get();
            DataManager* data = DataManager::Instance();
            if (!manager || !data) return;
            manager->victoryPause = false;  // the screen pays from here
            if (GameServices::ConfigAds().TurnAdsEndGame) PlayHooks::Interstitial("game_win");
            PlayHooks::VictoryFrame(manager->levelLoad, manager->BagStack(CharID::COIN),
                                    manager->BagStack(CharID::GEM));
            const ConfigRate rate = GameServices::ConfigRate();
            // Only campaign wins can lead to the rating screen; a daily level's win does not.
            if (manager->playing.kind == LevelSource::Kind::CAMPAIGN &&
                ShouldRate(manager->levelLoad, rate.LevelStartRate, rate.LoopRate,
                           data->PlayerData().RateApp)) {
                PlayHooks::RateFrame();
            }
        },
        true);
    winDelay.SetTarget(this);
}

// The flag is cleared as it is read, so quitting, destroying and restarting can each call this and
// the reward is paid once. When the victory timer has already run, the flag is down and the choice
// stays with the screen.
void GamePlayManager::PayPendingVictory() {
    if (!std::exchange(victoryPause, false)) return;
    if (!Wallet::Current().ClaimOffer(LevelReward::OFFER)) return;
    engine::Debug::Log("[GamePlay] the victory pause of level " + std::to_string(levelLoad) +
                       " was cut short: its reward is credited at once");
}

// `finished` is set first, so a save on losing focus or quitting writes an invalid record and a
// lost level is not resumed. Revive takes this back.
void GamePlayManager::SetUpLoser() {
    finished = true;
    if (PlaysOtherLevel()) return EndOtherLevel(false);
    LevelSave().Level = -1;
    if (GameServices::ConfigAds().TurnAdsEndGame) PlayHooks::Interstitial("game_lose");
    PlayHooks::DefeatFrame();
}

// Without `addPower` or a hero nothing changes and the defeat stands.
void GamePlayManager::Revive(bool addPower) {
    HeroMain* h = Hero();
    if (!addPower || !h) return;
    h->SetStatus(HeroMain::Status::ACTION);
    // Paid for: from here the state and the save hold the revived hero, even while it walks back.
    finished = false;
    // The rules' state gets the power now and the hero gets the same amount after its animation.
    // These are two separate counts of one bonus, so changing one amount without the other would
    // make them disagree. `finished` must already be false, or the write below would invalidate
    // the record.
    levels::GrantPower(state, REVIVE_POWER);
    WriteState();
    // The enemy that won stood on the hero's spot and the rest were hidden for the fight.
    if (Room* room = h->Room()) room->ActiveCB();
    engine::Handle<HeroMain> heroHandle(h);
    auto powered = [heroHandle]() {
        HeroMain* current = heroHandle.Get();
        if (!current) return;
        current->SetStatus(HeroMain::Status::IDLE);
        if (HeroRig* rig = current->Hr_Rig()) rig->DOAnimIdle(0, true, nullptr);
        current->AddPower(REVIVE_POWER);
    };
    // The revival runs as a chain: walk back, power animation, then IDLE and the added power. A
    // missing mover or rig skips its stage and goes on to the next, so the hero still gets the
    // power; a destroyed hero ends the chain.
    auto arrived = [heroHandle, powered]() {
        HeroMain* current = heroHandle.Get();
        if (!current) return;
        if (HeroRig* rig = current->Hr_Rig()) return static_cast<void>(rig->DOAnimPower(0, false, powered));
        powered();
    };
    const engine::Vec3 target = h->Room() ? h->Room()->GlobalHeroPositon() : h->transform()->position();
    if (HeroMove* move = h->Hr_Move()) return move->DOAnimMove(target, arrived);
    arrived();
}

void GamePlayManager::EndOtherLevel(bool won) {
    // No HeroMain::SetUpWin: a castle of one's own must not count as a level won for the quests.
    winDelay.Kill(false);
    // Shares `winDelay` with the victory timer, so PlayGame and OnDestroy stop either one. The
    // callback captures only `won` and does not touch the manager.
    winDelay = engine::Tweens::DelayedCall(
        2.0f, [won] { LevelSource::CastleEnded(won); }, true);
    winDelay.SetTarget(this);
}

void GamePlayManager::LoadGameLevelSave() { store.LoadGameLevelSave(); }

// Fills the record in memory; WriteState puts it in storage. A skin of 0 in the state means none
// was drawn, so the hero's own skin is saved.
void GamePlayManager::CreateLevelSave() {
    const HeroMain* h = hero.Get();
    if (!rules || !h || PlaysOtherLevel()) return;
    store.CreateLevelSave(*rules, state, levelLoad,
                          state.skin ? static_cast<ItemID>(state.skin) : h->SkinID());
}

void GamePlayManager::WriteState() {
    if (PlaysOtherLevel()) return;  // a play-test keeps no level in progress
    if (finished) {
        LevelSave().Level = -1;
    } else {
        CreateLevelSave();
    }
    store.Write();
}

void GamePlayManager::SaveGameLevelSave() {
    // The state is whole between two decisions, whatever the actors are still playing.
    if (hero.Get()) WriteState();
}

// Builds the rules from the board's level data and, when resuming, brings `state` to where the
// record stopped. The rooms' characters are replaced before the rules are built from the model;
// progress, locks, bag, weapon and skin follow once the rules exist.
bool GamePlayManager::BuildRules(bool resumed) {
    const LevelGame* level = levelGame.Get();
    if (!level) return false;
    std::string error;
    std::optional<levels::LevelModel> model =
        levels::LevelModel::Parse(level->LevelData().ToJson().dump(), error);
    if (!model) {
        engine::Debug::LogError("[GamePlay] the rules cannot read level " + std::to_string(level->Level()) +
                                ": " + error);
        return false;
    }
    const LevelGameSave& save = LevelSave();
    if (resumed) {
        // The rooms hold what the record kept; a freed princess stays, counted as dealt with.
        size_t n = 0;
        // `n` counts room cells only, matching the record's list. With cells room, other, room,
        // the third cell takes entry 1. A room beyond the end of the record is left empty.
        for (levels::CellEntry& cell : model->cells) {
            if (cell.type != levels::CELL_NORMAL && cell.type != levels::BIG_BR) continue;
            cell.chars.clear();
            if (n < save.LstCellData.size())
                for (const CharData& c : save.LstCellData[n].lstCharData)
                    cell.chars.push_back({ToInt(c.charID), c.power});
            ++n;
        }
    }
    rules = std::make_unique<levels::LevelRules>(*model, Catalog());
    if (rules->Rooms().size() > static_cast<size_t>(levels::LevelRules::kMaxRooms)) {
        engine::Debug::LogError("[GamePlay] level " + std::to_string(level->Level()) + " has " +
                                std::to_string(rules->Rooms().size()) + " rooms, more than the " +
                                std::to_string(levels::LevelRules::kMaxRooms) +
                                " a level can have; it cannot be played");
        rules.reset();
        return false;
    }
    state.hero = rules->Start();
    if (!resumed) return true;
    for (size_t r = 0; r < rules->Rooms().size() && r < save.LstCellData.size(); ++r) {
        // Counts the characters dealt with up to the first open one, leaving out the hero, because
        // DecideMove uses the number as the index of the next character. Hero, complete, complete,
        // open gives 2.
        uint8_t dealt = 0;
        for (const CharData& c : save.LstCellData[r].lstCharData) {
            if (c.charID == CharID::HERO) continue;
            if (!c.complete) break;
            ++dealt;
        }
        state.hero.progress[r] = dealt;
    }
    for (const Vector2Int& index : save.lstRoomUnLock)
        state.hero.unlocked.Add(rules->RoomByIndex(index.x, index.y));
    for (const CharStack& stack : save.lstItemBag) state.Put(ToInt(stack.CharID()), stack.Amount());
    state.keyID = ToInt(CharID::ITEMKEY);
    // Must follow the loop that fills the bag: two keys in the saved bag give a count of 2.
    state.hero.keys = state.Amount(state.keyID);
    state.weapon = save.WeaponID == CharID::NONE ? 0 : ToInt(save.WeaponID);
    state.skin = save.SkinID == ItemID::NONE ? 0 : static_cast<int>(save.SkinID);
    return true;
}

// Rooms are matched by their grid coordinates, so the board and the rules need not list them in
// the same order.
int GamePlayManager::RulesRoom(const ::Room* room) const {
    if (!rules || !room) return -1;
    return rules->RoomByIndex(room->IndexRoom().x, room->IndexRoom().y);
}

// Draws whatever chance the next character needs, lets the rules resolve the move, then saves and
// hands the step to the hero. The order matters: state first, playback last.
std::optional<levels::Step> GamePlayManager::DecideMove(::Room* room) {
    const int r = RulesRoom(room);
    if (r < 0) return std::nullopt;
    const levels::RoomInfo& info = rules->Rooms()[static_cast<size_t>(r)];
    // When this equals the number of characters, the room has none left; nothing is drawn and the
    // rules still resolve the move.
    const size_t next = state.hero.progress[static_cast<size_t>(r)];
    levels::Chance chance;
    CharBase* face = room->CharFace();
    std::optional<::CharID> weaponDrawn;
    std::optional<ItemID> skinDrawn;
    if (next < info.chars.size()) {
        const int bound = info.chars[next].power;
        switch (info.kinds[next]) {
            case levels::CharKind::RANDOM_POWER:
                // A power of 10 draws from Range(-10, 10); zero or less gives 0 without a draw.
                chance.draw = bound > 0 ? engine::Random::Range(-bound, bound) : 0;
                break;
            case levels::CharKind::AD_WEAPON:
                // Only the room is remembered. The state stays as it was until
                // ResolveAdvertisement resolves the move with the player's answer.
                advertisementRoom = r;
                return std::nullopt;
            case levels::CharKind::ENEMY:
            case levels::CharKind::BOSS: {
                if (const auto* enemy = dynamic_cast<const EnemyNormal*>(face)) {
                    if (const std::optional<CharStack> drop = enemy->GetReward())
                        chance.loot = levels::CharEntry{ToInt(drop->CharID()), drop->Amount()};
                }
                break;
            }
            case levels::CharKind::RANDOM_WEAPON:
                if (auto* random = dynamic_cast<RandomWeapon*>(face)) {
                    if (const ::CharID* id = engine::Random::Pick(random->nameSkin)) weaponDrawn = *id;
                    // The draw is left on the actor too, so the board and the state refer to the
                    // same weapon.
                    random->drawn = weaponDrawn;
                }
                break;
            case levels::CharKind::RANDOM_SKIN:
                if (auto* random = dynamic_cast<RandomSkin*>(face)) {
                    if (const ItemID* id = engine::Random::Pick(random->nameSkin)) skinDrawn = *id;
                    random->drawn = skinDrawn;
                }
                break;
            default:
                break;
        }
    }
    const levels::Step step = levels::Play(*rules, state, r, chance);
    // A drawn item counts only if the step met a character. It is put into the state before
    // WriteState, so the save already holds it.
    if (step.met >= 0 && weaponDrawn) state.weapon = ToInt(*weaponDrawn);
    if (step.met >= 0 && skinDrawn) state.skin = static_cast<int>(*skinDrawn);
    // A death or win is noted before the write, so that one write already invalidates the record.
    if (step.died) finished = true;
    if (step.won) RecordWin();
    WriteState();
    lastStep = step;
    if (HeroMain* h = Hero()) h->TakeStep(step);
    return step;
}

std::optional<levels::Step> GamePlayManager::ResolveAdvertisement(bool watched) {
    // The waiting room is cleared as it is read, so a second answer to the same advertisement does
    // nothing.
    const int r = std::exchange(advertisementRoom, -1);
    if (!rules || r < 0) return std::nullopt;
    levels::Chance chance;
    chance.adWatched = watched;
    const levels::Step step = levels::Play(*rules, state, r, chance);
    if (step.won) RecordWin();
    WriteState();
    lastStep = step;
    if (HeroMain* h = Hero()) h->TakeStep(step);
    return step;
}

void GamePlayManager::GrantPower(int amount) {
    HeroMain* h = Hero();
    if (!h) return;
    // A false result ends the attempt, and the write that follows then invalidates the record.
    // Without rules only the hero's own power changes.
    if (rules && !levels::GrantPower(state, amount)) finished = true;
    if (rules) WriteState();
    h->AddPower(amount);
}

void GamePlayManager::EquipWeapon(::CharID id) {
    const int weapon = id == CharID::NONE ? 0 : ToInt(id);
    // Equipping the weapon already held writes nothing. While the rules are not built, as during
    // ResumeFromSave, the call is ignored and BuildRules takes the weapon from the record.
    if (!rules || state.weapon == weapon) return;
    state.weapon = weapon;
    WriteState();
}
