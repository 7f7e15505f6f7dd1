#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/FrameBase.h"

// The main menu: the next level number, Play, and every meta screen.
class HomeFrame : public FrameBase {
  public:
    static constexpr const char* STORE_ID_SETTING = "store_package_id";
    static constexpr const char* DEFAULT_STORE_ID = "com.parapet.castle";

    engine::Handle<engine::Button> btn_Play;
    engine::Handle<engine::Button> btn_Spin;
    engine::Handle<engine::Button> btn_Setting;
    engine::Handle<engine::Button> btn_Shop;
    engine::Handle<engine::Button> btn_ADShop;
    engine::Handle<engine::Button> btn_Castle;
    engine::Handle<engine::Button> btn_Daily;
    engine::Handle<engine::Button> btn_Event;
    engine::Handle<engine::Button> btn_Quest;
    engine::Handle<engine::Button> btn_LinkGame;
    engine::Handle<engine::Text> textLevel;
    std::vector<std::shared_ptr<engine::AudioClip>> lstMusicHome;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void StartGame();
    void LinkGame();
    // The store page of the package identifier in the settings (a safe default otherwise).
    static std::string StoreUrl();
    // The last URL the game asked to open (the store link).
    static const std::string& LastOpenedUrl();
};
