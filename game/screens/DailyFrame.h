#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ItemStack.h"
#include "game/screens/CheckBox.h"
#include "game/screens/FrameBase.h"

class PlayerData;

// The seven-day reward calendar: day n opens once the game has been started on n different days, each
// day is claimed once, in any order.
class DailyFrame : public FrameBase {
  public:
    static constexpr int DAYS = 7;

    std::vector<engine::Handle<CheckBox>> lstCheckBox;
    engine::Handle<engine::Transform> lstCheckBoxTransform;
    engine::Handle<CheckBox> prefCheckBox;
    std::vector<ItemStack> lstReward;
    engine::Handle<engine::Image> imgChest;
    std::shared_ptr<engine::Sprite> srChestGold;
    std::shared_ptr<engine::Sprite> srChestGem;
    engine::Handle<engine::Text> txtAmout;
    engine::Handle<engine::Text> txtDay;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::GameObject> objClaim;
    int idCurrent = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnStart();
    void CheckCanClaim();
    void Select(CheckBox* check);
    void BtnClaim();

    // The claimable days of a record with these rewards (the Home badge asks too).
    static bool IsClaimed(const PlayerData& data, int day);
    static bool IsUnlocked(const PlayerData& data, int day);
    static bool AnyClaimable(const PlayerData& data);
    ItemStack RewardOf(int day) const;
    // The calendar for the scripted sessions' state line.
    static nlohmann::json State();

  private:
    void PlaceTile(engine::Transform* tile, int index) const;
    void Unbind();
    int claimToken = -1;
    bool built = false;
};
