#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/data/QuestID.h"
#include "game/play/actors/CharStack.h"

class LevelGame;

// Where play reaches screens and services that may not exist (HUD notice, end screens, tutorials,
// showcase, advertisements). Each hook is optional: without one the step is logged and play goes on.
class PlayHooks {
  public:
    std::function<void(const std::string&)> showNotice;
    std::function<void(int level, std::optional<CharStack> coin, std::optional<CharStack> gem)> openVictory;
    std::function<void()> openDefeat;
    std::function<void()> openRate;
    std::function<void()> showTutorialLevel0;
    // Offers the other guides once the opening view is done; true when one is shown.
    std::function<bool(LevelGame*, bool fresh)> offerTutorial;
    std::function<void(LevelGame*, std::function<void()>)> creativeShow;
    // Defaults go to the advertisement manager when there is one.
    std::function<bool(const std::string& placement)> showInterstitial;
    std::function<void(const std::string& placement, const std::string& charName, std::function<void(bool)>)>
        showRewarded;
    std::function<bool()> networkReachable;

    static PlayHooks& Get();
    static void Reset();

    static void Notice(const std::string& text);
    static const std::string& LastNotice();
    static void VictoryFrame(int level, std::optional<CharStack> coin, std::optional<CharStack> gem);
    static void DefeatFrame();
    static void RateFrame();
    static void TutorialLevel0();
    static bool OfferTutorial(LevelGame* level, bool fresh);
    static void CreativeShow(LevelGame* level, std::function<void()> callback);
    // Whether a showcase mode is installed; without one the showcase level plays as any other.
    static bool HasCreativeShow() { return static_cast<bool>(Get().creativeShow); }
    // True when an advertisement was actually shown.
    static bool Interstitial(const std::string& placement);
    static void Rewarded(const std::string& placement, const std::string& charName,
                         std::function<void(bool)> callback);
    static bool NetworkReachable();

    static void PlaySound(const std::string& clipName, float volume = 1);
    static void Quest(QuestID id, int amount = 1);
};
