#include "game/play/level/GamePlayManager.h"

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
#include "game/play/input/CameraMain.h"
#include "game/play/input/InputHero.h"
#include "game/play/level/LevelGame.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/rules/WinCondition.h"
#include "game/services/GameServices.h"

namespace {
constexpr int REVIVE_POWER = 5;

void BagRewards(const HeroMain* hero, std::optional<CharStack>& coin, std::optional<CharStack>& gem) {
    const HeroBag* bag = hero ? hero->Hr_Bag() : nullptr;
    if (!bag) return;
    if (const CharStack* s = bag->GetCharStackByCharID(CharID::COIN)) coin = *s;
    if (const CharStack* s = bag->GetCharStackByCharID(CharID::GEM)) gem = *s;
}
}  // namespace

GamePlayManager::GamePlayManager(const GamePlayManager& other)
    : Singleton<GamePlayManager>(other), levelLoad(other.levelLoad) {}

GamePlayManager* GamePlayManager::Current() { return HasInstance() ? Instance() : nullptr; }

HeroMain* GamePlayManager::CurrentHero() {
    GamePlayManager* manager = Current();
    return manager ? manager->Hero() : nullptr;
}

HeroMain* GamePlayManager::Hero() const { return hero.Get(); }
LevelGame* GamePlayManager::CurrentLevel() const { return levelGame.Get(); }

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

void GamePlayManager::OnDestroy() {
    winDelay.Kill(false);
    PayPendingVictory();
    SaveGameLevelSave();
    Singleton<GamePlayManager>::OnDestroy();
}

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
    level->onHeroCreated = [self = engine::Handle<GamePlayManager>(this)](CharBase* created) {
        if (GamePlayManager* manager = self.Get()) manager->SetHero(dynamic_cast<HeroMain*>(created));
    };
    levelGame = level;
    InputHero::PrepareFloors(level);
    EventKey::LoadLevel start;
    start.LevelGame = levelTemplate;
    start.StatusLevel = StatusLoadLevel::START;
    EventDispatcher::Dispatch(start);
    return true;
}

void GamePlayManager::PlayGame() {
    winDelay.Kill(false);
    PayPendingVictory();
    revivePowerOwed = 0;
    if (GameServices::ConfigAds().TurnAdsStartGame) PlayHooks::Interstitial("game_start");
    DataManager* data = DataManager::Instance();
    if (!data) return;
    levelLoad = data->PlayerData().Level;
    settleDue = false;
    LevelGame* other = PlayHooks::Get().otherLevel ? PlayHooks::Get().otherLevel() : nullptr;
    otherLevel = other != nullptr;
    if (!BuildLevel(other ? other : data->GetLevelGameByLevel(levelLoad))) return;
    const bool resume = !otherLevel && ResumableSave();
    if (resume) {
        ResumeFromSave();
    } else {
        levelGame->LoadDataBase();
        if (HeroMain* h = Hero(); h && h->Room()) {
            h->Room()->SetUnLock(true);
            levelGame->UnLockByRoom(h->Room());
        }
    }
    if (!Hero()) {
        engine::Debug::LogError("[GamePlay] level " + std::to_string(levelGame->Level()) +
                                " has no hero; it cannot be played");
        return;
    }
    // The attempt's first settled state: what a save before the first move holds.
    CreateLevelSave();
    FinishLoad(!resume);
    timePlayerAction = engine::Time::realtimeSinceStartup();
}

bool GamePlayManager::ResumableSave() {
    if (LevelSave().Level != levelLoad) return false;
    const LevelGame* level = levelGame.Get();
    if (auto why = LevelSaveStore::Unplayable(LevelSave(), level ? level->LstRoom().size() : 0)) {
        store.Refuse(*why);
        return false;
    }
    return true;
}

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
        bag->Clear();
        bag->AddRange(save.lstItemBag);
    }
    for (const Vector2Int& index : save.lstRoomUnLock) {
        if (::Room* room = levelGame->GetRoomByIndex(index)) room->SetUnLock(true);
    }
}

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
        player.ShowCreative = true;
        player.MarkChanged();
        PlayHooks::CreativeShow(levelGame.Get(), announceEnd);
        return;
    }
    const bool tutorial = fresh && levelGame->Level() == 1 && data->FirstOpen();
    SetupviewLevel([announceEnd, tutorial, level, fresh]() {
        announceEnd();
        if (tutorial) return PlayHooks::TutorialLevel0();
        PlayHooks::OfferTutorial(level.Get(), fresh);
    });
}

