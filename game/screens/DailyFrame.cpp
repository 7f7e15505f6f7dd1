/*
 * Builds the calendar's tiles once, marks each one from the saved player record, and pays the
 * selected day's reward. Everything shown comes from that record: one stored number opens the days
 * and one list of day indices marks them claimed. Selecting a tile sets the current day, which the
 * reward text, the chest picture and the claim button then follow. A claim changes the record
 * through the wallet first, after which the tiles are read again and the flying icons start. Days
 * are zero-based in code and shown from 1 on screen.
 */
#include "game/screens/DailyFrame.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/data/Wallet.h"
#include "game/meta/CollectionController.h"
#include "game/screens/FrameManager.h"
#include "game/screens/ItemStackView.h"
#include "game/ui/UIPalette.h"

namespace {
// Null while there is no DataManager. The callers then show the days as locked, pay nothing or
// report an empty state.
PlayerData* Record() {
    DataManager* dm = DataManager::Current();
    return dm ? &dm->PlayerData() : nullptr;
}
}  // namespace

// dayClaim holds zero-based day indices in the order they were claimed, not sorted, hence the
// linear search.
bool DailyFrame::IsClaimed(const PlayerData& data, int day) {
    const auto& claimed = data.DailyRewardSave.dayClaim;
    return std::find(claimed.begin(), claimed.end(), day) != claimed.end();
}

// The day is a zero-based index, so with dayOnline at 2 the indices 0, 1 and 2 are open, which are
// the tiles labelled 1, 2 and 3.
bool DailyFrame::IsUnlocked(const PlayerData& data, int day) { return data.saveTime.dayOnline >= day; }

bool DailyFrame::AnyClaimable(const PlayerData& data) {
    for (int day = 0; day < DAYS; ++day)
        if (IsUnlocked(data, day) && !IsClaimed(data, day)) return true;
    return false;
}

// An index outside lstReward gives a default ItemStack, so a reward list shorter than DAYS still
// lets each tile be built and selected.
ItemStack DailyFrame::RewardOf(int day) const {
    return day >= 0 && day < static_cast<int>(lstReward.size()) ? lstReward[static_cast<size_t>(day)]
                                                                : ItemStack();
}

void DailyFrame::Awake() { OnStart(); }

// The old listener is dropped before a new one is added, so one press can't run BtnClaim twice
// after the screen is closed and reopened. On the first opening the refresh runs only if OnStart
// has already built the tiles.
void DailyFrame::OnEnable() {
    Unbind();
    if (engine::Button* b = btnClaim.Get())
        claimToken = b->onClick.AddListener([self = engine::Handle<DailyFrame>(this)] {
            if (DailyFrame* f = self.Get()) f->BtnClaim();
        });
    // The record may have changed while the screen was closed (a new day counted at start).
    if (built) {
        CheckCanClaim();
        if (!lstCheckBox.empty())
            Select(lstCheckBox[static_cast<size_t>(std::clamp(idCurrent, 0, DAYS - 1))].Get());
    }
}

void DailyFrame::OnDisable() { Unbind(); }

void DailyFrame::OnDestroy() { Unbind(); }

// A token of -1 means that no listener is held. Resetting it here makes the second call a no-op,
// which matters because both OnDisable and OnDestroy come through this method.
void DailyFrame::Unbind() {
    if (claimToken < 0) return;
    if (engine::Button* b = btnClaim.Get()) b->onClick.RemoveListener(claimToken);
    claimToken = -1;
}

void DailyFrame::OnStart() {
    if (built) return;
    // Set before the prefab check, so a call that finds no prefab is not retried later.
    built = true;
    const CheckBox* pref = prefCheckBox.Get();
    engine::Transform* parent = lstCheckBoxTransform ? lstCheckBoxTransform.Get() : transform();
    if (!pref) return;
    engine::Handle<DailyFrame> self(this);
    for (int i = 0; i < DAYS; ++i) {
        CheckBox* box = engine::Instantiate(pref, parent);
        if (!box) continue;
        box->gameObject()->name = "Day" + std::to_string(i + 1);
        box->id = i;
        if (engine::Text* t = box->txt.Get()) t->SetText(std::to_string(i + 1));
        // The tile keeps a handle rather than a plain pointer, so a selection that arrives after
        // the screen is gone finds null and does nothing.
        box->OnSelect = [self](CheckBox* c) {
            if (DailyFrame* f = self.Get()) f->Select(c);
        };
        PlaceTile(box->transform(), i);
        // Switched on after the id, label, callback and position are set, so the tile doesn't
        // appear half prepared.
        box->gameObject()->SetActive(true);
        if (auto* view = box->gameObject()->GetComponentInChildren<ItemStackView>()) view->Show(RewardOf(i));
        lstCheckBox.push_back(box);
    }
    // Runs after the loop because it walks lstCheckBox, as does the Select call that follows.
    CheckCanClaim();
    if (!lstCheckBox.empty()) Select(lstCheckBox.front().Get());
}

