/*
 * Runs a castle editor on a draft copy of the open session's model. Buttons reach Press by name,
 * and edits from there or from a drag on the grid pass through Apply, which records the old model
 * for undo and calls Changed. Changed copies the draft to the session, drops the old verdict and
 * submits the model to a proof search, whose result Update polls for. A save can come before that
 * result; dirty and proofOwed then decide whether the stored castle is written again with its
 * verdict.
 */
#include "game/screens/CastleEditorFrame.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/platform/Clipboard.h"
#include "engine/time/Time.h"
#include "game/data/CharID.h"
#include "game/meta/CastleSession.h"
#include "game/meta/CastleStore.h"
#include "game/play/level/LevelCatalog.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CastlePalette.h"
#include "game/rules/CellType.h"
#include "game/rules/LevelRules.h"
#include "game/screens/CastleFrame.h"
#include "game/startup/SceneManagerLoad.h"
#include "game/ui/UIPalette.h"
#include "sdk/Device.h"

namespace {
// Held as a handle, so Current() gives null once the editor is gone, and inside a function, so it
// is built at first use.
engine::Handle<CastleEditorFrame>& Live() {
    static engine::Handle<CastleEditorFrame> live;
    return live;
}

const char* GoalText(int codition) {
    switch (codition) {
        case 1:
            return "GOAL: BOSS";
        case 2:
            return "GOAL: PRINCESS";
        default:
            return "GOAL: ALL ENEMIES";
    }
}

// Steps by 5 once the power is 20 or more in size, otherwise by 1, judged on the value before the
// step: 19 goes up to 20 and 20 to 25, but 20 goes down to 15 and 15 back up to 16.
int PowerStep(int power, int direction) {
    const int size = std::abs(power) >= 20 ? 5 : 1;
    return power + direction * size;
}
}  // namespace

CastleEditorFrame::CastleEditorFrame(const CastleEditorFrame& other)
    : FrameBase(other),
      grid(other.grid),
      txtTitle(other.txtTitle),
      txtProof(other.txtProof),
      txtNotice(other.txtNotice),
      txtGoal(other.txtGoal),
      buttons(other.buttons) {}

CastleEditorFrame* CastleEditorFrame::Current() { return Live().Get(); }

void CastleEditorFrame::Awake() {
    Live() = this;
    // The callbacks hold a handle and not this, so one that fires after the frame is destroyed
    // finds null and does nothing.
    engine::Handle<CastleEditorFrame> self(this);
    for (engine::Handle<engine::Button>& handle : buttons)
        if (engine::Button* b = handle.Get()) {
            const std::string pressed = b->gameObject()->name;
            b->onClick.AddListener([self, pressed] {
                if (CastleEditorFrame* f = self.Get()) f->Press(pressed);
            });
        }
    if (CastleGridView* g = grid.Get()) {
        g->onTap = [self](CastleGridView::Hit hit) {
            if (CastleEditorFrame* f = self.Get()) f->Tap(hit);
        };
        g->onMove = [self](CastleGridView::Hit from, CastleGridView::Hit to) {
            if (CastleEditorFrame* f = self.Get()) f->Move(from, to);
        };
    }
}

void CastleEditorFrame::Start() {
    CastleSession& session = CastleSession::Get();
    if (!session.open)
        session.Open(CastleInfo{"", "CASTLE", 4, 4, false, 0}, levels::CastleDraft::Blank(4, 4));
    draft.model = session.model;
    history.Clear();
    // Must exist before Changed() below, which submits the model only when there is a proof
    // object.
    proof = std::make_unique<levels::CastleProof>(levels::DefaultCatalog());
    // HeroRoom puts the hero's room into selX and selY when it finds one; otherwise the selection
    // falls back to cell 0 0.
    if (!draft.HeroRoom(selX, selY)) selX = selY = 0;
    if (engine::Text* t = txtTitle.Get()) t->SetText(session.info.name);
    // The session's notice carries a message across scenes, such as a play-test result, and is
    // cleared after one showing.
    Notice(session.notice.empty() ? "Tap a room, then a character below to add it." : session.notice);
    session.notice.clear();
    Changed();
    // Overrides the flag Changed() has just set: a castle with an id counts as stored, while one
    // without stays dirty so that Back saves it.
    dirty = session.info.id.empty();
    proofOwed = session.Unproven(session.info.id);
}

void CastleEditorFrame::OnDestroy() {
    // A newer editor may already have registered itself, so the entry is cleared only when it
    // still names this one.
    if (Live().Get() == this) Live() = nullptr;
    // Calls a running search off: leaving never waits for it. A saved castle still owed its proof is
    // proven by the list.
    proof.reset();
    if (proofOwed) CastleSession::Get().OweProof(CastleSession::Get().info.id);
}

