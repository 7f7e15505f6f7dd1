/*
 * Shows the stored castles as a list and acts on the selected one, or adds another from a pasted
 * code. It also works off the session's queue of castles still owed a proof, one at a time:
 * ProveNext loads and submits the front one, Update polls for the result, and Proven stores it and
 * calls ProveNext again. The castles, their verdict labels and the rows on screen share one index,
 * so Refresh rebuilds them together. The free functions carry a play-test into the Game scene and
 * its outcome back to the workshop through the session.
 */
#include "game/screens/CastleFrame.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/meta/CastleSession.h"
#include "game/meta/CastleStore.h"
#include "game/play/level/LevelCatalog.h"
#include "game/play/level/LevelGame.h"
#include "game/play/level/LevelSource.h"
#include "game/play/level/LevelTemplateBuilder.h"
#include "game/rules/CastleCode.h"
#include "game/rules/CastleDraft.h"
#include "game/screens/CastleEditorFrame.h"
#include "game/screens/ConfirmFrame.h"
#include "game/screens/FrameManager.h"
#include "game/startup/SceneManagerLoad.h"
#include "game/ui/UIKit.h"
#include "game/ui/UIPalette.h"

namespace {

std::string SizeText(const CastleInfo& c) { return std::to_string(c.cols) + "x" + std::to_string(c.rows); }

constexpr const char* PLAY_TEST_PATH = "Castles/PlayTest";

// The open castle as a level template for the Game scene, made again at each attempt.
LevelGame* PlayTestLevel() {
    CastleSession& session = CastleSession::Get();
    if (!session.open) return nullptr;
    auto tmpl = LevelTemplateBuilder::Build(nlohmann::json::parse(session.model.ToJson()),
                                            "castle " + session.info.id);
    if (!tmpl) return nullptr;
    // tmpl is moved away here, so the level is taken from the pointer AddTemplate returns; a null
    // means there is no level to play.
    engine::GameObject* kept = engine::Resources::AddTemplate(PLAY_TEST_PATH, std::move(tmpl));
    return kept ? kept->GetComponent<LevelGame>() : nullptr;
}

void PlayTestEnded(bool won) {
    engine::Debug::Log(std::string("[Castle] play-test ") + (won ? "won" : "lost") +
                       ": back to the workshop");
    // The editor starts afresh in the scene loaded next, so the result travels in the session,
    // where the editor's Start picks it up.
    CastleSession::Get().notice = won ? "Play-test won." : "Play-test lost.";
    CastleFrame::LoadScene(CastleFrame::WORKSHOP_SCENE);
}
}  // namespace

void CastleFrame::PlayTest() {
    // Set before the Game scene loads. PlayTestLevel is handed over as a function and not as a
    // built level, so it reads the session's model at the time it is called.
    LevelSource::PlayCastle({&PlayTestLevel, CastleSession::Get().info.name, &PlayTestEnded});
    LoadScene(SceneManagerLoad::SCENE_GAME);
}

void CastleFrame::LoadScene(const std::string& name) {
    if (SceneManagerLoad::HasInstance())
        SceneManagerLoad::Instance()->LoadSceneAsyn(name);
    else
        engine::SceneManager::LoadSceneAsync(name);
}

CastleFrame::CastleFrame(const CastleFrame& other)
    : FrameBase(other),
      rectList(other.rectList),
      txtNotice(other.txtNotice),
      btn_New(other.btn_New),
      btn_Edit(other.btn_Edit),
      btn_Play(other.btn_Play),
      btn_Delete(other.btn_Delete),
      btn_Paste(other.btn_Paste) {}

