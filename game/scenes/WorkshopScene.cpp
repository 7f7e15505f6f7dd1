/*
 * Builds the castle editor's screen and registers its scene, two state fields and a clipboard
 * command for scripts. Build makes the canvas and shows the one frame that EditorFrame provides
 * from a cached template. That template is laid out from both ends, with title and size tools
 * hanging from the top and four tool rows standing on the bottom, and the grid takes the space
 * between. Buttons are collected in the frame's list in the order they are created.
 */
#include "game/scenes/WorkshopScene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneManager.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/ScriptSteps.h"
#include "game/rules/CastlePalette.h"
#include "game/scenes/FrameTemplate.h"
#include "game/scenes/SceneArt.h"
#include "game/scenes/ScreenScene.h"
#include "game/screens/CastleEditorFrame.h"
#include "game/screens/CastleFrame.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

// The scene's name is written in two classes, and a mismatch stops the build here. The string_view
// makes this a comparison of text instead of addresses.
static_assert(std::string_view(WorkshopScene::NAME) == CastleFrame::WORKSHOP_SCENE);

namespace {
using engine::RectTransform;
using engine::Vec2;
using Style = UIKit::Style;

// Holds plain pointers, so the strings behind name and label must live until Row has made the
// buttons.
struct Tool {
    const char* name;
    const char* label;
    Style style;
};

// Centres the buttons on the anchor and appends them to the frame's list. Five tools give a step
// of 206, x from -412 to 412 and buttons 196 wide; six give a step of about 171.7, x from about
// -429 to 429 and a width of about 161.7.
void Row(CastleEditorFrame* f, RectTransform* root, const Tool* tools, size_t count, Vec2 anchor, float y) {
    // Five to a row at full width; a longer row shares the same width.
    const float step = std::min(206.0f, 1030.0f / static_cast<float>(count));
    for (size_t i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
        f->buttons.emplace_back(UIKit::MakeButton(root, tools[i].name, tools[i].label, tools[i].style, anchor,
                                                  {x, y}, {step - 10, 104}));
    }
}

// Null means that the entry has no special word and its own name is used.
const char* PaletteLabel(const std::string& name) {
    if (name == "Multiplier") return "MULT";
    if (name == "Princess") return "LADY";
    if (name == "Weapon") return "SWORD";
    if (name == "Adder") return "ADD";
    return nullptr;
}

}  // namespace