// With PROOF_FRAMES at 10 and a submit on frame 100, the virtual clock waits on frame 109, as 109
// - 100 reaches 9. If the wait ends without a result, the caller gets nothing and asks again on
// its next Update.
std::optional<levels::ProofResult> CastleEditorFrame::Landed(levels::CastleProof& proof, int submitFrame) {
    std::optional<levels::ProofResult> r = proof.Poll();
    // Sessions on the virtual clock run frames faster than time passes: the proof is waited for at its
    // deadline so it lands on the same frame every run. A window's frames never wait.
    if (!r && engine::Time::virtualClock() && engine::Time::frameCount() - submitFrame >= PROOF_FRAMES - 1) {
        proof.Wait(60.0);
        r = proof.Poll();
    }
    return r;
}

void CastleEditorFrame::Update() {
    // Escape acts as the Back button, except while a scene change is under way, so a repeated
    // press does not ask for another load.
    if (engine::Input::GetKeyDown(engine::KeyCode::ESCAPE) &&
        !(SceneManagerLoad::HasInstance() && SceneManagerLoad::Instance()->IsChanging()))
        return Press("Back");
    if (!proof || verdict) return;
    if (std::optional<levels::ProofResult> r = Landed(*proof, submitFrame)) {
        verdict = std::move(r);
        ShowProof();
        // Saved before the proof was in: the stored castle gets its verdict now.
        if (proofOwed && !dirty) WriteProof();
    }
}

bool CastleEditorFrame::WriteProof() {
    CastleSession& session = CastleSession::Get();
    session.info.proven = verdict && verdict->verdict == levels::ProofVerdict::WINNABLE;
    session.info.moves = session.info.proven ? static_cast<int>(verdict->line.size()) : 0;
    std::string error;
    if (!CastleStore::Save(session.info, draft.model, error)) {
        engine::Debug::LogWarning("[Castle] not saved: " + error);
        Notice("Not saved: " + error);
        return false;
    }
    // Set when the castle was stored without a verdict. Update then writes it again when the
    // result lands, and OnDestroy hands the debt to the session if the editor closes first.
    proofOwed = !verdict;
    if (verdict) session.ProofPaid(session.info.id);
    return true;
}

template <class Edit>
bool CastleEditorFrame::Apply(Edit edit) {
    // Copied before the edit, which works on the draft in place. A refused edit returns false and
    // leaves history, verdict and running proof as they are.
    const levels::LevelModel before = draft.model;
    if (!edit(draft)) return false;
    history.Record(before);
    Changed();
    return true;
}

// Must run after whatever changes the model, undo and redo included. The step and the verdict
// belong to the old model, so they are dropped before ShowProof and Redraw use them.
void CastleEditorFrame::Changed() {
    dirty = true;
    lineStep = -1;
    verdict.reset();
    CastleSession::Get().model = draft.model;
    if (proof) {
        proof->Submit(draft.model);
        submitFrame = engine::Time::frameCount();
    }
    if (engine::Text* t = txtGoal.Get()) t->SetText(GoalText(draft.model.codition));
    ShowProof();
    Redraw();
}

void CastleEditorFrame::Redraw() {
    // A big room is selected by the cell that holds its line.
    levels::CastleDraft::RoomOf(draft.model, selX, selY);
    const levels::CellEntry* cell = draft.model.Cell(selX, selY);
    // Undo or a smaller grid can leave the selection on a cell or character that no longer exists;
    // it falls back to cell 0 0 and to no character.
    if (!cell) selX = selY = 0;
    if (!cell || selIndex >= static_cast<int>(cell->chars.size())) selIndex = -1;
    CastleGridView::Marks marks;
    marks.selX = selX;
    marks.selY = selY;
    marks.selIndex = selIndex;
    if (verdict && lineStep >= 0 && lineStep < static_cast<int>(verdict->line.size())) {
        // The verdict's line holds room indexes, so the rules are built from the same model to
        // turn an index into grid coordinates. The mark counts from 1: lineStep 0 is drawn as 1.
        levels::LevelRules rules(draft.model, levels::DefaultCatalog());
        const int room = verdict->line[static_cast<size_t>(lineStep)];
        if (room >= 0 && room < static_cast<int>(rules.Rooms().size())) {
            marks.stepX = rules.Rooms()[static_cast<size_t>(room)].x;
            marks.stepY = rules.Rooms()[static_cast<size_t>(room)].y;
            marks.step = lineStep + 1;
        }
    }
    if (CastleGridView* g = grid.Get()) g->Draw(draft.model, marks);
}

std::string CastleEditorFrame::ProofText() const {
    if (!verdict) return "PROVING...";
    if (lineStep >= 0 && lineStep < static_cast<int>(verdict->moves.size()))
        return "STEP " + std::to_string(lineStep + 1) + "/" + std::to_string(verdict->moves.size()) + ": " +
               verdict->moves[static_cast<size_t>(lineStep)];
    return verdict->Text();
}

