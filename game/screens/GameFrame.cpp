/*
 * Runs the HUD of the play scene: the level's title and goal, the zoom, power and replay buttons,
 * and the board area left free for the camera. Level-load events decide when the labels change and
 * whether the icons are shown. Zoom and power both need an idle hero, and power holds the hero in
 * the ACTION status until its bonus is granted. Each late update compares a key of the layout's
 * inputs, and the board rectangle is measured again only when that key changes.
 */
#include "game/screens/GameFrame.h"

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "game/core/Counter.h"
#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"
#include "game/play/actors/HeroMain.h"
#include "game/play/actors/PlayHooks.h"
#include "game/play/input/CameraMain.h"
#include "game/play/input/InputManager.h"
#include "game/play/level/GamePlayManager.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelSource.h"
#include "game/presentation/rig/HeroRig.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/ConfirmFrame.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrameCheat.h"
#include "game/screens/GameFrameLayout.h"
#include "game/services/GameAds.h"
#include "game/startup/SceneManagerLoad.h"

namespace {
// The listener holds a handle and looks the frame up at each press, so a press after the frame is
// destroyed does nothing. A button that isn't assigned is skipped.
template <class Fn>
void Bind(engine::Handle<engine::Button>& button, GameFrame* frame, Fn fn) {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener([self = engine::Handle<GameFrame>(frame), fn] {
            if (GameFrame* f = self.Get()) fn(f);
        });
}
void SetActive(engine::Button* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
}  // namespace

std::string GameFrame::GetCoditionByTypeCodition(LevelWinCodition codition) {
    switch (codition) {
        case LevelWinCodition::KILLBOSS:
            return "KILL THE BOSS";
        case LevelWinCodition::SAVEPRINCESS:
            return "SAVE THE PRINCESS";
        // Covers KILLALLENEMY and any goal without a text of its own.
        default:
            return "KILL ALL ENEMIES";
    }
}

// Levels count from zero, so 4 is shown as "LEVEL 5". Numbers from kDailyBase up belong to daily
// castles and would make no sense as a level number.
std::string GameFrame::LevelTitle(int levelLoad) {
    if (levelLoad >= LevelSource::kDailyBase) return "DAILY CASTLE";
    return "LEVEL " + std::to_string(Counter::Add(levelLoad, 1));
}

std::string GameFrame::LevelTitle(const LevelSource::Pick& playing) {
    // Only CASTLE picks carry a title of their own; the rest are named by their level number.
    if (playing.kind != LevelSource::Kind::CASTLE) return LevelTitle(playing.levelLoad);
    return playing.name.empty() ? "PLAY-TEST" : playing.name;
}

// A power of 1 or less returns 1 directly, because the range starting at 1 would then be empty or
// reversed.
int GameFrame::DrawPowerBonus(int heroPower) {
    if (heroPower <= 1) return 1;
    return engine::Random::Range(1, heroPower);
}

void GameFrame::Awake() {
    Bind(btn_Home, this, [](GameFrame*) {
        if (SceneManagerLoad* l = SceneManagerLoad::Instance())
            l->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    });
    Bind(btn_Bag, this, [](GameFrame* f) {
        // The bag screen comes with the shop; until its template exists nothing opens.
        if (FrameManager* m = f->uiManager.Get()) m->PushNamed("BagFrame");
    });
    Bind(btn_Zoom, this, [](GameFrame* f) { f->ButtonZoom(); });
    Bind(btn_Power, this, [](GameFrame* f) { f->ButtonPower(); });
    Bind(btn_Replay, this, [](GameFrame* f) { f->AskReplay(); });
    Bind(btn_BackPlay, this, [](GameFrame* f) { f->ButtunBackPlay(); });
}

// A replay throws away the power gained in the level (bought with an advertisement too): ask first.
void GameFrame::AskReplay() {
    auto replay = [] {
        if (GamePlayManager* gp = GamePlayManager::Current()) gp->Replay();
    };
    FrameManager* m = uiManager.Get();
    // Without a manager or a ConfirmFrame template there is nobody to ask, so the replay starts
    // straight away and the button still works.
    if (ConfirmFrame* c = m ? m->Push<ConfirmFrame>() : nullptr)
        c->Ask("REPLAY THE LEVEL? THE POWER GAINED HERE WILL BE LOST.", replay);
    else
        replay();
}

// Level events are heard only while the frame is enabled; OnDisable removes the same listener, so
// reopening doesn't add a second one.
void GameFrame::OnEnable() { EventDispatcher::AddListener(this, &GameFrame::EventPlayGame); }

void GameFrame::OnDisable() { EventDispatcher::RemoveListener(this, &GameFrame::EventPlayGame); }

void GameFrame::LateUpdate() {
    CameraMain* camera = CameraMain::Current();
    // Leaves before the key is stored, so the first update that does have a camera still measures
    // the board.
    if (!camera) return;
    // Measuring the HUD walks all its controls: only when something it depends on moved or changed.
    const uint64_t key = GameFrameLayout::InputsKey(*this, camera);
    if (key == layoutKey) return;
    layoutKey = key;
    const engine::Vec2 screen(static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height()));
    const engine::Rect board =
        GameFrameLayout::BoardRect(GameFrameLayout::HudRects(*this), GameFrameLayout::BannerRect(), screen);
    // A changed key can still give the same rectangle, in which case the camera is left alone.
    if (board != camera->BoardRect()) camera->SetBoardRect(board);
}

