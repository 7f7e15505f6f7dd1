#pragma once
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/EventKey.h"
#include "game/data/ItemID.h"

// A currency counter: shows the player's amount of one item and counts to the new amount on every
// inventory change; an amount whose icons still fly is counted in when they land.
class ItemListener : public engine::Behaviour {
  public:
    ItemID itemID = ItemID::COIN;
    engine::Handle<engine::Text> txt_Amount;
    std::string format = "0";
    engine::Handle<engine::Button> btn_Shop;
    int cur_int = 0;
    engine::TweenHandle tween;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Recounts at most once a frame, after the frame's claims have started their flights.
    void LateUpdate() override;
    void OnItemChange(const EventKey::IteamChange& e);

    static int CurrentAmount(ItemID id);
    // The amount the counter is to show: the record's, less what is still flying in.
    static int ShownAmount(ItemID id);
    // "0": plain decimal; "#,##0": thousands separators.
    static std::string Format(long long value, const std::string& format);

  private:
    void ShowValue(int value, const std::string& fmt);
    void CountTo(int target);
    int goal = 0;
    bool recountDue = false;
};