void CastleEditorFrame::ShowProof() {
    if (engine::Text* t = txtProof.Get()) {
        t->SetText(ProofText());
        const bool won = verdict && verdict->verdict == levels::ProofVerdict::WINNABLE;
        t->color = !verdict ? UIPalette::Muted() : won ? UIPalette::Teal() : UIPalette::Coral();
    }
}

void CastleEditorFrame::Notice(const std::string& text) {
    notice = text;
    if (engine::Text* t = txtNotice.Get()) t->SetText(text);
}

void CastleEditorFrame::Tap(CastleGridView::Hit hit) {
    if (hit.x < 0) return;
    selX = hit.x;
    selY = hit.y;
    selIndex = hit.index;
    lineStep = -1;
    // The room's whole line in words: chips on a large grid are small, and a crowded room shows "+N".
    std::string line;
    for (const levels::CharEntry& c : draft.model.Cell(selX, selY)->chars)
        line += (line.empty() ? "" : ", ") + levels::CastlePalette::Label(c);
    Notice(std::string(draft.IsBig(selX, selY) ? "Big room " : "Room ") + std::to_string(selX) + " " +
           std::to_string(selY) + ": " + (line.empty() ? "empty" : line));
    ShowProof();
    Redraw();
}

void CastleEditorFrame::Move(CastleGridView::Hit from, CastleGridView::Hit to) {
    if (Apply([&](levels::CastleDraft& d) { return d.MoveChar(from.x, from.y, from.index, to.x, to.y); })) {
        // Apply has already drawn the grid with the old selection, so it is moved and drawn again.
        // The moved character is taken to stand last in the target's line: with 3 there, selIndex
        // is 2.
        selX = to.x;
        selY = to.y;
        selIndex = static_cast<int>(draft.model.Cell(to.x, to.y)->chars.size()) - 1;
        Redraw();
    } else {
        Notice("That character cannot stand there.");
    }
}

bool CastleEditorFrame::Undo() {
    // Calls Changed() directly, since Apply() would record the undo itself as a new edit.
    if (!history.Undo(draft.model)) return false;
    Changed();
    return true;
}

bool CastleEditorFrame::Redo() {
    if (!history.Redo(draft.model)) return false;
    Changed();
    return true;
}

bool CastleEditorFrame::Save() {
    CastleSession& session = CastleSession::Get();
    // Never waits for the proof: without it the castle is saved unproven and gets its verdict when it
    // lands (here, or in the list once the editor is gone).
    if (!WriteProof()) return false;
    session.model = draft.model;
    dirty = false;
    engine::Debug::Log("[Castle] saved " + session.info.id + (session.info.proven ? " (proven)" : ""));
    Notice("Saved " + session.info.name + ".");
    return true;
}

void CastleEditorFrame::StepLine() {
    if (!verdict || verdict->verdict != levels::ProofVerdict::WINNABLE || verdict->line.empty()) {
        Notice("There is no winning line to show.");
        return;
    }
    // Walks the line and then clears it: with 3 rooms the step goes -1, 0, 1, 2 and back to -1,
    // where the verdict text returns.
    lineStep = lineStep + 1 >= static_cast<int>(verdict->line.size()) ? -1 : lineStep + 1;
    ShowProof();
    Redraw();
}

