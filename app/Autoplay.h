#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/script/ScriptSteps.h"
#include "engine/ui/Button.h"
#include "game/rules/LevelRules.h"

// Plays the next levels of the player's save with the solver's line, through the same input path as a
// finger, and goes on past the victory screen. One line a level, then a summary.
class Autoplay {
  public:
    // checkBoard: each time the hero is idle, the board is checked (BoardCheck) and each problem
    // printed; shotDir: screenshots of each level's opening view and of its first two moves.
    Autoplay(int levels, bool checkBoard, std::string shotDir);
    // Called once a frame before the frame runs; false once every level is played or one failed.
    bool Tick();
    int ExitCode() const { return failed || won < wanted || boardProblems > 0 ? 1 : 0; }
    void PrintSummary() const;

  private:
    enum class Phase { WAIT_LEVEL, PLAY, WAIT_VICTORY, WAIT_NEXT, DONE };
    bool StartLevel();
    // The running level as a state of the level tools' rules (its start when it cannot be read as one).
    levels::HeroState CurrentState(const levels::LevelRules& rules) const;
    void Fail(const std::string& why);
    void Finish();

    void CheckBoard();
    void Shot(const std::string& what);

    int wanted;
    bool checkBoard = false;
    std::string shotDir;
    int boardProblems = 0;
    int boardChecks = 0;
    bool introShot = false;
    float helloSince = -1;
    int won = 0;
    bool failed = false;
    Phase phase = Phase::WAIT_LEVEL;
    int levelCounter = -1;
    int levelNumber = 0;
    int moves = 0;
    float startedAt = 0;
    float phaseSince = 0;
    float totalGameTime = 0;
    bool StepMoves();
    bool CameraSettled();
    bool TapWhenStill(engine::Button* b);
    struct Move {
        int x, y;
    };
    std::vector<Move> line;
    size_t nextMove = 0;
    engine::ScriptStep step;
    float stepEndedAt = -1;
    engine::Vec3 lastCamera{0, 0, -1000};
    float cameraStillSince = 0;
    engine::ScriptStep tap;
    engine::Vec2 lastButtonCentre{-1, -1};
    float stillSince = 0;
    float idleSince = 0;
    float adSeenAt = -1;
};
