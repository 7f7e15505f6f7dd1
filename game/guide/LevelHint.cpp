/*
 * Answers the hint button through a search that runs across frames. Press starts it, Update
 * collects the result, and Resolve shows a notice, shows the move or has it paid for first. An
 * answer or a payment counts only while the hero is idle and the attempt's snapshot still equals
 * the one taken when the search began. The record's hintPaid key ties a payment to a level and a
 * state, which lets a resumed level repeat the hint silently and without charge.
 */
#include "game/guide/LevelHint.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameContext.h"
#include "game/data/DataManager.h"
#include "game/data/ItemStack.h"
#include "game/data/PlayerData.h"
#include "game/data/Wallet.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/level/AttemptState.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelSource.h"
#include "game/play/level/Room.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"
#include "game/screens/HintOfferFrame.h"
#include "game/services/GameAds.h"
#include "game/services/GameServices.h"

namespace {
bool HeroIdle() {
    // No hero counts as not idle, so callers need no check of their own.
    const HeroMain* hero = GamePlayManager::CurrentHero();
    return hero && hero->STTHero() == HeroMain::Status::IDLE;
}

PlayerData* Record() {
    DataManager* dm = DataManager::Current();
    return dm ? &dm->PlayerData() : nullptr;
}

void SaveRecord() {
    if (DataManager* dm = DataManager::Current()) dm->SaveNow();
}
}  // namespace

LevelHint::LevelHint(const LevelHint& other)
    : engine::Behaviour(other), button(other.button), hand(other.hand), replayGlow(other.replayGlow) {}

LevelHint* LevelHint::Current() { return GameContext::Current().Get<LevelHint>(); }

void LevelHint::Awake() {
    GameContext::Current().Register(this);
    // The listener holds a handle instead of a plain pointer, so a click after this object is gone
    // does nothing.
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([self = engine::Handle<LevelHint>(this)] {
            if (LevelHint* h = self.Get()) h->Press();
        });
}

int LevelHint::LevelNumber() const {
    const LevelGame* l = level.Get();
    return l ? l->level : -1;
}

std::string LevelHint::Key(const std::string& fingerprint) const {
    // Level 12 with fingerprint "abc" gives "L12:abc". The colon ends the number, so the prefix
    // "L1:" does not match level 12.
    return "L" + std::to_string(LevelNumber()) + ":" + fingerprint;
}

void LevelHint::Press() {
    // The search a resume started answers this press.
    if (search.Running() && quiet) quiet = false;
    // A running search counts as pending, so a press during a resume search stops here, and that
    // search then answers aloud.
    if (!HeroIdle() || Pending()) return;
    GamePlayManager* gp = GamePlayManager::Current();
    if (!gp || !gp->CurrentLevel()) return;
    quiet = false;
    Search();
}

void LevelHint::Search() {
    // The rules and state the level is played by, whatever its source (campaign, daily castle, play-test).
    const GamePlayManager* gp = GamePlayManager::Current();
    const levels::LevelRules* rules = gp ? gp->Rules() : nullptr;
    if (!rules) return;
    const int limit = engine::PlayerPrefs::GetInt(MAX_STATES_KEY, static_cast<int>(HintSearch::kMaxStates));
    // Kept to tell later whether the attempt has moved on since the question was asked.
    askedRecord = AttemptState::Snapshot();
    framesSearched = 0;
    // The setting can only lower the limit: 0 or less becomes 1, and anything above kMaxStates
    // becomes kMaxStates.
    search.Start(*rules, gp->State().hero,
                 static_cast<size_t>(std::clamp(limit, 1, static_cast<int>(HintSearch::kMaxStates))));
}