void CastleEditorFrame::Press(const std::string& button) {
    // Palette names are tried first, so an entry sharing a tool's name would hide that tool. A
    // name found in neither group does nothing.
    for (const levels::PaletteEntry& e : levels::CastlePalette::ENTRIES) {
        if (button != e.name) continue;
        if (Apply([&](levels::CastleDraft& d) { return d.AddChar(selX, selY, {ToInt(e.id), e.power}); })) {
            int hx = 0, hy = 0;
            if (e.id == CharID::HERO && draft.HeroRoom(hx, hy)) {
                selX = hx;
                selY = hy;
            }
            selIndex = static_cast<int>(draft.model.Cell(selX, selY)->chars.size()) - 1;
            Redraw();
        } else {
            Notice("No room for that here.");
        }
        return;
    }
    auto power = [&](int direction) {
        const levels::CellEntry* c = draft.model.Cell(selX, selY);
        if (!c || selIndex < 0) return Notice("Tap a character first.");
        const levels::CharEntry now = c->chars[static_cast<size_t>(selIndex)];
        // A multiplier steps over 0 (x1 goes to /1).
        int next = PowerStep(now.power, direction);
        // From 1 the step down gives 0; where the character may not have 0, a second step makes it
        // -1. Where 0 is allowed, it is kept and tried.
        if (!levels::CastleDraft::PowerAllowed(now.charID, next) && next == 0)
            next = PowerStep(next, direction);
        if (!Apply([&](levels::CastleDraft& d) { return d.SetPower(selX, selY, selIndex, next); }))
            Notice("That is as far as this power goes.");
    };
    auto resize = [&](int dc, int dr) {
        Apply([&](levels::CastleDraft& d) { return d.Resize(d.model.cols + dc, d.model.rows + dr); });
    };
    if (button == "Power+") return power(1);
    if (button == "Power-") return power(-1);
    if (button == "Wider") return resize(1, 0);
    if (button == "Narrower") return resize(-1, 0);
    if (button == "Taller") return resize(0, 1);
    if (button == "Shorter") return resize(0, -1);
    if (button == "Undo") {
        if (!Undo()) Notice("Nothing to undo.");
        return;
    }
    if (button == "Redo") {
        if (!Redo()) Notice("Nothing to redo.");
        return;
    }
    if (button == "Remove") {
        if (!Apply([&](levels::CastleDraft& d) { return d.RemoveChar(selX, selY, selIndex); }))
            Notice("Tap a character to remove (the hero stays).");
        return;
    }
    if (button == "Room") {
        if (!Apply([&](levels::CastleDraft& d) {
                const levels::CellEntry* c = d.model.Cell(selX, selY);
                return c && d.SetRoom(selX, selY, c->type == 0);
            }))
            Notice("The hero's room stays.");
        return;
    }
    if (button == "Big") {
        if (!Apply([&](levels::CastleDraft& d) { return d.ToggleBig(selX, selY); }))
            Notice("A big room takes four small rooms in a square, the hero alone or at most 15 in line.");
        return;
    }
    if (button == "Lock") {
        if (!Apply([&](levels::CastleDraft& d) { return d.ToggleLock(selX, selY); })) Notice("No lock here.");
        return;
    }
    if (button == "Goal") {
        // Cycles 0, 1, 2 and back to 0: all enemies, boss, princess.
        Apply([&](levels::CastleDraft& d) { return d.SetCodition((d.model.codition + 1) % 3); });
        return;
    }
    if (button == "Line") return StepLine();
    if (button == "Save") {
        Save();
        return;
    }
    if (button == "Share") {
        const std::string code = levels::CastleCode::Encode(draft.model);
        const std::string link = levels::CastleCode::Link(sdk::Device::PageUrl(), code);
        engine::Clipboard::SetText(link);
        Notice(link == code
                   ? "Code copied (" + std::to_string(code.size()) + " letters). Paste it on the castle list."
                   : "Link copied. Opened, it adds this castle to the list.");
        return;
    }
    if (button == "Test") {
        // The play-test needs a successful save; a failed one leaves the player in the editor with
        // the reason in the notice.
        if (!Save()) return;
        CastleFrame::PlayTest();
        return;
    }
    if (button == "Back") {
        // Saved before Close(), as the save takes the castle's name and id from the session.
        if (dirty) Save();
        CastleSession::Get().Close();
        CastleFrame::LoadScene(SceneManagerLoad::SCENE_HOME);
    }
}

nlohmann::json CastleEditorFrame::State() {
    const CastleEditorFrame* f = Current();
    if (!f) return nullptr;
    const CastleSession& session = CastleSession::Get();
    nlohmann::json rooms = nlohmann::json::array();
    for (int y = 0; y < f->draft.model.rows; ++y) {
        nlohmann::json row = nlohmann::json::array();
        for (int x = 0; x < f->draft.model.cols; ++x) {
            const levels::CellEntry* c = f->draft.model.Cell(x, y);
            // An absent room becomes null, while a room with nobody in it becomes an empty array,
            // so the two can be told apart.
            if (c->type == 0) {
                row.push_back(nullptr);
                continue;
            }
            // A big room's line is listed at its bottom-right cell; its other quarters say "BIG".
            if (f->draft.IsBig(x, y) && c->type != levels::BIG_BR) {
                row.push_back("BIG");
                continue;
            }
            nlohmann::json line = nlohmann::json::array();
            for (const levels::CharEntry& ch : c->chars) line.push_back(levels::CastlePalette::Label(ch));
            row.push_back(line);
        }
        rooms.push_back(row);
    }
    return {{"id", session.info.id},
            {"name", session.info.name},
            {"size", std::to_string(f->draft.model.cols) + "x" + std::to_string(f->draft.model.rows)},
            {"proof", f->ProofText()},
            {"selected", {f->selX, f->selY, f->selIndex}},
            {"rooms", rooms},
            {"notice", f->notice},
            {"saved", !f->dirty},
            {"undo", f->history.CanUndo()},
            {"redo", f->history.CanRedo()},
            {"code", levels::CastleCode::Encode(f->draft.model)}};
}
