/*
 * Keeps a label in step with the player's amount of one item. A change event only sets a flag;
 * LateUpdate compares the amount to show with the current goal and starts a count through CountTo.
 * The goal is the stored amount less what is still flying in.
 */
#include "game/meta/ItemListener.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/EventKey.h"
#include "game/meta/CollectionController.h"
#include "game/ui/UIKit.h"

int ItemListener::CurrentAmount(ItemID id) {
    DataManager* dm = DataManager::Current();
    if (!dm) return 0;
    for (const ItemStack& s : dm->PlayerData().Eventory)
        if (s.ItemID() == id) return s.Amount();
    return 0;
}

std::string ItemListener::Format(long long value, const std::string& format) {
    return UIKit::FormatAmount(value, format);
}

void ItemListener::ShowValue(int value, const std::string& fmt) {
    if (engine::Text* t = txt_Amount.Get()) t->SetText(Format(value, fmt));
}

int ItemListener::ShownAmount(ItemID id) {
    // With 150 stored and 30 on the way it shows 120; the floor keeps it from going negative when
    // more is on the way than is stored.
    return std::max(0, CurrentAmount(id) - CollectionController::Arriving(id));
}

void ItemListener::OnEnable() {
    goal = ShownAmount(itemID);
    ShowValue(goal, "0");
    EventDispatcher::AddListener(this, &ItemListener::OnItemChange);
}

void ItemListener::OnDisable() {
    EventDispatcher::RemoveListener(this, &ItemListener::OnItemChange);
    tween.Kill(false);
}

void ItemListener::Start() {
    cur_int = goal = ShownAmount(itemID);
    ShowValue(cur_int, format);
}

// Counted in LateUpdate, once the claim that made the change has its icons on the way.
void ItemListener::OnItemChange(const EventKey::IteamChange&) { recountDue = true; }

void ItemListener::LateUpdate() {
    // The exchange comes first in the condition, so the flag is cleared even when the target has
    // changed too.
    const int target = ShownAmount(itemID);
    // A change recounts (even to the same amount); icons landing count in what they brought.
    if (std::exchange(recountDue, false) || target != goal) CountTo(target);
}

void ItemListener::CountTo(int target) {
    // Finishing the running count sets cur_int to its target, and the new count starts from there.
    // The tween's steps write only the label, so without this it would start from the older value.
    tween.Complete();
    goal = target;
    engine::Handle<ItemListener> self(this);
    tween = engine::Tweens::To<int>([self] { return self ? self->cur_int : 0; },
                                    [self](const int& v) {
                                        if (ItemListener* l = self.Get()) l->ShowValue(v, l->format);
                                    },
                                    target, 0.5f)
                .SetTarget(this)
                .OnComplete([self, target] {
                    if (ItemListener* l = self.Get()) {
                        l->cur_int = target;
                        l->ShowValue(target, l->format);
                    }
                });
}