void CastleFrame::Awake() {
    engine::Handle<CastleFrame> self(this);
    // fn is a plain function pointer, so the lambdas below cannot capture; they are given the
    // frame from the handle, and are not called once the frame is gone.
    auto bind = [self](engine::Handle<engine::Button>& button, void (*fn)(CastleFrame*)) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener([self, fn] {
                if (CastleFrame* f = self.Get()) fn(f);
            });
    };
    bind(btn_New, [](CastleFrame* f) { f->NewCastle(); });
    bind(btn_Edit, [](CastleFrame* f) { f->EditSelected(false); });
    bind(btn_Play, [](CastleFrame* f) { f->EditSelected(true); });
    bind(btn_Delete, [](CastleFrame* f) { f->DeleteSelected(); });
    bind(btn_Paste, [](CastleFrame* f) { f->PasteCode(engine::Clipboard::GetText()); });
}

void CastleFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    selected = -1;
    SetNotice(CastleSession::Get().notice);
    CastleSession::Get().notice.clear();
    // The list must be filled before PasteCode, which names the new castle by the list's size. The
    // exchange empties incoming, so showing the frame again does not add the same castle twice.
    Refresh();
    if (std::string code = std::exchange(CastleSession::Get().incoming, ""); !code.empty()) PasteCode(code);
    ProveNext();
}

void CastleFrame::OnDestroy() {
    // Calls the search off; the castle stays owed its proof for the next time the list shows.
    proof.reset();
}

void CastleFrame::ProveNext() {
    CastleSession& session = CastleSession::Get();
    // provingId doubles as the busy flag: while it is set, calling this again does nothing, so
    // callers need not check. The loop goes round again only past a castle that failed to load.
    while (provingId.empty() && !session.Owed().empty()) {
        const std::string id = session.Owed().front();
        std::string error;
        std::optional<levels::LevelModel> model = CastleStore::Load(id, error);
        if (!model) {
            engine::Debug::LogWarning("[Castle] " + id + " cannot be proven: " + error);
            // Without this the unreadable castle would stay first in the queue and the loop would
            // never end.
            session.ProofPaid(id);
            continue;
        }
        if (!proof) proof = std::make_unique<levels::CastleProof>(levels::DefaultCatalog());
        provingId = id;
        // Kept so that Proven saves the very model the verdict is about.
        provingModel = std::move(*model);
        proof->Submit(provingModel);
        submitFrame = engine::Time::frameCount();
    }
}

void CastleFrame::Update() {
    if (provingId.empty() || !proof) return;
    if (std::optional<levels::ProofResult> r = CastleEditorFrame::Landed(*proof, submitFrame)) Proven(*r);
}

void CastleFrame::Proven(const levels::ProofResult& result) {
    // Emptied before ProveNext is called below, or that call would see a search still running and
    // start nothing.
    const std::string id = std::exchange(provingId, "");
    // Paid before ShowVerdict checks the debt, or the row would go on saying PROVING.
    CastleSession::Get().ProofPaid(id);
    // A castle deleted while it was being proven stays deleted.
    auto it = std::find_if(castles.begin(), castles.end(), [&](const CastleInfo& c) { return c.id == id; });
    if (it != castles.end()) {
        // Works on a copy, so the row keeps its old verdict if the save fails.
        CastleInfo info = *it;
        info.proven = result.verdict == levels::ProofVerdict::WINNABLE;
        info.moves = info.proven ? static_cast<int>(result.line.size()) : 0;
        std::string error;
        if (CastleStore::Save(info, provingModel, error)) {
            engine::Debug::Log("[Castle] " + id + " proven: " + result.Text());
            *it = info;
        } else {
            engine::Debug::LogWarning("[Castle] the proof of " + id + " was not saved: " + error);
        }
        // Only the row's verdict changes: a row rebuilt under a finger would lose its tap.
        ShowVerdict(static_cast<size_t>(it - castles.begin()));
    }
    ProveNext();
}

void CastleFrame::SetNotice(const std::string& text) {
    notice = text.empty() ? "Build a castle, prove it, share it." : text;
    if (engine::Text* t = txtNotice.Get()) t->SetText(notice);
}

