/*
 * Creates frames from templates under this object and keeps a handle to each, so later requests
 * reuse the same instance. Lookups walk that list and skip handles whose frame is gone.
 */
#include "game/screens/FrameManager.h"

#include "engine/object/GameObject.h"
#include "game/core/TypeName.h"
#include "game/ui/UILayout.h"

void FrameManager::OnAwake() {
    lstFrameReleases.clear();
    if (const FrameBase* first = firstFrame.Get()) {
        if (FrameBase* frame = Create(first)) frame->Show();
    }
}

// Each copy is listed and given its manager before the caller shows it, so it can be found and can
// reach uiManager from its first showing.
FrameBase* FrameManager::Create(const FrameBase* tmpl) {
    FrameBase* frame = engine::Instantiate(tmpl, transform());
    if (!frame) return nullptr;
    UILayout::FitCopy(tmpl->transform(), frame->transform());
    lstFrameReleases.push_back(frame);
    frame->Init(this);
    return frame;
}

std::vector<std::string> FrameManager::OpenFrameNames() const {
    std::vector<std::string> out;
    for (auto& f : lstFrameReleases)
        if (FrameBase* frame = f.Get(); frame && frame->gameObject()->activeSelf())
            out.push_back(frame->gameObject()->name);
    return out;
}

// Sibling indices can be compared because Create puts every frame under the same parent.
FrameBase* FrameManager::TopFrame() const {
    FrameBase* top = nullptr;
    for (auto& f : lstFrameReleases) {
        FrameBase* frame = f.Get();
        if (!frame || !frame->gameObject()->activeSelf()) continue;
        if (!top || frame->transform()->GetSiblingIndex() > top->transform()->GetSiblingIndex()) top = frame;
    }
    return top;
}

// A frame already created is preferred; a template is copied only when none matches.
FrameBase* FrameManager::PushNamed(const std::string& frameName) {
    FrameBase* frame = nullptr;
    for (auto& f : lstFrameReleases)
        if (FrameBase* fb = f.Get(); fb && fb->gameObject()->name == frameName) frame = fb;
    if (!frame)
        for (auto& t : lstFrameCollectes)
            if (const FrameBase* tmpl = t.Get(); tmpl && tmpl->gameObject()->name == frameName) {
                frame = Create(tmpl);
                break;
            }
    if (frame) frame->Show();
    return frame;
}
