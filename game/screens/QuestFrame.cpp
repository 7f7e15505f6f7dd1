/*
 * Drives the quest screen by feeding a recycling list from whichever of the player's quest lists
 * the current tab selects. A tab change sets the shown tab, recolours the buttons, reloads the
 * rows and, for the three periods, starts a countdown that renews the list when it runs out. The
 * frame is itself the list's data source, and the rows point straight into the player's records.
 * QuestUpdate events therefore have to refill the visible rows whenever those records change.
 */
#include "game/screens/QuestFrame.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"

namespace {
// Returns null while no DataManager exists. The callers check for that and skip their work or
// report an empty list.
QuestMSave* Quests() {
    DataManager* dm = DataManager::Current();
    return dm ? &dm->PlayerData().QuestMSave : nullptr;
}

// ShowTab passes in only the three periods, so the default branch serves the month here and in
// Renew.
std::chrono::seconds TimeLeft(const QuestMSave& q, QuestFrame::Tab tab) {
    switch (tab) {
        case QuestFrame::Tab::DAY:
            return q.GetTimeCountDown();
        case QuestFrame::Tab::WEEK:
            return q.TimeCountWeek();
        default:
            return q.TimeCountMonth();
    }
}

void Renew(QuestMSave& q, QuestFrame::Tab tab) {
    switch (tab) {
        case QuestFrame::Tab::DAY:
            return q.GetNewQuestDay();
        case QuestFrame::Tab::WEEK:
            return q.GetNewQuestWeek(q.LstQuestWeek, 1);
        default:
            return q.GetNewQuestMonth(q.LstQuestMonth, 2);
    }
}
}  // namespace

void QuestFrame::Awake() {
    engine::Handle<QuestFrame> self(this);
    auto bind = [self](engine::Handle<engine::Button>& button, void (QuestFrame::*fn)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (QuestFrame* f = self.Get()) (f->*fn)();
            });
    };
    bind(btnDay, &QuestFrame::ShowQuestDay);
    bind(btnWeek, &QuestFrame::ShowQuestWeek);
    bind(btnMonth, &QuestFrame::ShowQuestMonth);
    // Achievements gain progress, so their tab is reachable.
    bind(btn_Achievements, &QuestFrame::ShowAchievements);
    if (DataManager* dm = DataManager::Current()) dm->PlayerData().GetUpDateQuest();
    // The row height is read once from the prefab and then reported for every cell. Without a
    // prefab, or with a transform that is not a RectTransform, hightCell keeps its earlier value.
    if (QuestView* row = questViewPref.Get())
        if (auto* rect = dynamic_cast<engine::RectTransform*>(row->transform())) hightCell = rect->size().y;
}

// Listening lasts only while the frame is enabled. OnDisable must stay the exact counterpart, or
// the dispatcher would keep a listener for a disabled frame.
void QuestFrame::OnEnable() { EventDispatcher::AddListener(this, &QuestFrame::OnQuestUpdate); }

void QuestFrame::OnDisable() { EventDispatcher::RemoveListener(this, &QuestFrame::OnQuestUpdate); }

void QuestFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // The source is attached before ShowQuestDay, whose reload asks this frame for its cells.
    if (engine::RecyclingList* list = myScroller.Get()) list->SetDataSource(this);
    questDay = true;
    ShowQuestDay();
}

void QuestFrame::ShowQuestDay() { ShowTab(Tab::DAY); }
void QuestFrame::ShowQuestWeek() { ShowTab(Tab::WEEK); }
void QuestFrame::ShowQuestMonth() { ShowTab(Tab::MONTH); }

void QuestFrame::ShowAchievements() {
    shown = Tab::ACHIEVEMENTS;
    // Progress is brought up to date before the reload below, so the rows are filled from current
    // numbers.
    if (DataManager* dm = DataManager::Current()) dm->PlayerData().UpdateAchievements();
    ShowButton(nullptr);
    Reload();
    if (DisplayObjects* d = botQuest.Get()) d->Active({1, 2});
    if (DisplayObjects* d = btn_BG.Get()) d->Active({1, 2});
    // Achievements have no period, so the countdown gets zero seconds and no renewal callback.
    if (CountDown* c = countDown.Get()) c->Show(std::chrono::seconds(0), nullptr);
}