nlohmann::json CastleFrame::State() {
    const CastleFrame* f = nullptr;
    for (const CastleFrame* c : engine::FindObjectsOfType<CastleFrame>())
        if (c->gameObject()->activeInHierarchy()) f = c;
    if (!f) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (const CastleInfo& c : f->castles) {
        nlohmann::json row = {
            {"name", c.name}, {"size", SizeText(c)}, {"proven", c.proven}, {"moves", c.moves}};
        // Only while its proof is still to come.
        if (CastleSession::Get().Unproven(c.id)) row["proving"] = true;
        list.push_back(row);
    }
    return {{"list", list}, {"selected", f->selected}, {"notice", f->notice}};
}

void CastleFrame::Refresh() {
    castles = CastleStore::List();
    // The store has just been read again, so the old index can lie past the end: with 3 castles
    // left, a selection of 3 drops to -1.
    if (selected >= static_cast<int>(castles.size())) selected = -1;
    engine::RectTransform* list = rectList.Get();
    if (!list) return;
    // Old rows go at the end of the frame; switched off now, no press or layout finds them.
    for (int i = list->childCount() - 1; i >= 0; --i) {
        engine::GameObject* old = list->GetChild(i)->gameObject();
        old->SetActive(false);
        engine::Object::Destroy(old);
    }
    list->SetSizeDelta({list->sizeDelta().x, ROW_HEIGHT * static_cast<float>(castles.size())});
    verdicts.clear();
    engine::Handle<CastleFrame> self(this);
    for (size_t i = 0; i < castles.size(); ++i) {
        const CastleInfo& c = castles[i];
        const bool on = static_cast<int>(i) == selected;
        // Row i hangs i times ROW_HEIGHT below the top, so row 2 sits two heights down; being 16
        // units shorter than that step leaves the gap between rows.
        engine::RectTransform* row =
            UIKit::Rect("Castle " + std::to_string(i + 1), list, {0.5f, 1}, {0.5f, 1},
                        {0, -ROW_HEIGHT * static_cast<float>(i)}, {list->sizeDelta().x, ROW_HEIGHT - 16});
        UIKit::AddImage(row, UIKit::Panel(on ? UIPalette::Dusk() : UIPalette::PanelDark(), UIPalette::Night(),
                                          on ? UIPalette::Gold() : UIPalette::Edge(), 30));
        auto* button = row->gameObject()->AddComponent<engine::Button>();
        const int index = static_cast<int>(i);
        // The index is captured by value and stays right because the rows are rebuilt whenever
        // castles is read again.
        button->onClick.AddListener([self, index] {
            if (CastleFrame* f = self.Get()) f->Select(index);
        });
        engine::RectTransform* nameRect = UIKit::Rect("Name", row, {0, 0.5f}, {0, 0.5f}, {36, 0}, {470, 110});
        UIKit::Label(nameRect, c.name, UIKit::BODY, on ? UIPalette::Gold() : UIPalette::Text(),
                     engine::TextAnchor::MIDDLE_LEFT)
            ->wrap = false;
        engine::RectTransform* size = UIKit::Rect("Size", row, {1, 0.5f}, {1, 0.5f}, {-270, 0}, {130, 110});
        UIKit::Label(size, SizeText(c), UIKit::SMALL, UIPalette::Muted())->wrap = false;
        engine::RectTransform* verdict =
            UIKit::Rect("Proof", row, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {230, 110});
        engine::Text* label = UIKit::Label(verdict, "", UIKit::SMALL * 0.8f, UIPalette::Muted(),
                                           engine::TextAnchor::MIDDLE_RIGHT);
        label->wrap = false;
        // Added in row order and before ShowVerdict(i), which finds the label by that index.
        verdicts.emplace_back(label);
        ShowVerdict(i);
    }
    const bool any = selected >= 0;
    for (engine::Button* b : {btn_Edit.Get(), btn_Play.Get(), btn_Delete.Get()})
        if (b) b->SetInteractable(any);
}