CastleEditorFrame* WorkshopScene::EditorFrame() {
    return FrameTemplate::Cached<CastleEditorFrame>("CastleEditorFrame", [](engine::GameObject* go,
                                                                            CastleEditorFrame* f) {
        RectTransform* root = static_cast<RectTransform*>(go->transform());
        // Sky and shade are the first children, so everything added later is drawn over them.
        UIKit::AddImage(UIKit::Fill("Sky", root), SceneArt::Sky())->envelopeAspect = true;
        UIKit::AddImage(UIKit::Fill("Shade", root), nullptr, engine::Color(0.02f, 0.03f, 0.08f, 0.45f));
        f->buttons.emplace_back(UIKit::IconButton(root, "Back", "ui/arrow_left", "", Style::CORAL, {0, 1},
                                                  {90, -UIKit::TOP_BAR - 60}, 110));
        RectTransform* title =
            UIKit::Rect("Title", root, {0.5f, 1}, {0.5f, 1}, {-60, -UIKit::TOP_BAR - 5}, {520, 110});
        f->txtTitle = UIKit::Label(title, "CASTLE", UIKit::HEADING, UIPalette::Gold());
        f->txtTitle->wrap = false;
        engine::Button* goal = UIKit::MakeButton(root, "Goal", "GOAL", Style::VIOLET, {1, 1},
                                                 {-190, -UIKit::TOP_BAR - 60}, {340, 104});
        f->buttons.emplace_back(goal);
        // The caption is found by its child name "Text"; if there is no such child, txtGoal is
        // left unset.
        if (auto* t = goal->transform()->Find("Text"))
            f->txtGoal = t->gameObject()->GetComponent<engine::Text>();
        const Tool sizeTools[] = {{"Narrower", "COL-", Style::DARK},
                                  {"Wider", "COL+", Style::DARK},
                                  {"Shorter", "ROW-", Style::DARK},
                                  {"Taller", "ROW+", Style::DARK},
                                  {"Line", "LINE", Style::TEAL}};
        Row(f, root, sizeTools, 5, {0.5f, 1}, -UIKit::TOP_BAR - 175);

        // The grid takes what the tool rows leave, so a taller phone shows larger rooms.
        RectTransform* gridRect = UIKit::Fill("Grid", root, 40, 795, 40, UIKit::TOP_BAR + 235);
        // The almost clear image gives the grid's rect a graphic, so touches can land on it
        // between the rooms too.
        UIKit::AddImage(gridRect, nullptr, engine::Color(0, 0, 0, 0.01f));
        f->grid = gridRect->gameObject()->AddComponent<CastleGridView>();
        // Centred at 720 and 70 high, the line ends at 755, which leaves 40 units below the grid's
        // lower edge at 795.
        RectTransform* proof = UIKit::Rect("Proof", root, {0.5f, 0}, {0.5f, 0.5f}, {0, 720}, {1000, 70});
        f->txtProof = UIKit::Label(proof, "PROVING...", UIKit::HEADING * 0.8f, UIPalette::Muted());
        f->txtProof->wrap = false;
        RectTransform* notice = UIKit::Rect("Notice", root, {0.5f, 0}, {0.5f, 0.5f}, {0, 675}, {1000, 46});
        f->txtNotice = UIKit::Label(notice, "", UIKit::SMALL * 0.85f, UIPalette::Muted());
        f->txtNotice->wrap = false;

        // The labels stay null in this pass, because the strings they point to are made only in
        // the next one.
        std::vector<Tool> palette;
        for (const levels::PaletteEntry& e : levels::CastlePalette::ENTRIES)
            palette.push_back({e.name, nullptr, Style::GOLD});
        // Labels are the names in capitals but where a short word reads better.
        std::vector<std::string> texts;
        for (const levels::PaletteEntry& e : levels::CastlePalette::ENTRIES) {
            const char* custom = PaletteLabel(e.name);
            std::string t = custom ? custom : e.name;
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char may hold.
            for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            texts.push_back(t);
        }
        // Pointers are taken only once texts is complete. A growing vector moves its strings, and
        // short ones keep their characters inside the string object, so earlier pointers would
        // dangle.
        for (size_t i = 0; i < palette.size(); ++i) palette[i].label = texts[i].c_str();
        // The two palette rows take entries 0 to 4 and 5 to 9, so ENTRIES must hold at least ten.
        // An eleventh would get no button without another row.
        Row(f, root, palette.data(), 5, {0.5f, 0}, 600);
        Row(f, root, palette.data() + 5, 5, {0.5f, 0}, 484);
        const Tool edit[] = {{"Power-", "POW-", Style::TEAL}, {"Power+", "POW+", Style::TEAL},
                             {"Remove", "DEL", Style::CORAL}, {"Room", "ROOM", Style::DARK},
                             {"Big", "BIG", Style::DARK},     {"Lock", "LOCK", Style::DARK}};
        Row(f, root, edit, 6, {0.5f, 0}, 368);
        const Tool file[] = {{"Undo", "UNDO", Style::VIOLET},
                             {"Redo", "REDO", Style::VIOLET},
                             {"Save", "SAVE", Style::GOLD},
                             {"Test", "PLAY", Style::GOLD},
                             {"Share", "SHARE", Style::TEAL}};
        Row(f, root, file, 5, {0.5f, 0}, 252);
        // The template itself stays inactive, so it does not act as a live frame.
        go->SetActive(false);
    });
}

void WorkshopScene::Build(engine::Scene&) {
    RectTransform* canvas = UIKit::ScreenCanvas("WorkshopCanvas", 0);
    FrameBase* editor = EditorFrame();
    // The editor is both the first frame and the only one in the list.
    ScreenScene::BuildFrames(canvas, editor, {editor});
    ScreenScene::BannerArea(canvas);
}

void WorkshopScene::Register() {
    engine::SceneManager::RegisterScene(NAME, BUILD_INDEX, Build);
    engine::ScriptRunner::RegisterStateField("workshop", &CastleEditorFrame::State);
    engine::ScriptRunner::RegisterStateField("castles", &CastleFrame::State);
    engine::ScriptRunner::RegisterCommand(
        "clipboard",
        [](const engine::ScriptRunner::Args& args, std::string&) -> std::optional<engine::ScriptStep> {
            std::string text;
            // Joins the words with single spaces, so the arguments "a" and "b" become "a b". No
            // arguments give an empty text.
            for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
            // The text is captured by copy, because the step sets the clipboard when it runs,
            // after this function has returned.
            return engine::ScriptSteps::Once([text] { engine::Clipboard::SetText(text); });
        });
}
