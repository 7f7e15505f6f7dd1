/*
 * Passes each animation, fade, skin and order call to the rig behind the handle, or to ActorRig
 * when the handle is empty. The handle is read again on each call, so a rig may appear or go away
 * between calls. SetAnim and DOAnimIdle also write the playing name to this object's own track
 * record.
 */
#include "game/actors/SkeletonRig.h"

#include "game/presentation/rig/RigBase.h"

float SkeletonRig::SetAnim(int trackIndex, const std::string& animationName, bool loop, Callback callBack,
                           EventCallback eventCallback, float timeScale, float mixDuration) {
    RigBase* r = rig.Get();
    if (!r)
        return ActorRig::SetAnim(trackIndex, animationName, loop, std::move(callBack),
                                 std::move(eventCallback), timeScale, mixDuration);
    TrackAt(trackIndex).name = animationName;
    return r->SetAnim(trackIndex, animationName, loop, std::move(callBack), std::move(eventCallback),
                      timeScale, mixDuration);
}

// The rig picks the idle animation itself, so its name can be read back only after the call; the
// returned length is held in the meantime.
float SkeletonRig::DOAnimIdle(int trackIndex, bool loop, Callback callBack) {
    RigBase* r = rig.Get();
    if (!r) return ActorRig::DOAnimIdle(trackIndex, loop, std::move(callBack));
    const float d = r->DOAnimIdle(trackIndex, loop, std::move(callBack));
    TrackAt(trackIndex).name = r->CurrentAnim(trackIndex);
    return d;
}

void SkeletonRig::Fade(bool appear, float timeFade, Callback callback) {
    if (RigBase* r = rig.Get()) return r->Fade(appear, timeFade, std::move(callback));
    ActorRig::Fade(appear, timeFade, std::move(callback));
}

// The list is kept in skins as well as sent to the rig, so this object still knows its skins on
// the path that bypasses ActorRig.
void SkeletonRig::SetSkin(const std::vector<std::string>& lstSkin) {
    if (RigBase* r = rig.Get()) {
        skins = lstSkin;
        return r->SetSkin(lstSkin);
    }
    ActorRig::SetSkin(lstSkin);
}

bool SkeletonRig::HasAnim(const std::string& animationName) const {
    const RigBase* r = rig.Get();
    return r ? r->HasAnim(animationName) : ActorRig::HasAnim(animationName);
}

void SkeletonRig::SetOrder(int order) {
    if (RigBase* r = rig.Get()) return r->SetOrder(order);
    ActorRig::SetOrder(order);
}
