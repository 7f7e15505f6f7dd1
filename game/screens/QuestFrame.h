#pragma once
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "game/data/EventKey.h"
#include "game/meta/CountDown.h"
#include "game/presentation/effects/DisplayObjects.h"
#include "game/screens/FrameBase.h"
#include "game/screens/QuestView.h"

class QuestSave;

// The quest screen: daily, weekly and monthly tabs plus the achievements, one recycled row per quest,
// and the time left until the shown list is renewed.
class QuestFrame : public FrameBase, public engine::IRecyclingListDataSource {
  public:
    enum class Tab { DAY, WEEK, MONTH, ACHIEVEMENTS };

    engine::Handle<engine::RecyclingList> myScroller;
    engine::Handle<QuestView> questViewPref;
    engine::Handle<engine::Button> btnDay;
    engine::Handle<engine::Button> btnWeek;
    engine::Handle<engine::Button> btnMonth;
    engine::Handle<engine::Button> btn_Achievements;
    engine::Handle<DisplayObjects> btn_BG;
    engine::Handle<DisplayObjects> botQuest;
    engine::Handle<CountDown> countDown;
    float hightCell = 0;
    bool questDay = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void ShowQuestDay();
    void ShowQuestWeek();
    void ShowQuestMonth();
    void ShowAchievements();
    void ShowButton(engine::Button* btn);

    // The player's own list on show (resolved each time, so a replaced record is never held on to).
    std::vector<QuestSave>* lstData() const;
    Tab ShownTab() const { return shown; }

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingListCell* GetCellView(engine::RecyclingList& list, int dataIndex,
                                           int cellIndex) override;

  private:
    void ShowTab(Tab tab);
    void Reload();
    void Fill(QuestView* view, int dataIndex);
    void OnQuestUpdate(const EventKey::QuestUpdate& e);
    Tab shown = Tab::DAY;
};
