#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "game/guide/PointHand.h"
#include "game/play/level/HintSearch.h"

class LevelGame;

// The HINT button's work: on a press while the hero is idle it solves the level from where it stands,
// off the frame, and shows the first move of a winning line with the pointing hand until the player
// moves, or says that the castle is lost (the replay button lit) or that no hint came. A move is paid once
// (a free hint, a rewarded advertisement or gems); the state it was paid for is kept in the record, so a
// resumed level shows it again for nothing.
class LevelHint : public engine::Behaviour {
  public:
    static constexpr const char* LOST_NOTICE = "THIS CASTLE CAN NO LONGER BE WON";
    static constexpr const char* NONE_NOTICE = "NO HINT RIGHT NOW";
    // A setting (settings.json) that lowers the search's state limit, for a slow phone or a test.
    static constexpr const char* MAX_STATES_KEY = "HintMaxStates";

    engine::Handle<engine::Button> button;
    engine::Handle<PointHand> hand;
    // Lit behind the replay button while the castle is lost.
    engine::Handle<engine::GameObject> replayGlow;

    LevelHint() = default;
    // A copy of the template: its parts, none of a search or a shown hint.
    LevelHint(const LevelHint& other);

    // The level's hint while one lives (registered in the run's context).
    static LevelHint* Current();

    void Awake() override;
    void Press();
    void Update() override;
    void OnDestroy() override;

    // For the scripted sessions' state line: what the hint shows and the free hints left.
    static nlohmann::json State();
    // True while a press is being answered (searching or asking how to pay).
    bool Pending() const { return search.Running() || asking; }

  private:
    enum class Shown { NOTHING, MOVE, LOST, NONE };
    void Resolve(const HintResult& result);
    void Pay(const HintResult& result);
    void Show(const HintResult& result, const char* paid);
    void Clear();
    void Log(const char* result, const char* paid) const;
    std::string Key(const std::string& fingerprint) const;
    void Search();
    int LevelNumber() const;

    // About 100 ms at 60 frames a second: the benchmark's bound for any state of the campaign.
    static constexpr int HAND_OVER_FRAMES = 6;

    HintSearch search;
    int framesSearched = 0;
    std::string askedRecord;
    bool quiet = false;  // a search on resume: shows a move already paid for, else nothing
    bool asking = false;
    bool resumeChecked = false;
    engine::Handle<LevelGame> level;
    Shown shown = Shown::NOTHING;
    HintResult move;
};
