/*
 * Lets scripts press buttons by name and read which buttons and overflowing texts the screens
 * have. Register must run before a script uses the command or the two state fields. A press goes
 * from Press through FindPressTarget to a tap at the button's centre, so it takes the same way as
 * a touch and does not call the button's handler directly. LiveButtons decides what counts as
 * pressable for both the press and the "buttons" field, which keeps the two in agreement.
 */
#include "game/scenes/FrameScriptCommands.h"

#include <nlohmann/json.hpp>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptSteps.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/FrameManager.h"

namespace {
using engine::ScriptRunner;
using engine::ScriptStep;
using engine::ScriptSteps;

FrameManager* Manager() { return FrameManager::HasInstance() ? FrameManager::Instance() : nullptr; }

std::vector<engine::Button*> LiveButtons(const FrameBase* frame) {
    std::vector<engine::Button*> out;
    for (engine::Button* b : frame->gameObject()->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->activeInHierarchy() && b->IsInteractable()) out.push_back(b);
    return out;
}

// Screen-space canvases put the UI's world space on screen pixels.
engine::Vec2 CentreOf(const engine::Button* button) {
    // Corners 0 and 2 are opposite, so their average is the middle wherever the pivot sits. A
    // button without a rectangle falls back to its position.
    const auto* rect = dynamic_cast<const engine::RectTransform*>(button->transform());
    if (!rect) return {button->transform()->position().x, button->transform()->position().y};
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

std::string Names(const std::vector<engine::Button*>& buttons) {
    std::string out;
    for (const engine::Button* b : buttons) out += (out.empty() ? "" : ", ") + b->gameObject()->name;
    return out.empty() ? "none" : out;
}

std::optional<ScriptStep> Press(const ScriptRunner::Args& args, std::string& error) {
    // The comma expression sets the error and then returns nullopt, which marks the line as
    // refused.
    if (args.empty()) return error = "press takes a button name", std::nullopt;
    // The rest of the line is the name: buttons named by their labels have spaces ("EMERALD ISLES").
    std::string name = args[0];
    for (size_t i = 1; i < args.size(); ++i) name += " " + args[i];
    // The search sits inside the deferred step, so it sees the frames open when that step runs.
    // The name is captured by value because the step outlives this call.
    return ScriptSteps::Deferred([name]() -> ScriptStep {
        std::string why;
        engine::Button* button = FrameScriptCommands::FindPressTarget(name, why);
        if (!button) throw engine::ScriptFailure(why);
        return ScriptSteps::Tap(CentreOf(button));
    });
}
}  // namespace

// Looks at the topmost frame alone, so a button under a pop-up is not found. With two buttons of
// one name the first in the children's order wins; on failure the error lists the names that would
// have worked.
engine::Button* FrameScriptCommands::FindPressTarget(const std::string& name, std::string& error) {
    FrameManager* manager = Manager();
    FrameBase* top = manager ? manager->TopFrame() : nullptr;
    if (!top) {
        error = "press " + name + ": no frame is open";
        return nullptr;
    }
    const std::vector<engine::Button*> buttons = LiveButtons(top);
    for (engine::Button* b : buttons)
        if (b->gameObject()->name == name) return b;
    error = "press " + name + ": no active, interactable button of that name on " + top->gameObject()->name +
            " (buttons: " + Names(buttons) + ")";
    return nullptr;
}

nlohmann::ordered_json FrameScriptCommands::ButtonsState() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    FrameManager* manager = Manager();
    if (!manager) return out;
    for (auto& handle : manager->lstFrameReleases) {
        const FrameBase* frame = handle.Get();
        if (!frame || !frame->gameObject()->activeSelf()) continue;
        nlohmann::ordered_json names = nlohmann::ordered_json::array();
        for (const engine::Button* b : LiveButtons(frame)) names.push_back(b->gameObject()->name);
        // Frames are keyed by object name, so of two open frames with the same name the later
        // one's buttons remain.
        out[frame->gameObject()->name] = names;
    }
    return out;
}

nlohmann::json FrameScriptCommands::OverflowState() {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        if (!text->enabled() || !text->Overflows()) continue;
        std::string path = text->gameObject()->name;
        // Walks up to the root and puts each parent in front, giving for example "Card/Message"
        // for a text Message under Card.
        for (const engine::Transform* t = text->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        out.push_back(path + ": " + text->text());
    }
    return out;
}

void FrameScriptCommands::Register() {
    ScriptRunner::RegisterCommand("press", &Press);
    // Converting to plain json sorts the frames by name, so their creation order is kept only for
    // direct callers of ButtonsState.
    ScriptRunner::RegisterStateField("buttons", [] { return nlohmann::json(ButtonsState()); });
    ScriptRunner::RegisterStateField("overflow", &OverflowState);
}