// The result is kept in the cheat handle, so the children are searched only while that handle is
// empty or its object is gone.
const GameFrameCheat* GameFrame::Cheat() const {
    if (const GameFrameCheat* found = cheat.Get()) return found;
    cheat = gameObject()->GetComponentInChildren<GameFrameCheat>(true);
    return cheat.Get();
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (!lstSound.empty() && SoundManager::HasInstance()) {
        // One clip is drawn at random on each showing; the empty list was ruled out above, so
        // there is something to draw from.
        auto clip = *engine::Random::Pick(lstSound);
        SoundManager::Instance()->PlayMusic(clip, 0.25f, true, 0.5f);
    }
    // Puts the zoom controls back to their normal state, in case the frame was last closed while
    // zoomed.
    SetActive(btn_BackPlay.Get(), false);
    if (engine::GameObject* w = iconZoomWaring.Get()) w->SetActive(false);
    if (GameAds* ads = GameAds::Instance()) ads->ShowBanner(true);
}

// START writes the labels and hides the icons for the load; any other status brings the icons back
// and touches nothing else. Without a play manager the title falls back to level 0, and without a
// level the goal falls back to killing all enemies.
void GameFrame::EventPlayGame(const EventKey::LoadLevel& e) {
    if (e.StatusLevel != StatusLoadLevel::START) {
        OnOffGFIcon(true);
        return;
    }
    GamePlayManager* gp = GamePlayManager::Current();
    if (engine::Text* t = txt_UI.Get()) t->SetText(gp ? LevelTitle(gp->Playing()) : LevelTitle(0));
    if (engine::Text* t = txt_Codition.Get())
        t->SetText(GetCoditionByTypeCodition(e.LevelGame ? e.LevelGame->LevelData().Codition()
                                                         : LevelWinCodition::KILLALLENEMY));
    SetActive(btn_BackPlay.Get(), false);
    if (engine::GameObject* w = iconZoomWaring.Get()) w->SetActive(false);
    OnOffGFIcon(false);
}

void GameFrame::OnOffGFIcon(bool show) {
    for (auto& icon : lstGFIcon)
        if (GameFrameIcon* i = icon.Get()) i->Show(show);
}

// Swaps the icons for the back button and the warning, then puts the input into zoom. The hero
// must be idle, and the check comes before any change so that a refusal leaves the HUD as it was.
void GameFrame::ButtonZoom() {
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (!hero) return;
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        PlayHooks::Notice("Hero is not ready !!!");
        return;
    }
    SetActive(btn_BackPlay.Get(), true);
    OnOffGFIcon(false);
    if (engine::GameObject* w = iconZoomWaring.Get()) w->SetActive(true);
    if (InputManager* input = InputManager::Instance()) {
        input->Zoom = true;
        input->SetUpZoom();
    }
}

// Undoes each step of ButtonZoom. It doesn't check the hero, so the player can leave the zoom
// whatever the hero is doing.
void GameFrame::ButtunBackPlay() {
    SetActive(btn_BackPlay.Get(), false);
    OnOffGFIcon(true);
    if (engine::GameObject* w = iconZoomWaring.Get()) w->SetActive(false);
    if (InputManager* input = InputManager::Instance()) {
        input->Zoom = false;
        input->SetUpNoZoom();
    }
}

void GameFrame::ButtonPower() {
    HeroMain* hero = GamePlayManager::CurrentHero();
    if (!hero) return;
    if (hero->STTHero() != HeroMain::Status::IDLE) {
        PlayHooks::Notice("Hero isn't ready!!!");
        return;
    }
    GameAds* ads = GameAds::Instance();
    if (!ads) return;
    // The advertisement can outlast the hero, for instance if the level is replaced, so the
    // callbacks keep a handle and look the hero up again.
    engine::Handle<HeroMain> h(hero);
    ads->ShowRewarded(
        [h](bool earned) {
            if (!earned) {
                PlayHooks::Notice("Ads are not ready!");
                return;
            }
            HeroMain* rewarded = h.Get();
            // Checked a second time because the hero may have started something else since the
            // button was pressed; no bonus is given then.
            if (!rewarded || rewarded->STTHero() != HeroMain::Status::IDLE) return;
            // Any status but IDLE makes ButtonZoom and ButtonPower refuse, so neither can start
            // during the power animation. The finish step below sets IDLE again.
            rewarded->SetStatus(HeroMain::Status::ACTION);
            HeroRig* rig = rewarded->Hr_Rig();
            // Runs when the animation ends, or at once when there is no rig, so both paths grant
            // the bonus and free the hero. The bonus is drawn from the hero's power at that
            // moment, not from when the button was pressed.
            auto finish = [h] {
                HeroMain* hr = h.Get();
                if (!hr) return;
                // Through the play controller, so the rules' state and the save hold the bonus.
                if (GamePlayManager* play = GamePlayManager::Current())
                    play->GrantPower(DrawPowerBonus(hr->Power()));
                hr->SetStatus(HeroMain::Status::IDLE);
                if (HeroRig* r = hr->Hr_Rig()) r->DOAnimIdle(0, true, nullptr);
            };
            if (rig)
                rig->DOAnimPower(0, false, finish);
            else
                finish();
        },
        std::nullopt, "ButtonPower");
}
