#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/CastleInfo.h"
#include "game/rules/CastleProof.h"
#include "game/screens/FrameBase.h"

// The castle workshop's list on the home scene: the player's own castles (name, size, proven or not),
// one row each, a row tapped to select it, and New, Edit, Play, Delete and Paste (a shared code). Castles
// still owed their proof (pasted ones) are proven here one at a time off the frame, "PROVING..." until
// their verdict lands.
class CastleFrame : public FrameBase {
  public:
    static constexpr const char* WORKSHOP_SCENE = "Workshop";
    static constexpr float ROW_HEIGHT = 150;

    engine::Handle<engine::RectTransform> rectList;
    engine::Handle<engine::Text> txtNotice;
    engine::Handle<engine::Button> btn_New;
    engine::Handle<engine::Button> btn_Edit;
    engine::Handle<engine::Button> btn_Play;
    engine::Handle<engine::Button> btn_Delete;
    engine::Handle<engine::Button> btn_Paste;

    CastleFrame() = default;
    // A copy of the template: its parts, not a proof in progress.
    CastleFrame(const CastleFrame& other);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnShow(std::function<void()> onCompleted, bool instant) override;

    void Refresh();
    void Select(int index);
    int Selected() const { return selected; }
    const std::vector<CastleInfo>& Castles() const { return castles; }
    // A shared code saved as a new castle; false with the notice saying why it was refused.
    bool PasteCode(const std::string& code);
    void NewCastle();
    void EditSelected(bool playTest);
    void DeleteSelected();
    void SetNotice(const std::string& text);
    // Through the fade where the start-up managers run, else at once (a scene started on its own).
    static void LoadScene(const std::string& name);
    // Hands the open castle to the level source and opens the Game scene; the end brings the workshop back.
    static void PlayTest();
    // The "castles" field of a session's state line: the list as shown, the selection and the notice.
    static nlohmann::json State();

  private:
    // Submits the oldest castle still owed its proof, unless one is being proven.
    void ProveNext();
    void Proven(const levels::ProofResult& result);
    void ShowVerdict(size_t row);

    std::vector<CastleInfo> castles;
    std::vector<engine::Handle<engine::Text>> verdicts;  // each row's PROVEN / NOT PROVEN / PROVING...
    std::unique_ptr<levels::CastleProof> proof;
    std::string provingId;
    levels::LevelModel provingModel;
    int submitFrame = 0;
    int selected = -1;
    std::string notice;
};
