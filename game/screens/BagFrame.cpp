/*
 * Fills a bag screen from the hero's stacks and serves them to a recycling list row by row. OnShow
 * takes a fresh copy of the stacks, moves the weapon in hand to the front and then reloads the
 * list, which calls back into the cell methods here. Those read the copy, so it must be complete
 * before ReloadData.
 */
#include "game/screens/BagFrame.h"

#include <algorithm>

#include "game/play/actors/HeroMain.h"
#include "game/play/level/GamePlayManager.h"

BagFrame::BagFrame(const BagFrame& o)
    : FrameBase(o), myScroller(o.myScroller), bagFloorShowPref(o.bagFloorShowPref), objEmpty(o.objEmpty) {}

HeroMain* BagFrame::heroMain() const { return GamePlayManager::CurrentHero(); }

void BagFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    HeroMain* hero = heroMain();
    // Outside a running level there is nothing to list, so the frame hides itself at once.
    if (!GamePlayManager::Current() || !hero) {
        Hide(nullptr, true);
        return;
    }
    lstCharStack = hero->LstItemBag();
    cacheCharStack.reset();
    auto inHand = std::find_if(lstCharStack.begin(), lstCharStack.end(),
                               [&](const CharStack& s) { return s.CharID() == hero->WeaponID(); });
    if (inHand != lstCharStack.end()) {
        cacheCharStack = *inHand;
        // Brings the weapon forward and keeps the order of the rest: A B C D with C in hand
        // becomes C A B D. It comes after the copy above because inHand then points at another
        // stack.
        std::rotate(lstCharStack.begin(), inHand, inHand + 1);
    }
    if (engine::GameObject* empty = objEmpty.Get()) empty->SetActive(lstCharStack.empty());
    if (engine::RecyclingList* list = myScroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData(0);
    }
}

int BagFrame::Columns() const {
    const BagFloorShow* row = bagFloorShowPref.Get();
    return row && row->Col() > 0 ? row->Col() : 3;
}

int BagFrame::GetNumberOfCells(engine::RecyclingList&) {
    const int n = static_cast<int>(lstCharStack.size());
    // Rounds up so a part-filled row counts: 7 stacks in 3 columns give (7 + 2) / 3 = 3 rows, and
    // an empty bag gives 0.
    return (n + Columns() - 1) / Columns();
}

float BagFrame::GetCellViewSize(engine::RecyclingList&, int) {
    const BagFloorShow* row = bagFloorShowPref.Get();
    return row ? row->Height() : 330;
}

engine::RecyclingListCell* BagFrame::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    auto* row = static_cast<BagFloorShow*>(list.GetCellView(bagFloorShowPref.Get()));
    if (!row) return nullptr;
    for (BagView* v : {row->skinView1.Get(), row->skinView2.Get(), row->skinView3.Get()})
        if (v) v->Init(this);
    const int first = 3 * dataIndex;
    row->Show(GetCharStackByIndex(first), GetCharStackByIndex(first + 1), GetCharStackByIndex(first + 2));
    return row;
}

std::optional<CharStack> BagFrame::GetCharStackByIndex(int index) const {
    // The last row may ask past the end; with 7 stacks, indexes 7 and 8 give nullopt and those
    // slots stay hidden.
    if (index < 0 || index >= static_cast<int>(lstCharStack.size())) return std::nullopt;
    return lstCharStack[static_cast<size_t>(index)];
}
