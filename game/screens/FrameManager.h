#pragma once
#include <functional>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/object/Instantiate.h"
#include "game/core/Singleton.h"
#include "game/screens/FrameBase.h"

// The one place a scene's frames are created and shown, at most one instance per frame type.
class FrameManager : public Singleton<FrameManager> {
  public:
    engine::Handle<FrameBase> firstFrame;
    std::vector<engine::Handle<FrameBase>> lstFrameCollectes;
    std::vector<engine::Handle<FrameBase>> lstFrameReleases;

    void OnAwake() override;

    template <class F>
    F* GetFrame() {
        for (auto& f : lstFrameReleases)
            if (F* frame = dynamic_cast<F*>(f.Get())) return frame;
        for (auto& t : lstFrameCollectes)
            if (const F* tmpl = dynamic_cast<const F*>(t.Get())) return static_cast<F*>(Create(tmpl));
        return nullptr;
    }

    template <class F>
    F* Push(std::function<void(F*)> pushOption = nullptr, std::function<void()> onCompleted = nullptr) {
        F* frame = GetFrame<F>();
        if (!frame) return nullptr;
        if (pushOption) pushOption(frame);
        frame->Show(std::move(onCompleted));
        return frame;
    }

    // Finds or creates the frame whose template carries this object name and shows it; nothing when the
    // scene has no such template (screens whose classes come later are reached this way).
    FrameBase* PushNamed(const std::string& name);

    // The frame of this type while it is open (created and active), or null; creates nothing.
    template <class F>
    F* OpenFrame() const {
        for (const auto& f : lstFrameReleases)
            if (F* frame = dynamic_cast<F*>(f.Get()); frame && frame->isActiveAndEnabled()) return frame;
        return nullptr;
    }

    // Names of the frames shown now, in creation order (for the scripted sessions' state line).
    std::vector<std::string> OpenFrameNames() const;
    // The open frame drawn over the others (the last among the manager's children), or null.
    FrameBase* TopFrame() const;

  private:
    FrameBase* Create(const FrameBase* tmpl);
};
