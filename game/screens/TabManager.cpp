/*
 * Awake gives each listed tab its way back here; OnSelect then switches every highlight, and a
 * false doCallback leaves the screen uninformed.
 */
#include "game/screens/TabManager.h"

#include "game/screens/TabMember.h"

void TabManager::Awake() {
    for (auto& m : lstTabmenber)
        if (TabMember* member = m.Get()) member->tabManager = this;
}

void TabManager::OnSelect(int index, bool doCallback) {
    for (auto& m : lstTabmenber)
        if (TabMember* member = m.Get()) member->TurnOn(member->Index() == index);
    if (doCallback && callBack) callBack(index);
}
