/*
 * Holds what the guides share: showing and hiding their text, lifting a control above the overlay,
 * reporting the end once, and finding the HUD and the level. A guide calls ShowGuide for a hint,
 * HideGuide when it is followed, and Finish last.
 */
#include "game/guide/Tutorial.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/play/level/GamePlayManager.h"
#include "game/screens/FrameManager.h"
#include "game/screens/GameFrame.h"

// finishTutorial and callback are left out, so a guide copied from a template starts unfinished
// and with no callback.
Tutorial::Tutorial(const Tutorial& other)
    : engine::Behaviour(other),
      tutoriaID(other.tutoriaID),
      txt_Guide(other.txt_Guide),
      guidePanel(other.guidePanel) {}

void Tutorial::SetUIHighlight(engine::GameObject* target, bool highlight) {
    if (!target) return;
    if (highlight) {
        auto* canvas = target->GetComponent<engine::Canvas>();
        if (!canvas) canvas = target->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("Tutorial");
        // One above the overlay canvas, which TutorialManager puts at order 0 on the same layer.
        canvas->sortingOrder = 1;
        if (!target->GetComponent<engine::GraphicRaycaster>())
            target->AddComponent<engine::GraphicRaycaster>();
        return;
    }
    if (auto* caster = target->GetComponent<engine::GraphicRaycaster>()) engine::Object::Destroy(caster);
    if (auto* canvas = target->GetComponent<engine::Canvas>()) engine::Object::Destroy(canvas);
}

std::string Tutorial::GuideText() const {
    const engine::Text* t = txt_Guide.Get();
    return t && t->gameObject()->activeInHierarchy() ? t->text() : std::string();
}

void Tutorial::ShowGuide(const std::string& text) {
    if (engine::Text* t = txt_Guide.Get()) {
        t->SetText(text);
        t->gameObject()->SetActive(true);
    }
    if (engine::GameObject* panel = guidePanel.Get()) panel->SetActive(true);
}

void Tutorial::HideGuide() {
    if (engine::GameObject* panel = guidePanel.Get()) panel->SetActive(false);
    if (engine::Text* t = txt_Guide.Get()) t->gameObject()->SetActive(false);
}

void Tutorial::Finish() {
    if (finishTutorial) return;
    // Set before the callback runs, so a call to Finish from inside it returns at once.
    finishTutorial = true;
    if (callback) callback();
}

GameFrame* Tutorial::Hud() {
    // Null without a frame manager, so callers check the result before using it.
    FrameManager* frames = FrameManager::HasInstance() ? FrameManager::Instance() : nullptr;
    return frames ? frames->GetFrame<GameFrame>() : nullptr;
}

LevelGame* Tutorial::Level() {
    GamePlayManager* manager = GamePlayManager::Current();
    return manager ? manager->CurrentLevel() : nullptr;
}