void QuestFrame::ShowTab(Tab tab) {
    shown = tab;
    ShowButton(tab == Tab::DAY ? btnDay.Get() : tab == Tab::WEEK ? btnWeek.Get() : btnMonth.Get());
    // Back from the achievements view: the period panels return.
    if (DisplayObjects* d = botQuest.Get()) d->Active({0});
    if (DisplayObjects* d = btn_BG.Get()) d->Active({0});
    Reload();
    QuestMSave* quests = Quests();
    CountDown* timer = countDown.Get();
    if (!quests || !timer) return;
    engine::Handle<QuestFrame> self(this);
    // The callback fetches the quests again and reaches the frame through a handle, since either
    // may be gone when the timer ends. The renewal itself does not need the frame, only the
    // restart does.
    timer->Show(TimeLeft(*quests, tab), [self, tab] {
        QuestMSave* q = Quests();
        if (!q) return;
        // Renewed only when due: after a clock moved back the timer ends on a day whose list exists.
        if (TimeLeft(*q, tab).count() <= 0) {
            Renew(*q, tab);
            if (DataManager* dm = DataManager::Current()) dm->PlayerData().MarkChanged();
        }
        // The timer restarts for the new period; a clock that leaves no time left gets no second turn.
        QuestFrame* f = self.Get();
        // With 300 seconds left after a clock change, nothing is renewed and the timer restarts at
        // 300. If a renewal still leaves 0, the restart is skipped, which keeps ShowTab and the
        // timer from calling each other without end. A player who has moved to another tab is not
        // pulled back.
        if (f && f->shown == tab && TimeLeft(*q, tab).count() > 0) f->ShowTab(tab);
    });
}

// The selected tab turns black with white text and the others the reverse. Null matches no button,
// which is how the achievements view clears the highlight.
void QuestFrame::ShowButton(engine::Button* btn) {
    for (engine::Button* tab : {btnDay.Get(), btnWeek.Get(), btnMonth.Get()}) {
        if (!tab) continue;
        const bool on = tab == btn;
        if (auto* image = tab->gameObject()->GetComponent<engine::Image>())
            image->color = on ? engine::Color(0, 0, 0, 1) : engine::Color::White();
        if (auto* label = tab->gameObject()->GetComponentInChildren<engine::Text>())
            label->color = on ? engine::Color::White() : engine::Color(0, 0, 0, 1);
    }
}

std::vector<QuestSave>* QuestFrame::lstData() const {
    QuestMSave* q = Quests();
    if (!q) return nullptr;
    switch (shown) {
        case Tab::DAY:
            return &q->LstQuestDay;
        case Tab::WEEK:
            return &q->LstQuestWeek;
        case Tab::MONTH:
            return &q->LstQuestMonth;
        default:
            return &q->LstQuestAchie;
    }
}

void QuestFrame::Reload() {
    if (engine::RecyclingList* list = myScroller.Get()) {
        list->ReloadData(0);
        list->ScrollToTop();
    }
}

void QuestFrame::OnQuestUpdate(const EventKey::QuestUpdate&) {
    // A renewal replaces the quests the rows point at: the rows in sight are filled again, keeping the
    // scroll position, or the list is rebuilt when its length changed.
    if (engine::RecyclingList* list = myScroller.Get(); list && IsShown()) {
        // The list's own count is compared with the data: if it holds 5 cells and the renewed list
        // has 4, an old index could point past the end, so a refill in place is not enough.
        if (list->numberOfCells() != GetNumberOfCells(*list)) return list->ReloadData(0);
        for (const auto& h : list->activeCellViews())
            if (auto* view = static_cast<QuestView*>(h.Get())) Fill(view, view->dataIndex);
    }
}

void QuestFrame::Fill(QuestView* view, int dataIndex) {
    std::vector<QuestSave>* quests = lstData();
    // An index outside the list leaves the row as it was.
    if (!view || !quests || dataIndex < 0 || dataIndex >= static_cast<int>(quests->size())) return;
    // The row receives the address of the stored quest, not a copy, so a claim writes to the
    // player's record. Replacing or resizing the list invalidates that address until the row is
    // filled again.
    view->Show(&(*quests)[static_cast<size_t>(dataIndex)]);
    view->ShowSTT(dataIndex);
}

int QuestFrame::GetNumberOfCells(engine::RecyclingList&) {
    std::vector<QuestSave>* list = lstData();
    return list ? static_cast<int>(list->size()) : 0;
}

float QuestFrame::GetCellViewSize(engine::RecyclingList&, int) { return hightCell; }

engine::RecyclingListCell* QuestFrame::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    // The cast relies on the list handing back cells made from questViewPref, which is a
    // QuestView.
    auto* view = static_cast<QuestView*>(list.GetCellView(questViewPref.Get()));
    Fill(view, dataIndex);
    return view;
}
