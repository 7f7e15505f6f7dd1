#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// The animation seam of a board character: the calls the actors make on a skeleton (play a named
// animation with a completion callback per loop, idle, fade, skins). This stand-in times each
// animation from a table of nominal lengths and tints its drawing for fades, so every chain still runs
// through completion callbacks when no skeleton is attached; a skeleton-backed rig overrides it.
class ActorRig : public engine::Behaviour {
  public:
    using Callback = std::function<void()>;
    using EventCallback = std::function<void(const std::string&)>;

    std::vector<std::string> idleAnimNames{"idle"};
    // Drawings whose alpha follows the rig's fades.
    std::vector<engine::Handle<engine::SpriteRenderer>> tinted;

    ActorRig() = default;
    ActorRig(const ActorRig& other);

    // Duration of the started animation; callBack fires at the end of every loop.
    virtual float SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                          EventCallback eventCallback = {}, float timeScale = 1, float mixDuration = 0);
    virtual float DOAnimIdle(int trackIndex, bool loop, Callback callBack);
    virtual void Fade(bool appear, float timeFade, Callback callback);
    virtual void SetSkin(const std::vector<std::string>& lstSkin);
    virtual bool HasAnim(const std::string& animationName) const;
    virtual void SetOrder(int order);

    const std::string& CurrentAnim(int trackIndex = 0) const;
    const std::vector<std::string>& Skins() const { return skins; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    // Nominal length of an animation of this stand-in, by the words in its name.
    static float NominalDuration(const std::string& animationName);

    void OnDisable() override;
    void OnDestroy() override;

  protected:
    struct Track {
        std::string name;
        engine::TweenHandle timer;
    };
    Track& TrackAt(int trackIndex);
    void ScheduleLoop(int trackIndex, float duration, bool loop, Callback callBack);

    std::vector<Track> tracks;
    std::vector<std::string> skins;
    engine::TweenHandle fadeTween;
    float alpha = 1;
};
