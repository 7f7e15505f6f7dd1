/*
 * Scrolls a long list through a small window and checks that a handful of row views is reused for
 * it. The list asks Rows for the count, the heights and a view per visible row; Rows gets the view
 * from the list and stamps it with the row number. The tests then compare those stamps, the view
 * positions and the number of views created. The data source must be set before ReloadData.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RowView : public RecyclingListCell {
  public:
    // The row this view was last filled for, or -1 before its first use.
    int shown = -1;
};

class Rows : public Component, public IRecyclingListDataSource {
  public:
    int count = 100;
    float height = 300;
    RowView* rowTemplate = nullptr;
    // Chooses between rows built by the make function and copies of rowTemplate.
    bool buildInCode = false;
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return height; }
    RecyclingListCell* GetCellView(RecyclingList& list, int dataIndex, int) override {
        auto make = [](RectTransform* content) {
            return GameObject::Create<RectTransform>("Row", content)->AddComponent<RowView>();
        };
        auto* v = static_cast<RowView*>(buildInCode ? list.GetCellView("row", make)
                                                    : list.GetCellView(rowTemplate));
        // A reused view still holds its previous row number, so it is written on every request;
        // otherwise Shown would report old rows.
        v->shown = dataIndex;
        return v;
    }
};

// A 1000-high list of 300-high rows on a 1080x1920 canvas: four rows fit, five when scrolled between.
class RecyclingListTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        Screen::SetSize(1080, 1920, 1);
        Canvas* canvas = MakeCanvas();
        auto* view = MakeRect("List", canvas->transform(), {0.5f, 0.5f}, {}, {800, 1000});
        view->gameObject()->AddComponent<Mask>();
        view->gameObject()->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.2f);
        list = view->gameObject()->AddComponent<RecyclingList>();
        rows = view->gameObject()->AddComponent<Rows>();
        rowTemplateObject = GameObject::CreateTemplate<RectTransform>("Row");
        rowTemplateObject->AddComponent<Image>();
        rows->rowTemplate = rowTemplateObject->AddComponent<RowView>();
        list->SetDataSource(rows);
        list->ReloadData();
    }
    // The fixture owns the template while rows holds a raw pointer to it, so the scene is reset
    // before the template is released.
    void TearDown() override {
        Runtime::Reset();
        rowTemplateObject.reset();
        UiFixture::TearDown();
    }
    // A set ignores order and merges duplicates, so two views on the same row would count once.
    std::set<int> Shown() const {
        std::set<int> s;
        for (const auto& h : list->activeCellViews()) s.insert(static_cast<RowView*>(h.Get())->shown);
        return s;
    }
    // A larger y moves the content up and shows later rows. The frame lets the list react to the
    // new position.
    void ScrollTo(float y) {
        list->content->SetAnchoredPosition({0, y});
        Frames(1);
    }
    RecyclingList* list = nullptr;
    Rows* rows = nullptr;
    std::unique_ptr<GameObject> rowTemplateObject;
};

TEST_F(RecyclingListTest, MakesOnlyTheViewsThatFitPlusOne) {
    EXPECT_EQ(list->numberOfCells(), 100);
    // The window covers 0..1000 and row 3 starts at 900, so four rows show. At offset 250 it ends
    // at 1250 and row 4, from 1200, joins them.
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->content->size().y, 100 * 300);
    ScrollTo(250);  // rows 0..4 partly in sight
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4}));
    // The offset can reach 100 * 300 - 1000 = 29000. The last step is 28907, whose window runs to
    // 29907 and so touches rows 96 to 99.
    for (float y = 0; y <= 29000; y += 137) ScrollTo(y);
    EXPECT_EQ(list->createdViewCount(), 5) << "views are reused while scrolling through every row";
    EXPECT_EQ(Shown(), (std::set<int>{96, 97, 98, 99}));
}

// A failed ASSERT here leaves only this helper, and the calling test goes on.
void ExpectRowsInPlace(const RecyclingList* list) {
    ASSERT_FALSE(list->activeCellViews().empty());
    for (const auto& h : list->activeCellViews()) {
        auto* v = static_cast<RowView*>(h.Get());
        EXPECT_EQ(v->dataIndex, v->shown);
        auto* rt = dynamic_cast<RectTransform*>(v->transform());
        ASSERT_TRUE(rt);
        // Rows hang down from the content's top, so row 3 sits at y -900.
        EXPECT_EQ(rt->anchoredPosition(), Vec2(0, -300.0f * v->dataIndex));
        EXPECT_EQ(rt->size(), Vec2(800, 300));
        EXPECT_TRUE(v->gameObject()->activeSelf());
    }
}

TEST_F(RecyclingListTest, ViewsBuiltInCodeSitAtTheirRowAndAreReused) {
    rows->buildInCode = true;
    // SetUp has already made views from the template, so they are subtracted to count only those
    // built in code.
    int fromTemplate = list->createdViewCount();
    list->ReloadData();
    ScrollTo(900);
    ExpectRowsInPlace(list);
    for (float y = 0; y <= 29000; y += 211) ScrollTo(y);
    EXPECT_EQ(list->createdViewCount() - fromTemplate, 5);
    ExpectRowsInPlace(list);
}

TEST_F(RecyclingListTest, ViewsFromATemplateSitAtTheirRow) {
    ScrollTo(900);
    ASSERT_FALSE(list->activeCellViews().empty());
    ASSERT_NE(dynamic_cast<RectTransform*>(list->activeCellViews()[0]->transform()), nullptr)
        << "copies of UI templates keep their RectTransform";
    ExpectRowsInPlace(list);
}

TEST_F(RecyclingListTest, ReloadWithFewerRowsAndScrollToTop) {
    ScrollTo(5000);
    rows->count = 2;
    // Without an argument the reload goes back to the top, which matters here because offset 5000
    // lies beyond two rows.
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::set<int>{0, 1}));
    EXPECT_EQ(list->content->anchoredPosition().y, 0);
    rows->count = 50;
    // An argument of 1 lands at the bottom: 50 * 300 - 1000 = 14000.
    list->ReloadData(1.0f);
    EXPECT_NEAR(list->content->anchoredPosition().y, 50 * 300 - 1000, 0.01f);
    list->ScrollToTop();
    EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_LE(list->createdViewCount(), 5);
    rows->count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingListTest, DraggingScrollsAndTheEdgePullsBack) {
    Frames(1);
    // Drag up by 400 screen pixels: content moves up (rows further down come into view).
    Drag(540, 1100, 540, 700, 8);
    EXPECT_GT(list->content->anchoredPosition().y, 300);
    // 120 frames give the inertia, and later the elastic return, time to come to rest.
    Frames(120);
    float rest = list->content->anchoredPosition().y;
    EXPECT_GE(rest, 400) << "inertia carries it on after release";
    // Dragging down past the top overshoots elastically and settles back at 0.
    list->ScrollToTop();
    Drag(540, 700, 540, 1300, 6);
    // The pull is 600 pixels at scale 1, so a value between -600 and 0 means the content followed,
    // but by less than the pointer.
    EXPECT_LT(list->content->anchoredPosition().y, 0);
    EXPECT_GT(list->content->anchoredPosition().y, -600) << "rubber band resists";
    Frames(120);
    EXPECT_NEAR(list->content->anchoredPosition().y, 0, 0.5f);
}

}  // namespace