// Four tiles on the first row, three centred under them.
void DailyFrame::PlaceTile(engine::Transform* tile, int index) const {
    auto* rt = dynamic_cast<engine::RectTransform*>(tile);
    if (!rt) return;
    const int row = index < 4 ? 0 : 1;
    const int col = row == 0 ? index : index - 4;
    const float pitchX = 228, pitchY = 300;
    // Centres each row on x = 0. Four tiles 228 apart start at -342 and end at 342; three start at
    // -228 and end at 228, one row (300) lower.
    const float first = row == 0 ? -1.5f * pitchX : -pitchX;
    rt->SetAnchoredPosition({first + pitchX * static_cast<float>(col), -pitchY * static_cast<float>(row)});
}

// Exactly one of the three marks is on for a tile: claimed, locked or ready to claim. Claimed is
// tested first, so a paid day stays ticked whatever dayOnline says, and with no record every tile
// is locked.
void DailyFrame::CheckCanClaim() {
    const PlayerData* data = Record();
    for (auto& h : lstCheckBox) {
        CheckBox* box = h.Get();
        if (!box) continue;
        const bool claimed = data && IsClaimed(*data, box->id);
        const bool locked = !claimed && (!data || !IsUnlocked(*data, box->id));
        if (engine::GameObject* o = box->check.Get()) o->SetActive(claimed);
        if (engine::GameObject* o = box->unCheck.Get()) o->SetActive(locked);
        if (engine::GameObject* o = box->isClaim.Get()) o->SetActive(!claimed && !locked);
    }
}

// Moves the selection to this tile and redraws the details beside it. The scale is reset on all
// the other tiles, so there is no need to remember which one was enlarged before. A null tile
// leaves the selection as it was.
void DailyFrame::Select(CheckBox* check) {
    if (!check) return;
    idCurrent = check->id;
    for (auto& h : lstCheckBox)
        if (CheckBox* box = h.Get())
            box->transform()->SetLocalScale(box == check ? engine::Vec3(1.2f, 1.2f, 1.2f)
                                                         : engine::Vec3(1, 1, 1));
    const ItemStack reward = RewardOf(idCurrent);
    if (engine::Text* t = txtAmout.Get()) {
        t->SetText(std::to_string(reward.Amount()) + " " + std::string(ToString(reward.ItemID())));
        t->SetColor(reward.ItemID() == ItemID::COIN ? UIPalette::Gold() : engine::Color(0, 1, 0, 1));
    }
    if (engine::Text* t = txtDay.Get()) t->SetText("DAY " + std::to_string(idCurrent + 1));
    const PlayerData* data = Record();
    const bool claimed = data && IsClaimed(*data, idCurrent);
    if (engine::Button* b = btnClaim.Get())
        b->SetInteractable(!claimed && data && IsUnlocked(*data, idCurrent));
    if (engine::GameObject* o = objClaim.Get()) o->SetActive(claimed);
    if (engine::Image* img = imgChest.Get())
        img->sprite = reward.ItemID() == ItemID::COIN ? srChestGold : srChestGem;
}

void DailyFrame::BtnClaim() {
    PlayerData* data = Record();
    // The button is off for these days already; a stray press pays nothing.
    if (!data || IsClaimed(*data, idCurrent) || !IsUnlocked(*data, idCurrent)) return;
    // The button and the claimed mark change here by hand because CheckCanClaim below refreshes
    // the tiles alone.
    if (engine::Button* b = btnClaim.Get()) b->SetInteractable(false);
    if (engine::GameObject* o = objClaim.Get()) o->SetActive(true);
    // Copied to a local so that the callback given to the wallet ticks the same day whose reward
    // was looked up.
    const int day = idCurrent;
    const ItemStack stack = RewardOf(day);
    // The day is ticked and paid in one write; the icons only show it.
    Wallet::Current().Claim(stack,
                            [day](PlayerData& record) { record.DailyRewardSave.dayClaim.push_back(day); });
    // Has to follow the claim, since it reads the new tick back from the record.
    CheckCanClaim();
    CollectionController* cc = CollectionController::Instance();
    engine::Vec3 from = imgChest ? imgChest->transform()->position() : transform()->position();
    if (cc) cc->StartCollection(stack, from, nullptr);
}

// Works without an open calendar: the day states come from the record alone, while the selection
// and button fields are added only when the frame is open.
nlohmann::json DailyFrame::State() {
    nlohmann::json out = nlohmann::json::object();
    const PlayerData* data = Record();
    if (!data) return out;
    out["dayOnline"] = data->saveTime.dayOnline;
    out["claimed"] = data->DailyRewardSave.dayClaim;
    nlohmann::json days = nlohmann::json::array();
    for (int day = 0; day < DAYS; ++day)
        days.push_back(IsClaimed(*data, day) ? "claimed" : IsUnlocked(*data, day) ? "claimable" : "locked");
    out["days"] = days;
    const FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
    if (const DailyFrame* f = frames ? frames->OpenFrame<DailyFrame>() : nullptr) {
        out["selected"] = f->idCurrent;
        out["claimButton"] = f->btnClaim && f->btnClaim->interactable();
    }
    return out;
}
