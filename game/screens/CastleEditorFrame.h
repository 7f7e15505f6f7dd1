#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/CastleDraft.h"
#include "game/rules/CastleHistory.h"
#include "game/rules/CastleProof.h"
#include "game/screens/CastleGridView.h"
#include "game/screens/FrameBase.h"

// The workshop's editor: the grid, the palette of characters, the room and power tools, undo and redo,
// and the live proof line under the grid. Every edit is proven again off the frame; under the virtual
// clock the frame waits for the proof once its 200 ms are up, so sessions see it on a fixed frame.
// Saving and leaving never wait for a proof.
class CastleEditorFrame : public FrameBase {
  public:
    static constexpr int PROOF_FRAMES = 10;  // a proof shows at most this many frames after the edit

    engine::Handle<CastleGridView> grid;
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtProof;
    engine::Handle<engine::Text> txtNotice;
    engine::Handle<engine::Text> txtGoal;
    std::vector<engine::Handle<engine::Button>> buttons;

    CastleEditorFrame() = default;
    // A copy of the template: its parts, not an edit in progress.
    CastleEditorFrame(const CastleEditorFrame& other);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What a button of that name does (palette entries add their character to the selected room).
    void Press(const std::string& button);
    void Tap(CastleGridView::Hit hit);
    void Move(CastleGridView::Hit from, CastleGridView::Hit to);
    bool Undo();
    bool Redo();
    bool Save();
    std::string ProofText() const;
    const levels::LevelModel& Model() const { return draft.model; }

    // The proof's result once it is in; under the virtual clock waited for PROOF_FRAMES after submitFrame.
    static std::optional<levels::ProofResult> Landed(levels::CastleProof& proof, int submitFrame);

    static CastleEditorFrame* Current();
    // The "workshop" field of a session's state line.
    static nlohmann::json State();

  private:
    template <class Edit>
    bool Apply(Edit edit);
    void Changed();
    void Redraw();
    void Notice(const std::string& text);
    void ShowProof();
    void StepLine();
    // Writes the castle with the proof as it stands (unproven while it is not in).
    bool WriteProof();

    levels::CastleDraft draft;
    levels::CastleHistory history;
    std::unique_ptr<levels::CastleProof> proof;
    std::optional<levels::ProofResult> verdict;
    int submitFrame = 0;
    int selX = 0;
    int selY = 0;
    int selIndex = -1;
    int lineStep = -1;  // the step of the solver's line shown on the grid, or -1
    bool dirty = false;
    bool proofOwed = false;  // saved before its proof was in
    std::string notice;
};