void GamePlayManager::Replay() {
    // A won level is passed already and its victory screen is on the way.
    if (const HeroMain* h = Hero(); h && h->STTHero() == HeroMain::Status::WIN) return;
    if (!otherLevel) LevelSave().Level = -1;
    PlayGame();
}

void GamePlayManager::SkipLevel() {
    if (DataManager* data = DataManager::Instance(); data && !otherLevel) {
        data->PlayerData().Level = Counter::Add(data->PlayerData().Level, 1);
    }
    PlayGame();
}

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
    if (!camera || !level) return done();
    camera->WarmArt(level->LevelData());
    camera->ViewAllLevel(h->Room(), level->LevelData(), done);
}

bool GamePlayManager::CheckWin() const {
    const LevelGame* level = levelGame.Get();
    if (!level) return false;
    const int codition = static_cast<int>(level->LevelData().Codition());
    for (const auto& roomHandle : level->LstRoom()) {
        const ::Room* room = roomHandle.Get();
        if (!room) continue;
        for (const auto& c : room->LstCharBase()) {
            const CharBase* character = c.Get();
            if (!character) continue;
            // What the rules know of a character still in a room: its kind, and whether it is dealt with.
            levels::CharKind kind = levels::CharKind::UNKNOWN;
            bool dealt = true;
            if (const auto* enemy = dynamic_cast<const EnemyNormal*>(character)) {
                kind =
                    dynamic_cast<const BossNormal*>(enemy) ? levels::CharKind::BOSS : levels::CharKind::ENEMY;
                dealt = enemy->IsDead();
            } else if (const auto* princess = dynamic_cast<const PrincessCS*>(character)) {
                kind = levels::CharKind::PRINCESS;
                dealt = princess->IsComplete;
            }
            if (!dealt && levels::WinNeeds(kind, codition)) return false;
        }
    }
    return true;
}

void GamePlayManager::AffterClearFloor(bool value) {
    (void)value;
    if (CheckWin()) return SetUpWin();
    const ConfigAds config = GameServices::ConfigAds();
    const float now = engine::Time::realtimeSinceStartup();
    if (config.TurnAdsInGame && now - timePlayerAction > config.TimeClearRoom) {
        if (PlayHooks::Interstitial("InGame")) timePlayerAction = now;
    }
}

bool GamePlayManager::ShouldRate(int level, int levelStartRate, int loopRate, bool rated) {
    if (rated || level < levelStartRate) return false;
    const int rest = loopRate > 0 ? level % loopRate : level;
    return rest == levelStartRate;
}

void GamePlayManager::SetUpWin() {
    if (otherLevel) return EndOtherLevel(true);
    LevelSave().Level = -1;
    HeroMain* h = Hero();
    if (h) h->SetUpWin();
    // Recorded at once: leaving or restarting during the victory pause must not lose the win.
    if (DataManager* data = DataManager::Instance()) data->PlayerData().PassLevel(levelLoad);
    std::optional<CharStack> bagCoin, bagGem;
    BagRewards(h, bagCoin, bagGem);
    // The level's reward is the player's from the win: on offer in the record, in the same write as the
    // passed level, until the victory screen's choice.
    Wallet::Current().Offer(LevelReward::OFFER, LevelReward::Of(levelLoad, bagCoin ? bagCoin->Amount() : 0,
                                                                bagGem ? bagGem->Amount() : 0));
    victoryPause = true;
    winDelay.Kill(false);
    winDelay = engine::Tweens::DelayedCall(
        2.0f,
        [self = engine::Handle<GamePlayManager>(this)]() {
            GamePlayManager* manager = self.Get();
            DataManager* data = DataManager::Instance();
            if (!manager || !data) return;
            manager->victoryPause = false;  // the screen pays from here
            if (GameServices::ConfigAds().TurnAdsEndGame) PlayHooks::Interstitial("game_win");
            std::optional<CharStack> coin, gem;
            BagRewards(manager->Hero(), coin, gem);
            PlayHooks::VictoryFrame(manager->levelLoad, coin, gem);
            const ConfigRate rate = GameServices::ConfigRate();
            if (ShouldRate(manager->levelLoad, rate.LevelStartRate, rate.LoopRate,
                           data->PlayerData().RateApp)) {
                PlayHooks::RateFrame();
            }
        },
        true);
    winDelay.SetTarget(this);
}

