#pragma once
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"
#include "game/guide/TutorialID.h"

namespace engine {
class GameObject;
}
class GameFrame;
class LevelGame;

// A guide overlay: follows the play through the hero's events and reports its end through a callback.
class Tutorial : public engine::Behaviour {
  public:
    TutorialID tutoriaID = TutorialID::NONE;
    bool finishTutorial = false;
    std::function<void()> callback;
    // The guide's text and the panel behind it, shown and hidden together.
    engine::Handle<engine::Text> txt_Guide;
    engine::Handle<engine::GameObject> guidePanel;

    Tutorial() = default;
    Tutorial(const Tutorial& other);

    TutorialID TutoriaID() const { return tutoriaID; }
    bool FinishTutorial() const { return finishTutorial; }

    virtual void Show(std::function<void()> callBack) = 0;
    virtual int Step() const { return 0; }
    // The guide's text while it is shown, else "".
    std::string GuideText() const;

    // Lifts `target` above the overlay on its own canvas and keeps it clickable; off undoes it.
    static void SetUIHighlight(engine::GameObject* target, bool highlight);

  protected:
    void ShowGuide(const std::string& text);
    void HideGuide();
    // Marks the tutorial finished once and calls back.
    void Finish();
    static GameFrame* Hud();
    static LevelGame* Level();
};
