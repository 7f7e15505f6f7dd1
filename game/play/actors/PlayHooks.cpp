/*
 * Forwards play events to whichever screens and services are installed, and falls back to a log
 * line or a default when none is. One shared PlayHooks object holds the optional functions; each
 * static call looks its hook up there at the moment of use, so a hook can be set or replaced
 * between calls. Hooks that carry a callback take over the duty of calling it, while the fallbacks
 * here answer it themselves, so play waiting on an answer goes on.
 */
#include "game/play/actors/PlayHooks.h"

#include "engine/log/Debug.h"
#include "game/data/DataEvents.h"
#include "game/play/level/GamePlayManager.h"
#include "game/presentation/sound/SoundCatalog.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/services/GameAds.h"
#include "sdk/Device.h"

namespace {
// Kept outside the PlayHooks object, so replacing the hooks alone does not clear it.
std::string& LastNoticeText() {
    static std::string text;
    return text;
}
}  // namespace

PlayHooks& PlayHooks::Get() {
    static PlayHooks hooks;
    return hooks;
}

// Assigning a fresh object drops every installed hook at once; the remembered notice needs its own
// clearing.
void PlayHooks::Reset() {
    Get() = PlayHooks();
    LastNoticeText().clear();
}

// The text is stored before the hook runs, so LastNotice gives it whether or not a screen shows
// it.
void PlayHooks::Notice(const std::string& text) {
    LastNoticeText() = text;
    if (Get().showNotice) return Get().showNotice(text);
    engine::Debug::Log("[TextNotify] " + text);
}

// The reference follows the stored text: a later Notice or Reset changes what it reads.
const std::string& PlayHooks::LastNotice() { return LastNoticeText(); }

void PlayHooks::VictoryFrame(int level, std::optional<CharStack> coin, std::optional<CharStack> gem) {
    if (Get().openVictory) return Get().openVictory(level, coin, gem);
    engine::Debug::Log("[GamePlay] open VictoryFrame level " + std::to_string(level) + " coin " +
                       std::to_string(coin ? coin->Amount() : 0) + " gem " +
                       std::to_string(gem ? gem->Amount() : 0));
}

void PlayHooks::DefeatFrame() {
    if (Get().openDefeat) return Get().openDefeat();
    engine::Debug::Log("[GamePlay] open LoserFrame");
}

void PlayHooks::RateFrame() {
    if (Get().openRate) return Get().openRate();
    engine::Debug::Log("[GamePlay] open RateFrame");
}

void PlayHooks::TutorialLevel0() {
    if (Get().showTutorialLevel0) return Get().showTutorialLevel0();
    engine::Debug::Log("[GamePlay] tutorial LEVEL0");
}

// False without a hook tells the caller that no guide is on screen.
bool PlayHooks::OfferTutorial(LevelGame* level, bool fresh) {
    return Get().offerTutorial ? Get().offerTutorial(level, fresh) : false;
}

// Without a showcase the callback runs at once, which lets the level start.
void PlayHooks::CreativeShow(LevelGame* level, std::function<void()> callback) {
    if (Get().creativeShow) return Get().creativeShow(level, std::move(callback));
    engine::Debug::Log("[GamePlay] showcase mode not available; level starts normally");
    if (callback) callback();
}

bool PlayHooks::Interstitial(const std::string& placement) {
    if (Get().showInterstitial) return Get().showInterstitial(placement);
    if (!GameAds::HasInstance()) {
        engine::Debug::Log("[GamePlay] interstitial " + placement + " skipped: no advertisement manager");
        return false;
    }
    // The answer is the manager's own; having a manager does not by itself mean something was
    // shown.
    return GameAds::Instance()->ShowInterstitial(placement, nullptr);
}

// With neither hook nor manager the callback gets false straight away, so the caller is not left
// waiting for a reward.
void PlayHooks::Rewarded(const std::string& placement, const std::string& charName,
                         std::function<void(bool)> callback) {
    if (Get().showRewarded) return Get().showRewarded(placement, charName, std::move(callback));
    if (!GameAds::HasInstance()) {
        engine::Debug::Log("[GamePlay] rewarded " + placement + " not available: no advertisement manager");
        if (callback) callback(false);
        return;
    }
    GameAds::Instance()->ShowRewarded(std::move(callback),
                                      GameEvent::Create(placement).Add("CharID", charName), placement);
}

bool PlayHooks::NetworkReachable() {
    if (Get().networkReachable) return Get().networkReachable();
    return sdk::Device::internetReachability() != sdk::Device::NetworkReachability::NOT_REACHABLE;
}

// An empty name, an absent sound manager or a clip the catalogue lacks leaves the call silent.
void PlayHooks::PlaySound(const std::string& clipName, float volume) {
    if (clipName.empty() || !SoundManager::HasInstance()) return;
    if (auto clip = SoundCatalog::Get(clipName)) SoundManager::Instance()->PlaySound(clip, volume);
}

void PlayHooks::Quest(QuestID id, int amount) {
    // A castle of one's own could be built to farm quests: its play-tests count for none.
    if (const GamePlayManager* play = GamePlayManager::Current(); play && play->PlaysOtherLevel()) return;
    // Progress is still counted when there is no current play manager.
    DataEvents::Quest(id, amount);
}
