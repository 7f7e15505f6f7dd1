/*
 * Follows castles through pasting, saving, deleting and leaving a screen while their proofs are
 * still being searched for. Three places hold the state: the frame's list, the store with what is
 * saved, and the session, which remembers the castles still owed a proof. The tests run a number
 * of frames measured in proof budgets and then compare the three. One castle is too hard to be
 * proven within its budget, which keeps a search open long enough to interrupt it. The last test
 * covers the grid view's answer to a new size.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/meta/CastleSession.h"
#include "game/meta/CastleStore.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastleProof.h"
#include "game/scenes/ScreenTemplates.h"
#include "game/screens/CastleEditorFrame.h"
#include "game/screens/CastleFrame.h"
#include "game/screens/CastleGridView.h"
#include "game/screens/FrameManager.h"
#include "game/screens/HomeFrame.h"
#include "tests/game/rules/CastleSamples.h"
#include "tests/support/GameFixture.h"

namespace {

class CastleWorkshopTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::GameObject::Create("DataManager")
            ->AddComponent<DataManager>()
            ->SetPlayerData(PlayerData::CreateNew());
        // The session is one object shared by the whole process. A fresh value here and in
        // TearDown keeps castles owed a proof in one test from being picked up by the next.
        CastleSession::Get() = CastleSession{};
    }
    void TearDown() override {
        EventDispatcher::Clear();
        CastleSession::Get() = CastleSession{};
        GameFixture::TearDown();
    }
    // Opens the list as a player does, through the home frame's castle button. Each call builds a
    // new frame manager and overwrites the manager field, so a test that opens the list twice
    // destroys the first one before.
    CastleFrame* OpenList() {
        FrameBase* home = ScreenTemplates::HomeFrame();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("FrameManager");
        static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({1080, 1920});
        go->SetActive(false);
        manager = go->AddComponent<FrameManager>();
        manager->firstFrame = home;
        manager->lstFrameCollectes.push_back(home);
        manager->lstFrameCollectes.push_back(ScreenTemplates::CastleFrame());
        go->SetActive(true);
        manager->GetFrame<HomeFrame>()->btn_Castle->onClick.Invoke();
        return manager->GetFrame<CastleFrame>();
    }
    FrameManager* manager = nullptr;
};

TEST_F(CastleWorkshopTest, PastedCastlesAreProvenOffTheFrameOneByOne) {
    CastleFrame* list = OpenList();
    ASSERT_NE(list, nullptr);
    // A running count for this thread, so it is compared with its value before the paste and not
    // with zero. If it rises, a proof was solved on the thread that draws the frames.
    const size_t solvedBefore = levels::CastleProof::SolvedOnThisThread();
    const std::string quick = "AQQEAAEAAQABAAEAAQABAAEAAQABAAEAAQFkCgEAAQEBFAEBZAoBAAEAxv7uQw";
    ASSERT_TRUE(list->PasteCode(levels::CastleCode::Encode(LongProofCastle())));
    ASSERT_TRUE(list->PasteCode(quick));
    EXPECT_EQ(levels::CastleProof::SolvedOnThisThread(), solvedBefore) << "pasting solved on the frame";
    // Kept at once, unproven, and shown as being proven.
    ASSERT_EQ(list->Castles().size(), 2u);
    EXPECT_EQ(CastleFrame::State()["list"][0]["proving"], true);
    EXPECT_EQ(CastleFrame::State()["list"][1]["proving"], true);
    EXPECT_EQ(CastleFrame::State()["selected"], 1);
    // The castles are proven one after the other, so the budget has to cover the long search and
    // then the quick one, with one to spare.
    Frames(3 * CastleEditorFrame::PROOF_FRAMES);
    EXPECT_EQ(levels::CastleProof::SolvedOnThisThread(), solvedBefore);
    const std::vector<CastleInfo> stored = CastleStore::List();
    ASSERT_EQ(stored.size(), 2u);
    // The hard castle uses up its search and stays unproven, yet the one behind it is still
    // proven: a search without a result must not block the queue.
    EXPECT_FALSE(stored[0].proven);
    EXPECT_TRUE(stored[1].proven);
    EXPECT_EQ(stored[1].moves, 3);
    // The key is absent once the search is over; it does not turn to false.
    EXPECT_FALSE(CastleFrame::State()["list"][1].contains("proving"));
    // Also covers the castle that stayed unproven: a search that ran to its end settles the debt,
    // whatever the verdict.
    EXPECT_TRUE(CastleSession::Get().Owed().empty());
}

TEST_F(CastleWorkshopTest, ACastleDeletedOrLeftWhileBeingProvenIsNotLost) {
    CastleFrame* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->PasteCode(levels::CastleCode::Encode(LongProofCastle())));
    // Kept as a copy, because the frame and its list are destroyed below while the id is still
    // needed.
    const std::string id = list->Castles().at(0).id;
    // The list goes (a scene change) in the middle of the search: it is called off, the castle stays
    // owed its proof and is proven the next time the list shows.
    engine::Object::Destroy(manager->gameObject());
    Frames(1);
    EXPECT_TRUE(CastleSession::Get().Unproven(id));
    // Assigned anew, since the earlier pointer belonged to the destroyed manager's frame.
    list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CastleFrame::State()["list"][0]["proving"], true);
    // Deleted while being proven (no confirmation here): its verdict landing brings nothing back.
    list->Select(0);
    list->DeleteSelected();
    ASSERT_TRUE(list->Castles().empty());
    // Long enough for the search of the deleted castle to end, so a late verdict has its chance to
    // write the castle back, which the next check rules out.
    Frames(2 * CastleEditorFrame::PROOF_FRAMES);
    EXPECT_TRUE(CastleStore::List().empty());
    EXPECT_FALSE(CastleSession::Get().Unproven(id));
}

TEST_F(CastleWorkshopTest, SavingAndLeavingTheEditorNeverWaitForTheProof) {
    CastleInfo info{"", "LONG", 0, 0, false, 0};
    std::string error;
    ASSERT_TRUE(CastleStore::Save(info, LongProofCastle(), error)) << error;
    // The castle is stored first and opened afterwards, so the editor starts on one that the store
    // already holds, still unproven.
    CastleSession::Get().Open(info, LongProofCastle());
    engine::GameObject* go = engine::GameObject::Create("Editor");
    CastleEditorFrame* editor = go->AddComponent<CastleEditorFrame>();
    Frames(1);
    // One frame is enough to start the search but not to finish it; the save below relies on that.
    ASSERT_EQ(editor->ProofText(), "PROVING...");
    // Saved at once, unproven, while the search goes on.
    ASSERT_TRUE(editor->Save());
    EXPECT_EQ(editor->ProofText(), "PROVING...") << "saving waited for the proof";
    EXPECT_FALSE(CastleStore::List().at(0).proven);
    // Left in the middle of the search: the castle is owed its proof, which the list gives it.
    engine::Object::Destroy(go);
    Frames(1);
    EXPECT_EQ(CastleEditorFrame::Current(), nullptr);
    EXPECT_TRUE(CastleSession::Get().Unproven(info.id));
    ASSERT_NE(OpenList(), nullptr);
    Frames(2 * CastleEditorFrame::PROOF_FRAMES);
    // The debt is cleared although the castle remains unproven: the list ran the search to its end
    // without finding a proof.
    EXPECT_FALSE(CastleSession::Get().Unproven(info.id));
    EXPECT_FALSE(CastleStore::List().at(0).proven);
}

}  // namespace

// The canvas takes the screen's shape after the editor is built: the grid follows its rect's new size.
TEST_F(CastleWorkshopTest, TheGridDrawsAgainWhenItsRectChangesSize) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Grid");
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({1000, 700});
    auto* grid = go->AddComponent<CastleGridView>();
    grid->Draw(levels::CastleDraft::Blank(4, 4), {});
    Frames(1);
    // Looks the room up by name at each call, so a redraw that replaces the rooms is followed. A
    // missing room gives 0, which fails the comparison instead of crashing.
    const auto roomSide = [&] {
        engine::Transform* room = go->transform()->Find("Room 0 0");
        return room ? static_cast<engine::RectTransform*>(room)->sizeDelta().x : 0.0f;
    };
    // The tighter side decides for a 4 by 4 grid: 1000 / 4 = 250 and 700 / 4 = 175, so cells are
    // 175 wide and a room is drawn 6 smaller, 169. At 1000 by 1000 both sides give 250, and the
    // room becomes 244.
    EXPECT_FLOAT_EQ(roomSide(), 175 - 6);
    rect->SetSizeDelta({1000, 1000});
    Frames(2);
    EXPECT_FLOAT_EQ(roomSide(), 250 - 6) << "the rooms keep the size of the first layout";
    // Centres lie a full cell apart, gap included, and the second index counts downwards: row 0 is
    // above row 1.
    EXPECT_NEAR(grid->RoomCentre(0, 0).y, grid->RoomCentre(0, 1).y + 250, 0.5f);
}
