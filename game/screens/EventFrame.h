#pragma once
#include <functional>
#include <string>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/FrameBase.h"

namespace levels {
class DailyCastle;
}

// The event screen of the home scene: the day's castle (a small picture of its rooms), its stars, the
// time left until the next one, the player's result and streak, and PLAY, which opens it in the Game
// scene.
class EventFrame : public FrameBase {
  public:
    engine::Handle<engine::RectTransform> rectMap;
    engine::Handle<engine::Text> txtDay;
    engine::Handle<engine::Text> txtStars;
    engine::Handle<engine::Text> txtReward;
    engine::Handle<engine::Text> txtResult;
    engine::Handle<engine::Text> txtStreak;
    engine::Handle<engine::Text> txtTimeLeft;
    engine::Handle<engine::Button> btn_Play;

    void Awake() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Update() override;
    void Play();

    // "2 STARS" as stars: filled ones, then empty ones up to three.
    static std::string Stars(int stars);
    // "5h 07m" (or "12m 30s" under an hour).
    static std::string TimeLeft(long long seconds);
    static std::string ResultText(int result);

  private:
    void Refresh();
    void DrawMap(const levels::DailyCastle& castle);
    long long shownSecond = -1;
};
