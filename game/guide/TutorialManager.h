#pragma once
#include <functional>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/SingletonResource.h"
#include "game/data/EventKey.h"
#include "game/guide/Tutorial.h"

class LevelGame;

// Keeps the guide templates and shows one at a time on its overlay canvas.
class TutorialManager : public SingletonResource<TutorialManager> {
  public:
    static constexpr const char* SORTING_LAYER_NAME = "Tutorial";
    static constexpr int SORTING_Order = 0;

    engine::Handle<engine::Canvas> canvas;
    std::vector<engine::Handle<Tutorial>> tutorials;
    engine::Handle<engine::Transform> root;
    engine::Handle<Tutorial> curTutorial;

    TutorialManager() = default;
    TutorialManager(const TutorialManager& other) = default;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A new attempt clears the guide of the last one: its rooms and hero are gone.
    void OnLoadLevel(const EventKey::LoadLevel& evt);

    Tutorial* GetTutorial(TutorialID tutorialID) const;
    void ShowTutorial(TutorialID tutorialID, std::function<void()> onCompleted);
    void Clear();
    Tutorial* CurTutorial() const { return curTutorial.Get(); }

    // The guides a level start offers beyond the first level's: the tall level's drop-and-tap guide on
    // the level laid out for it, and the zoom guide the first time the castle does not fit the view.
    // Each shows once per player record. True when one was shown.
    static bool OfferAfterOpening(LevelGame* level, bool fresh);
    // Whether the play view leaves part of the castle out.
    static bool ZoomUseful(const LevelGame* level);
};