void CastleFrame::ShowVerdict(size_t row) {
    // verdicts can be shorter than castles, as when there is no list to build rows in, so both
    // sizes are checked.
    if (row >= castles.size() || row >= verdicts.size()) return;
    engine::Text* t = verdicts[row].Get();
    if (!t) return;
    const CastleInfo& c = castles[row];
    // A proof still owed outranks the stored flag, so a castle waiting for its verdict does not
    // read as NOT PROVEN.
    const bool proving = CastleSession::Get().Unproven(c.id);
    t->SetText(proving ? "PROVING..." : c.proven ? "PROVEN" : "NOT PROVEN");
    t->color = proving ? UIPalette::Muted() : c.proven ? UIPalette::Teal() : UIPalette::Coral();
}

void CastleFrame::Select(int index) {
    selected = index >= 0 && index < static_cast<int>(castles.size()) ? index : -1;
    Refresh();
}

bool CastleFrame::PasteCode(const std::string& code) {
    std::string error;
    std::optional<levels::LevelModel> model = levels::CastleCode::Decode(code, error);
    if (!model) {
        engine::Debug::LogWarning("[Castle] a pasted code was refused: " + error);
        SetNotice("Code refused: " + error);
        return false;
    }
    CastleInfo info;
    info.name = "SHARED " + std::to_string(castles.size() + 1);
    // Kept at once, unproven: its proof (up to a whole search) comes off the frame.
    if (!CastleStore::Save(info, *model, error)) {
        engine::Debug::LogWarning("[Castle] a pasted castle could not be saved: " + error);
        SetNotice("Not saved: " + error);
        return false;
    }
    // info starts with just a name set, so its id is read after the save. The debt is entered
    // before Refresh so that the new row already says PROVING.
    CastleSession::Get().OweProof(info.id);
    engine::Debug::Log("[Castle] pasted as " + info.id);
    SetNotice("Castle added: " + info.name);
    Refresh();
    // Selects the last row, which relies on the store listing the new castle at the end.
    Select(static_cast<int>(castles.size()) - 1);
    ProveNext();
    return true;
}

void CastleFrame::NewCastle() {
    CastleInfo info;
    info.name = "CASTLE " + std::to_string(castles.size() + 1);
    // Nothing is stored yet: no id is set here, and the editor treats a castle without one as
    // unsaved.
    CastleSession::Get().Open(info, levels::CastleDraft::Blank(4, 4));
    LoadScene(WORKSHOP_SCENE);
}

void CastleFrame::EditSelected(bool playTest) {
    if (selected < 0 || selected >= static_cast<int>(castles.size())) return;
    const CastleInfo& info = castles[static_cast<size_t>(selected)];
    std::string error;
    // The list holds no models, so the castle is read from the store. On failure the session is
    // left as it was.
    std::optional<levels::LevelModel> model = CastleStore::Load(info.id, error);
    if (!model) {
        SetNotice("Cannot open " + info.name + ": " + error);
        return;
    }
    CastleSession::Get().Open(info, *model);
    if (playTest) return PlayTest();
    LoadScene(WORKSHOP_SCENE);
}

void CastleFrame::DeleteSelected() {
    if (selected < 0 || selected >= static_cast<int>(castles.size())) return;
    // A copy, since the question may be answered after Refresh has replaced castles.
    const CastleInfo info = castles[static_cast<size_t>(selected)];
    // A castle is the player's own work: one stray tap must not throw it away.
    auto remove = [self = engine::Handle<CastleFrame>(this), info] {
        // Removal and the dropped debt do not need the frame, so they happen even if it is gone;
        // the list update does need it. A search already running on this castle goes on, and
        // Proven discards its result.
        CastleStore::Remove(info.id);
        CastleSession::Get().ProofPaid(info.id);
        CastleFrame* f = self.Get();
        if (!f) return;
        f->selected = -1;
        f->SetNotice("Deleted " + info.name);
        f->Refresh();
    };
    FrameManager* m = uiManager.Get();
    ConfirmFrame* confirm = m ? m->Push<ConfirmFrame>() : nullptr;
    if (!confirm) return remove();
    std::string title = info.name;
    // toupper is undefined for negative char values other than EOF, hence the unsigned char
    // parameter.
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    confirm->Ask("DELETE " + title + "?", remove);
}
