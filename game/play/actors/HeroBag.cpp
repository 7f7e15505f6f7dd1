/*
 * Stores the hero's stacks and announces each successful change with an event that carries no
 * data, so listeners read the bag again. The list is updated before publishing.
 */
#include "game/play/actors/HeroBag.h"

#include "game/core/EventDispatcher.h"
#include "game/data/EventKey.h"

void HeroBag::Publish() { EventDispatcher::Dispatch(EventKey::EventBagChange{}); }

void HeroBag::Clear() {
    lstCharStack.clear();
    Publish();
}

void HeroBag::InPut(const std::optional<CharStack>& stack) {
    if (!stack) return;
    CharStack* entry = nullptr;
    for (CharStack& s : lstCharStack) {
        if (s.CharID() == stack->CharID()) {
            entry = &s;
            break;
        }
    }
    // A new entry starts at 0 so that both cases go through the same Add.
    if (!entry) entry = &lstCharStack.emplace_back(stack->CharID(), 0);
    entry->Add(stack->Amount());
    Publish();
}

void HeroBag::AddRange(const std::vector<CharStack>& list) {
    // Entries are appended without merging, so one CharID may occur several times after this.
    lstCharStack.insert(lstCharStack.end(), list.begin(), list.end());
    Publish();
}

const CharStack* HeroBag::GetCharStackByCharID(CharID id) const {
    for (const CharStack& s : lstCharStack) {
        if (s.CharID() == id) return &s;
    }
    return nullptr;
}

bool HeroBag::EnoughtChar(const CharStack& required) const {
    for (const CharStack& s : lstCharStack) {
        // Amounts are not summed across entries: two entries of 2 do not satisfy a requirement of
        // 3.
        if (s.CharID() == required.CharID() && s.Amount() >= required.Amount()) return true;
    }
    return false;
}

bool HeroBag::PutOut(const CharStack& required, bool donotenought) {
    for (size_t i = lstCharStack.size(); i-- > 0;) {
        CharStack& s = lstCharStack[i];
        if (s.CharID() != required.CharID()) continue;
        if (s.Amount() >= required.Amount()) {
            s.Add(-required.Amount());
            // An emptied entry goes before the event, so listeners never see a zero left by this
            // call.
            if (s.Amount() == 0) lstCharStack.erase(lstCharStack.begin() + static_cast<std::ptrdiff_t>(i));
            Publish();
            return true;
        }
        if (donotenought) {
            lstCharStack.erase(lstCharStack.begin() + static_cast<std::ptrdiff_t>(i));
            Publish();
            return true;
        }
    }
    // A failed request changes nothing and publishes nothing.
    return false;
}
