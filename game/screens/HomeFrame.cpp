#include "game/screens/HomeFrame.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "game/core/Counter.h"
#include "game/data/DataManager.h"
#include "game/meta/CastleSession.h"
#include "game/play/level/LevelSource.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/screens/CastleFrame.h"
#include "game/screens/EventFrame.h"
#include "game/screens/FrameManager.h"
#include "game/services/GameAds.h"
#include "game/startup/SceneManagerLoad.h"
#include "sdk/Device.h"

namespace {
// A function-local static is created on first use and outlives any single HomeFrame, so the
// reference handed out by LastOpenedUrl stays valid after the screen closes.
std::string& LastUrl() {
    static std::string url;
    return url;
}
// A package identifier: letters, digits, dots and underscores only.
bool ValidPackage(const std::string& id) {
    // The text goes straight into a URL query, so characters such as & or spaces, which would
    // change its meaning, are refused. Empty or overlong names fail too.
    if (id.empty() || id.size() > 200) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return true;
}
}  // namespace

const std::string& HomeFrame::LastOpenedUrl() { return LastUrl(); }

std::string HomeFrame::StoreUrl() {
    std::string id = engine::PlayerPrefs::GetString(STORE_ID_SETTING, DEFAULT_STORE_ID);
    if (!ValidPackage(id)) {
        engine::Debug::LogWarning(
            "[HomeFrame] the store package setting is not a package name; using the default");
        id = DEFAULT_STORE_ID;
    }
    return "market://details?id=" + id;
}

void HomeFrame::Awake() {
    engine::Handle<HomeFrame> self(this);
    // Buttons that are not assigned are skipped. The listener keeps a handle, so a click that
    // arrives after the frame is destroyed does nothing.
    auto bind = [self](engine::Handle<engine::Button>& button, std::function<void(HomeFrame*)> fn) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (HomeFrame* f = self.Get()) fn(f);
            });
    };
    // Screens that come later are reached by name and open nothing until their templates exist.
    auto push = [](const char* frameName) {
        // Only the pointer is captured, not the text, so the name passed in must outlive the
        // listener, as a string literal does.
        return [frameName](HomeFrame* f) {
            if (FrameManager* m = f->uiManager.Get()) m->PushNamed(frameName);
        };
    };
    bind(btn_Play, [](HomeFrame* f) { f->StartGame(); });
    bind(btn_Spin, push("SpinFrame"));
    bind(btn_Setting, push("SettingFrame"));
    bind(btn_Shop, push("ShopFrame"));
    bind(btn_ADShop, push("ADShopFrame"));
    bind(btn_Castle, [](HomeFrame* f) {
        if (FrameManager* m = f->uiManager.Get()) m->Push<CastleFrame>();
    });
    bind(btn_Daily, push("DailyFrame"));
    bind(btn_Event, [](HomeFrame* f) {
        if (FrameManager* m = f->uiManager.Get()) m->Push<EventFrame>();
    });
    bind(btn_Quest, push("QuestFrame"));
    bind(btn_LinkGame, [](HomeFrame* f) { f->LinkGame(); });
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    if (!lstMusicHome.empty() && SoundManager::HasInstance()) {
        auto clip = *engine::Random::Pick(lstMusicHome);
        SoundManager::Instance()->PlayMusic(clip, 0.5f, true, 0.5f);
    }
    if (GameAds* ads = GameAds::Instance()) ads->ShowBanner(true);
    DataManager* dm = DataManager::Current();
    if (engine::Text* t = textLevel.Get())
        t->SetText(std::to_string(Counter::Add(dm ? dm->PlayerData().Level : 0, 1)));
    // A castle link opens the workshop's list, which takes the code.
    if (!CastleSession::Get().incoming.empty())
        if (FrameManager* m = uiManager.Get()) m->Push<CastleFrame>();
}

void HomeFrame::StartGame() {
    LevelSource::PlayCampaign();
    if (SceneManagerLoad* l = SceneManagerLoad::Instance()) l->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

void HomeFrame::LinkGame() {
    LastUrl() = StoreUrl();
    engine::Debug::Log("[HomeFrame] open " + LastUrl());
    // Headless sessions have no browser to hand the link to.
    if (!engine::Application::headless()) sdk::Device::OpenURL(LastUrl());
}
