/*
 * Builds the yes-or-no pop-up's template and the question card it stands on. ConfirmFrame runs its
 * builder once through FrameTemplate::Cached and hands out the kept template afterwards, while
 * QuestionCard can dress any frame object that needs a question above a guide.
 */
#include "game/scenes/ConfirmTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/guide/TutorialManager.h"
#include "game/scenes/FrameTemplate.h"
#include "game/screens/ConfirmFrame.h"

using engine::RectTransform;
using Style = UIKit::Style;

RectTransform* ConfirmTemplates::QuestionCard(engine::GameObject* go, const std::string& title,
                                              engine::Vec2 size, UIKit::Style ribbon) {
    // A question asked during a first-level guide draws, and takes touches, above the guide's overlay.
    auto* onTop = go->AddComponent<engine::Canvas>();
    // Gives this canvas a sorting layer and order of its own; the two settings below depend on it.
    onTop->overrideSorting = true;
    onTop->SetSortingLayerName(TutorialManager::SORTING_LAYER_NAME);
    onTop->sortingOrder = 10;
    go->AddComponent<engine::GraphicRaycaster>();
    FrameTemplate::Dimmer(go);
    return UIKit::Card(go->transform(), title, {0, 60}, size, ribbon);
}

FrameBase* ConfirmTemplates::ConfirmFrame() {
    // Inside this class the plain name means the method, so the leading :: is needed to reach the
    // frame type.
    return FrameTemplate::Cached<::ConfirmFrame>("ConfirmFrame", [](engine::GameObject* go,
                                                                    ::ConfirmFrame* f) {
        RectTransform* card = QuestionCard(go, "ARE YOU SURE?", {860, 620}, Style::VIOLET);
        RectTransform* text = UIKit::Rect("Message", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {760, 160});
        f->txtMessage = UIKit::Label(text, "", UIKit::BODY, UIPalette::Text());
        // The centres lie 400 apart and each button is 330 wide, which leaves a gap of 70 between
        // NO and YES.
        f->btnNo = UIKit::MakeButton(card, "No", "NO", Style::DARK, {0.5f, 0}, {-200, 130}, {330, 140});
        f->btnYes = UIKit::MakeButton(card, "Yes", "YES", Style::CORAL, {0.5f, 0}, {200, 130}, {330, 140});
    });
}