void LevelHint::Update() {
    GamePlayManager* gp = GamePlayManager::Current();
    LevelGame* current = gp ? gp->CurrentLevel() : nullptr;
    // A new level, or none, drops the old hint and allows one fresh resume check.
    if (current != level.Get()) {
        Clear();
        level = current;
        resumeChecked = false;
    }
    // The hand loops until the player moves; the lost notice holds until the level starts again.
    if (shown == Shown::MOVE && !HeroIdle()) Clear();
    // The answer is handed over a fixed number of frames after the press, so that a session replays it at
    // the same frame; a search still running then is waited for only on the virtual clock, where no
    // player waits for the frame.
    if (search.Running() && ++framesSearched < HAND_OVER_FRAMES) return;
    // The first five updates of a search return above and the sixth gets here. A search that is
    // still not done is asked again on later updates.
    if (std::optional<HintResult> result = search.Take(engine::Time::virtualClock())) {
        // A state that moved on while the search ran gets no answer.
        if (HeroIdle() && AttemptState::Snapshot() == askedRecord)
            Resolve(*result);
        else
            quiet = false;
    }
    // A level resumed right after a hint was paid shows that hint again.
    if (!resumeChecked && current && HeroIdle() && !Pending()) {
        // Set before the search starts, so the check runs once for each level.
        resumeChecked = true;
        const PlayerData* record = Record();
        const std::string prefix = "L" + std::to_string(current->level) + ":";
        // The prefix proves only that some state of this level was paid for; Resolve compares the
        // whole key once the fingerprint is known.
        if (record && record->hintPaid.starts_with(prefix)) {
            quiet = true;
            Search();
        }
    }
}

void LevelHint::OnDestroy() {
    Clear();
    GameContext::Current().Unregister<LevelHint>(this);
}

void LevelHint::Resolve(const HintResult& result) {
    // Read and reset at once, so the next answer is not silenced by this one.
    const bool wasQuiet = quiet;
    quiet = false;
    const PlayerData* record = Record();
    const bool paid = record && record->hintPaid == Key(result.fingerprint);
    if (wasQuiet) {
        // A resume search shows a move only if this very state was paid for, and otherwise ends
        // without notice, log or charge.
        if (result.outcome == HintPrice::Outcome::MOVE && paid) Show(result, nullptr);
        return;
    }
    Clear();
    switch (result.outcome) {
        case HintPrice::Outcome::LOST:
            shown = Shown::LOST;
            PlayHooks::Notice(LOST_NOTICE);
            if (engine::GameObject* glow = replayGlow.Get()) glow->SetActive(true);
            Log("lost", "free");
            return;
        case HintPrice::Outcome::NONE:
            shown = Shown::NONE;
            PlayHooks::Notice(NONE_NOTICE);
            Log("none", "free");
            return;
        case HintPrice::Outcome::MOVE:
            break;
    }
    // Lost and missing answers have returned above, so only a move can cost anything. A state
    // already paid for is shown again without a charge.
    switch (HintPrice::For(result.outcome, paid, record ? record->freeHints : 0)) {
        case HintPrice::Due::NOTHING:
            Show(result, nullptr);
            return;
        case HintPrice::Due::FREE:
            if (PlayerData* r = Record()) {
                // The hint is taken and its key stored in the same save, before the move is shown,
                // so a resume finds both or neither.
                --r->freeHints;
                r->hintPaid = Key(result.fingerprint);
                SaveRecord();
            }
            Show(result, "free");
            return;
        case HintPrice::Due::ASK:
            Pay(result);
            return;
    }
}

// Asks for an advertisement or gems; the answer counts only while the state is still the one solved.
void LevelHint::Pay(const HintResult& result) {
    GameFrame* hud = gameObject()->GetComponent<GameFrame>();
    FrameManager* frames = hud ? hud->uiManager.Get() : nullptr;
    HintOfferFrame* offer = frames ? frames->Push<HintOfferFrame>() : nullptr;
    // Without the offer frame nothing is asked or charged, and the button stays usable.
    if (!offer) return;
    // Keeps Pending true while the offer is open, which holds off further presses and the resume
    // check.
    asking = true;
    engine::Handle<LevelHint> self(this);
    // A copy, because the next search overwrites askedRecord while these callbacks may still be
    // waiting.
    const std::string record = askedRecord;
    auto still = [self, record]() -> LevelHint* {
        LevelHint* h = self.Get();
        return h && HeroIdle() && AttemptState::Snapshot() == record ? h : nullptr;
    };
    // Called once the price is met: stores the key, saves the record and shows the move. With
    // gems, that one save also covers the amount spent.
    auto settle = [self, result](const char* paid) {
        LevelHint* h = self.Get();
        if (!h) return;
        if (PlayerData* r = Record()) r->hintPaid = h->Key(result.fingerprint);
        SaveRecord();
        h->Show(result, paid);
    };
    offer->Ask([self, still, settle](HintOfferFrame::Choice choice) {
        // Reset before any early return, so the button works again whatever was chosen.
        if (LevelHint* h = self.Get()) h->asking = false;
        // If the player has moved on, the choice is dropped before gems are taken or an
        // advertisement starts.
        if (!still()) return;
        if (choice == HintOfferFrame::Choice::GEMS) {
            // Spend both checks and takes the gems, so a refusal leaves the balance as it was.
            if (!Wallet::Current().Spend(ItemStack(ItemID::GEM, HintPrice::GEMS))) {
                PlayHooks::Notice("NOT ENOUGH GEMS");
                return;
            }
            settle("gems");
        } else if (choice == HintOfferFrame::Choice::AD) {
            GameAds* ads = GameAds::Instance();
            if (!ads) return;
            ads->ShowRewarded(
                [still, settle](bool earned) {
                    if (!earned) {
                        PlayHooks::Notice("Ads are not ready!");
                        return;
                    }
                    // Checked again, since the state may have changed while the advertisement ran.
                    if (still()) settle("ad");
                },
                std::nullopt, "Hint");
        }
    });
}

