/*
 * Shows a short text that slides up and vanishes, and remembers the latest one. Play code reaches
 * Show through the showNotice hook, which OnAwake installs and OnDestroy clears, while Update
 * polls the DataManager for a save warning and a start notice. One label and one tween serve all
 * notices, so a new text takes over from the one still moving.
 */
#include "game/screens/TextNotify.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/play/actors/PlayHooks.h"

namespace {
std::string& Last() {
    static std::string text;
    return text;
}
}  // namespace

const std::string& TextNotify::LastText() { return Last(); }

void TextNotify::OnAwake() {
    // Play's notices come here once the notice exists.
    PlayHooks::Get().showNotice = [](const std::string& text) {
        if (TextNotify::HasInstance()) TextNotify::Instance()->Show(text);
    };
}

void TextNotify::OnDestroy() {
    // A duplicate that is not the registered instance must leave the hook alone, or destroying it
    // would silence the live notice.
    if (Registered() == this) PlayHooks::Get().showNotice = nullptr;
    Singleton<TextNotify>::OnDestroy();
}

void TextNotify::Start() {
    if (engine::Text* t = txt_Notify.Get()) t->gameObject()->SetActive(false);
}

void TextNotify::Update() {
    DataManager* data = DataManager::Current();
    if (data && data->TakeSaveWarning()) Show(SAVE_WARNING);
    // A reward paid at start is told once the loading screen has made way for the first real scene.
    if (data && data->HasStartNotice() && engine::SceneManager::GetActiveScene().buildIndex > 0 &&
        !engine::SceneManager::IsLoading())
        PlayHooks::Notice(data->TakeStartNotice());
}

void TextNotify::Show(const std::string& text) {
    // Stored before the label is checked, so LastText reports the text even when there is no label
    // to show it.
    Last() = text;
    engine::Text* label = txt_Notify.Get();
    if (!label) return;
    auto* rt = static_cast<engine::RectTransform*>(label->transform());
    rt->SetAnchoredPosition({0, 0});
    label->gameObject()->SetActive(true);
    label->SetText(text);
    // Left running, the earlier tween would keep moving the same label and its completion would
    // hide the new text early.
    tween.Kill(false);
    engine::Handle<engine::GameObject> go(label->gameObject());
    tween =
        engine::DOLocalMoveY(rt, hightMore, timeDisapear).SetEase(engine::Ease::OutQuint).OnComplete([go] {
            if (engine::GameObject* g = go.Get()) g->SetActive(false);
        });
}
