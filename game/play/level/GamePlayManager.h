#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"
#include "game/core/Singleton.h"
#include "game/play/level/LevelSaveStore.h"
#include "game/play/level/LevelSource.h"
#include "game/rules/LevelState.h"

class HeroMain;
class LevelGame;
class CharBase;
class Room;

// Runs one level attempt at a time: builds the level fresh or from the level-in-progress record,
// frames it, resolves every move with the rules when the player makes it (the actors only play the
// step back), decides victory after every cleared room, reacts to defeat and saves the level in progress.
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
    // What the attempt plays, as the level source handed it out at its start.
    const LevelSource::Pick& Playing() const { return playing; }
    // The level on the board is a castle of the player's own (a play-test), not the campaign's.
    bool PlaysOtherLevel() const { return playing.kind == LevelSource::Kind::CASTLE; }
    // Destroys the previous hero's object first.
    void SetHero(::HeroMain* value);
    LevelGame* CurrentLevel() const;
    LevelGameSave& LevelSave() { return store.LevelSave(); }
    std::filesystem::path pathFlie() const { return store.pathFlie(); }

    void Start() override;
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

    // The level in play as the rules hold it: what the save writes and a hint's solver starts from.
    const levels::LevelState& State() const { return state; }
    // Nothing while no level is played.
    const levels::LevelRules* Rules() const { return rules.get(); }
    // The rules' index of a room of the board, or -1.
    int RulesRoom(const ::Room* room) const;
    // The player sends the hero into `room` (its own room too): the move is resolved now, chance drawn
    // here, the new state kept and saved at once, and the step handed to the hero to play back. A weapon
    // behind an advertisement waits for the player's answer (ResolveAdvertisement). Nothing when the
    // rules do not know the room.
    std::optional<levels::Step> DecideMove(::Room* room);
    std::optional<levels::Step> ResolveAdvertisement(bool watched);
    // The step of the last move resolved in this attempt.
    const std::optional<levels::Step>& LastStep() const { return lastStep; }
    // Power given outside a move (the bonus for an advertisement): the rules' state, the save, the hero.
    void GrantPower(int amount);
    // A weapon equipped outside a move (the bag, a random weapon, a restore).
    void EquipWeapon(::CharID id);

    // Whether the rating screen follows a win at this counter.
    static bool ShouldRate(int level, int levelStartRate, int loopRate, bool rated);

  private:
    bool BuildLevel(LevelGame* levelTemplate);
    void ResumeFromSave();
    void FinishLoad(bool fresh);
    // False (logged) when the rules cannot hold the level: it is not played.
    bool BuildRules(bool resumed);
    void WriteState();
    // The win is the player's from the move that makes it: passed level, offered reward, no record.
    void RecordWin();
    std::optional<CharStack> BagStack(::CharID id) const;
    bool ResumableSave();

    // The end of a castle handed in: back to whoever handed it in, a moment after the win or defeat.
    void EndOtherLevel(bool won);
    // Credits the level's reward when the victory pause ends before its screen opened.
    void PayPendingVictory();

    LevelSaveStore store;
    engine::TweenHandle winDelay;
    std::unique_ptr<levels::LevelRules> rules;
    levels::LevelState state;
    // The room of a move that waits for the player's answer to a weapon's advertisement, or -1.
    int advertisementRoom = -1;
    // The attempt is won or lost: the record is invalidated rather than written.
    bool finished = false;
    bool winRecorded = false;
    std::optional<levels::Step> lastStep;
    // From the win until the victory screen opens.
    bool victoryPause = false;
    LevelSource::Pick playing;
};