void LevelHint::Show(const HintResult& result, const char* paid) {
    // Stops an earlier hand and puts out the replay glow before the new state is set.
    Clear();
    shown = Shown::MOVE;
    move = result;
    LevelSource::NoteHint();
    // A null means the move is repeated for nothing, and such a showing is not logged.
    if (paid) Log("move", paid);
    const LevelGame* l = level.Get();
    const Room* room = l ? l->GetRoomByIndex({result.x, result.y}) : nullptr;
    const HeroMain* hero = GamePlayManager::CurrentHero();
    PointHand* h = hand.Get();
    // The hint still counts as shown when the hand has nothing to point at; only the pointing is
    // skipped.
    if (!room || !hero || !h) return;
    // The points a finger takes: the hero's body, and where the hero will stand in the room.
    const engine::Vec3 to = room->GlobalHeroPositon() + engine::Vec3(0, 0.5f, 0);
    // A move that stays in place gets one point to tap; any other gets a drag from the hero to the
    // room.
    if (result.stay)
        h->Show(to);
    else
        h->Show(hero->transform()->position() + engine::Vec3(0, 1.25f, 0), to);
}

void LevelHint::Clear() {
    // The hand belongs to a shown move, so it is stopped only then, while the glow is put out in
    // every case.
    if (shown == Shown::MOVE)
        if (PointHand* h = hand.Get()) h->Stop();
    if (engine::GameObject* glow = replayGlow.Get()) glow->SetActive(false);
    shown = Shown::NOTHING;
}

void LevelHint::Log(const char* result, const char* paid) const {
    GameServices::LogEvent(
        GameEvent::Create("hint").Add("level", LevelNumber()).Add("result", result).Add("paid", paid));
}

nlohmann::json LevelHint::State() {
    nlohmann::json out = nlohmann::json::object();
    const PlayerData* record = Record();
    out["free"] = record ? nlohmann::json(record->freeHints) : nlohmann::json(nullptr);
    const LevelHint* h = Current();
    // With no hint alive the answer holds only "free", so readers must expect the other keys to be
    // absent.
    if (!h) return out;
    out["searching"] = h->search.Running();
    out["asking"] = h->asking;
    const char* outcome = nullptr;
    switch (h->shown) {
        case Shown::MOVE:
            outcome = "move";
            break;
        case Shown::LOST:
            outcome = "lost";
            break;
        case Shown::NONE:
            outcome = "none";
            break;
        case Shown::NOTHING:
            break;
    }
    // True only while the hand is really showing, so it can be false while "outcome" already says
    // "move".
    out["shown"] = h->shown == Shown::MOVE && h->hand.Get() && h->hand->Showing();
    out["outcome"] = outcome ? nlohmann::json(outcome) : nlohmann::json(nullptr);
    out["move"] = nullptr;
    if (h->shown == Shown::MOVE)
        out["move"] = {{"room", {h->move.x, h->move.y}}, {"kind", h->move.stay ? "tap" : "drag"}};
    const engine::GameObject* glow = h->replayGlow.Get();
    out["replayLit"] = glow && glow->activeSelf();
    return out;
}
