#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/EventKey.h"
#include "game/play/level/LevelSource.h"
#include "game/play/level/LevelWinCodition.h"
#include "game/screens/FrameBase.h"
#include "game/screens/GameFrameIcon.h"

class GameFrameCheat;

// The HUD over the board: level title and goal, home, bag, overview, extra power, hint and replay.
class GameFrame : public FrameBase {
  public:
    engine::Handle<engine::Text> txt_UI;
    engine::Handle<engine::Text> txt_Codition;
    engine::Handle<engine::Button> btn_Home;
    // The title panel and where it rests once shown; the board is framed below it.
    engine::Handle<engine::RectTransform> rectHead;
    engine::Vec2 headRest;
    engine::Handle<engine::Button> btn_Bag;
    engine::Handle<engine::Button> btn_Zoom;
    engine::Handle<engine::Button> btn_Power;
    engine::Handle<engine::Button> btn_Replay;
    engine::Handle<engine::Button> btn_BackPlay;
    // Pressed, the level's hint (LevelHint) answers it.
    engine::Handle<engine::Button> btn_Hint;
    std::vector<engine::Handle<GameFrameIcon>> lstGFIcon;
    engine::Handle<engine::GameObject> iconZoomWaring;
    std::vector<std::shared_ptr<engine::AudioClip>> lstSound;

    engine::Button* BtnZoom() const { return btn_Zoom.Get(); }
    engine::Button* BtnBackPlay() const { return btn_BackPlay.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Gives the board the part of the screen between the HUD's bands.
    void LateUpdate() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void EventPlayGame(const EventKey::LoadLevel& e);
    void OnOffGFIcon(bool show);
    void ButtonZoom();
    void ButtunBackPlay();
    void ButtonPower();
    void AskReplay();

    static std::string GetCoditionByTypeCodition(LevelWinCodition codition);
    static std::string LevelTitle(int levelLoad);
    // The title of what is played: the campaign level's number, the daily castle, or a castle's own name.
    static std::string LevelTitle(const LevelSource::Pick& playing);
    // The extra power: uniform in [1, heroPower - 1], 1 for a hero of power 1 or less.
    static int DrawPowerBonus(int heroPower);
    // The cheat panel among the HUD's children, if it has one: kept once found, as the layout asks for it
    // every frame.
    const GameFrameCheat* Cheat() const;

  private:
    uint64_t layoutKey = 0;  // GameFrameLayout::InputsKey when the board was last given its part
    mutable engine::Handle<GameFrameCheat> cheat;
};
