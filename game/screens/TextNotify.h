#pragma once
#include <string>

#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Singleton.h"

// The game-wide one-line notice: rises from its anchor and vanishes; a new notice replaces it at once.
class TextNotify : public Singleton<TextNotify> {
  public:
    engine::Handle<engine::Text> txt_Notify;
    static constexpr const char* SAVE_WARNING = "Progress cannot be saved!";
    float hightMore = 220;
    float timeDisapear = 1.6f;
    engine::TweenHandle tween;

    void Start() override;
    // Tells the player once when progress cannot be saved in this run.
    void Update() override;
    void OnDisable() override { tween.Kill(false); }
    void OnAwake() override;
    void OnDestroy() override;
    void Show(const std::string& text);

    // The last text shown by any notice (scripted sessions report it).
    static const std::string& LastText();
};
