/*
 * Builds the question that offers a hint for an advertisement or gems, and lets scripted sessions
 * follow hints. The frame is made through FrameTemplate's cache, and its buttons are stored on the
 * frame object. Register() adds a state field that reads LevelHint, a command that plays the
 * hinted move and one that waits for the hint to settle.
 */
#include "game/scenes/HintTemplates.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/script/ScriptRunner.h"
#include "engine/time/Time.h"
#include "game/guide/LevelHint.h"
#include "game/play/level/HintPrice.h"
#include "game/scenes/ConfirmTemplates.h"
#include "game/scenes/FrameTemplate.h"
#include "game/scenes/PlayScriptCommands.h"
#include "game/screens/HintOfferFrame.h"

using engine::RectTransform;
using Style = UIKit::Style;

FrameBase* HintTemplates::HintOfferFrame() {
    // The leading :: picks the frame class, since inside this method the plain name means the
    // method itself.
    return FrameTemplate::Cached<::HintOfferFrame>("HintOfferFrame", [](engine::GameObject* go,
                                                                        ::HintOfferFrame* f) {
        RectTransform* card = ConfirmTemplates::QuestionCard(go, "HINT", {860, 760}, Style::GOLD);
        RectTransform* text = UIKit::Rect("Message", card, {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {760, 160});
        UIKit::Label(text, "THE FREE HINTS ARE USED. WATCH AN AD OR PAY GEMS FOR THIS ONE?", UIKit::BODY,
                     UIPalette::Text());
        f->btnAd = UIKit::MakeButton(card, "Ad", "WATCH AD", Style::TEAL, {0.5f, 0}, {-200, 290}, {330, 140});
        f->btnGems = UIKit::MakeButton(card, "Gems", std::to_string(HintPrice::GEMS) + " GEMS", Style::VIOLET,
                                       {0.5f, 0}, {200, 290}, {330, 140});
        f->btnNo = UIKit::MakeButton(card, "No", "NO, THANKS", Style::DARK, {0.5f, 0}, {0, 120}, {420, 130});
    });
}

void HintTemplates::Register() {
    engine::ScriptRunner::RegisterStateField("hint", &LevelHint::State);
    // Does the move the hand shows, as a finger would.
    engine::ScriptRunner::RegisterCommand(
        "hint-move",
        [](const engine::ScriptRunner::Args& args, std::string& error) -> std::optional<engine::ScriptStep> {
            if (!args.empty()) {
                error = "takes no arguments";
                return std::nullopt;
            }
            // The hint is read inside the deferred callback, not while the arguments are checked,
            // so the move is the one known at that later time. A room of [2, 1] becomes MoveTo(2,
            // 1); with no move the step is null.
            return engine::ScriptSteps::Deferred([]() -> engine::ScriptStep {
                const nlohmann::json state = LevelHint::State();
                const nlohmann::json& move = state.value("move", nlohmann::json());
                if (!move.is_object()) return nullptr;
                return PlayScriptCommands::MoveTo(move["room"][0].get<int>(), move["room"][1].get<int>());
            });
        });
    engine::ScriptRunner::RegisterCommand(
        "wait-hint",
        [](const engine::ScriptRunner::Args& args, std::string& error) -> std::optional<engine::ScriptStep> {
            float limit = 30;
            // strtof gives 0 for text that is no number, so such text fails the check below just
            // as 0 or a negative limit does.
            if (args.size() == 1) limit = std::strtof(args[0].c_str(), nullptr);
            if (args.size() > 1 || limit <= 0.0f) {
                error = "expects an optional number of seconds";
                return std::nullopt;
            }
            // -1 marks a wait that has not begun: the first poll sets the deadline, so a limit of
            // 30 first polled at 12 ends at 42. Running out of time ends the wait like a settled
            // hint, with no error.
            float until = -1;
            return engine::ScriptStep([limit, until]() mutable {
                const float now = engine::Time::unscaledTime();
                if (until < 0) until = now + limit;
                const LevelHint* h = LevelHint::Current();
                return !h || !h->Pending() || now >= until;
            });
        });
}
