#pragma once
#include <functional>
#include <optional>
#include <utility>

#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/play/level/LevelSaveStore.h"

class HeroMain;
class LevelGame;
class CharBase;

// Runs one level attempt at a time: builds the level fresh or from the level-in-progress record,
// frames it, decides victory after every cleared room, reacts to defeat and saves the level in progress.
class GamePlayManager : public Singleton<GamePlayManager> {
  public:
    static constexpr const char* FILE_DATA_NAME = "GameLevelSave.dat";

    int levelLoad = 0;
    engine::Handle<::HeroMain> hero;
    engine::Handle<LevelGame> levelGame;
    float timePlayerAction = 0;

    GamePlayManager() = default;
    GamePlayManager(const GamePlayManager& other);

    // The live controller, or nullptr (without logging) when there is none.
    static GamePlayManager* Current();
    static ::HeroMain* CurrentHero();

    ::HeroMain* Hero() const;
    // Destroys the previous hero's object first.
    void SetHero(::HeroMain* value);
    LevelGame* CurrentLevel() const;
    LevelGameSave& LevelSave() { return store.LevelSave(); }
    std::filesystem::path pathFlie() const { return store.pathFlie(); }

    void Start() override;
    // Snapshots the level each time the hero settles after a move, so a save taken mid-move holds the
    // last state the rules reached, never half a move.
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void PlayGame();
    void Replay();
    void SkipLevel();
    void SetupviewLevel(std::function<void()> callback);
    void AffterClearFloor(bool value);
    bool CheckWin() const;
    void SetUpWin();
    void SetUpLoser();
    void Revive(bool addPower);

    void LoadGameLevelSave();
    void CreateLevelSave();
    void SaveGameLevelSave();

    // Whether the rating screen follows a win at this counter.
    static bool ShouldRate(int level, int levelStartRate, int loopRate, bool rated);

  private:
    bool BuildLevel(LevelGame* levelTemplate);
    void ResumeFromSave();
    void FinishLoad(bool fresh);
    std::optional<LevelSaveStore::HeroState> HeroState() const;
    bool HeroSettled() const;
    bool ResumableSave();

    // The end of PlayHooks::otherLevel's level: back to whoever asked for it, a moment after the win or
    // defeat.
    void EndOtherLevel(bool won);
    // Credits the level's reward when the victory pause ends before its screen opened.
    void PayPendingVictory();

    LevelSaveStore store;
    engine::TweenHandle winDelay;
    bool settleDue = false;
    int revivePowerOwed = 0;
    // From the win until the victory screen opens.
    bool victoryPause = false;
    // The level on the board is PlayHooks::otherLevel's, not the counter's.
    bool otherLevel = false;
};