void GamePlayManager::PayPendingVictory() {
    if (!std::exchange(victoryPause, false)) return;
    if (!Wallet::Current().ClaimOffer(LevelReward::OFFER)) return;
    engine::Debug::Log("[GamePlay] the victory pause of level " + std::to_string(levelLoad) +
                       " was cut short: its reward is credited at once");
}

void GamePlayManager::SetUpLoser() {
    if (otherLevel) return EndOtherLevel(false);
    LevelSave().Level = -1;
    if (GameServices::ConfigAds().TurnAdsEndGame) PlayHooks::Interstitial("game_lose");
    PlayHooks::DefeatFrame();
}

void GamePlayManager::Revive(bool addPower) {
    HeroMain* h = Hero();
    if (!addPower || !h) return;
    h->SetStatus(HeroMain::Status::ACTION);
    // Paid for: from here a save holds the revived hero, even while it walks back.
    revivePowerOwed = REVIVE_POWER;
    CreateLevelSave();
    store.Write();
    // The enemy that won stood on the hero's spot and the rest were hidden for the fight.
    if (Room* room = h->Room()) room->ActiveCB();
    engine::Handle<HeroMain> heroHandle(h);
    auto powered = [heroHandle, self = engine::Handle<GamePlayManager>(this)]() {
        HeroMain* current = heroHandle.Get();
        if (!current) return;
        if (GamePlayManager* manager = self.Get()) manager->revivePowerOwed = 0;
        current->SetStatus(HeroMain::Status::IDLE);
        if (HeroRig* rig = current->Hr_Rig()) rig->DOAnimIdle(0, true, nullptr);
        current->AddPower(REVIVE_POWER);
    };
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

void GamePlayManager::LoadGameLevelSave() { store.LoadGameLevelSave(); }

std::optional<LevelSaveStore::HeroState> GamePlayManager::HeroState() const {
    const HeroMain* h = hero.Get();
    if (!h) return std::nullopt;
    LevelSaveStore::HeroState state;
    state.skinID = h->SkinID();
    state.weaponID = h->WeaponID();
    state.bag = h->LstItemBag();
    state.finished = h->STTHero() == HeroMain::Status::WIN || h->STTHero() == HeroMain::Status::DIE;
    state.powerOwed = revivePowerOwed;
    return state;
}

void GamePlayManager::EndOtherLevel(bool won) {
    // No HeroMain::SetUpWin: a castle of one's own must not count as a level won for the quests.
    winDelay.Kill(false);
    winDelay = engine::Tweens::DelayedCall(
        2.0f,
        [won] {
            if (const auto& ended = PlayHooks::Get().otherLevelEnded) ended(won);
        },
        true);
    winDelay.SetTarget(this);
}

void GamePlayManager::CreateLevelSave() {
    if (otherLevel) return;
    if (auto state = HeroState()) store.CreateLevelSave(levelGame.Get(), levelLoad, *state);
}

bool GamePlayManager::HeroSettled() const {
    const HeroMain* h = hero.Get();
    return h && (h->STTHero() == HeroMain::Status::IDLE || h->STTHero() == HeroMain::Status::HELLO);
}

void GamePlayManager::LateUpdate() {
    const HeroMain* h = hero.Get();
    if (!h) return;
    const HeroMain::Status s = h->STTHero();
    if (s == HeroMain::Status::ACTION || s == HeroMain::Status::SELECT) {
        settleDue = true;
    } else if (s == HeroMain::Status::IDLE && settleDue) {
        settleDue = false;
        CreateLevelSave();
        store.Write();
    }
}

void GamePlayManager::SaveGameLevelSave() {
    if (otherLevel) return;
    const std::optional<LevelSaveStore::HeroState> state = HeroState();
    // Mid-move the live level is half way between two states: the last settled snapshot stands.
    if (state && !state->finished && !HeroSettled()) {
        store.Write();
        return;
    }
    store.SaveGameLevelSave(levelGame.Get(), levelLoad, state);
}
