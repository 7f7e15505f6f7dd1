/*
 * Joins a skeleton with the animation state that poses it, and draws the result as textured quads.
 * Tick advances and poses, then Draw reads the bone matrices Tick left behind. Prepare asks the
 * sprites for their rasters ahead of time, working out the sizes the same way as Draw so that both
 * ask for matching ones. The skeleton and the state are made and cleared together, so a check of
 * the skeleton covers both.
 */
#include "engine/skeleton/SkeletonInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ArtCache.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"

namespace engine {

namespace {
// Tests the box around the four corners, so a rotated quad may be kept although no part of it is
// visible. Touching an edge counts as inside.
bool OutsideViewport(const Vec2 c[4], const Rect& v) {
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return maxX < v.x || minX > v.xMax() || maxY < v.y || minY > v.yMax();
}
}  // namespace

// The copy shares the data and takes over the skin, colour and time scale, but starts in the
// set-up pose with a fresh state: playing tracks and listeners stay with the original.
SkeletonInstance::SkeletonInstance(const SkeletonInstance& other) : data(other.data) {
    if (!other.skeleton) return;
    skeleton = std::make_unique<Skeleton>(data);
    skeleton->SetSkin(other.skeleton->skinPtr());
    skeleton->SetSlotsToSetupPose();
    skeleton->color = other.skeleton->color;
    skeleton->UpdateWorldTransform();
    state = std::make_unique<AnimationState>(data);
    state->timeScale = other.state ? other.state->timeScale : 1;
}

void SkeletonInstance::Build(std::shared_ptr<const SkeletonData> skeletonData, const std::string& skinName) {
    data = std::move(skeletonData);
    if (!data) {
        skeleton.reset();
        state.reset();
        return;
    }
    skeleton = std::make_unique<Skeleton>(data);
    // The default skin needs no setting, because attachment lookups fall back to it anyway.
    if (!skinName.empty() && skinName != "default") skeleton->SetSkin(skinName);
    // The constructor posed the slots before the skin was chosen, so they are posed again with it.
    skeleton->SetSlotsToSetupPose();
    skeleton->UpdateWorldTransform();
    state = std::make_unique<AnimationState>(data);
}

void SkeletonInstance::Tick(float delta) {
    if (!skeleton) return;
    state->Update(delta);
    state->ApplyPose(*skeleton);
    // World transforms come before the notifications, so a listener that reads a bone's position
    // sees this frame's pose.
    skeleton->UpdateWorldTransform();
    state->DrainEvents();
}

namespace {
// How much larger than the set-up pose the data's animations draw a part at most: scaled bones of one
// animation multiplied (a parent and its child may grow together), the largest animation's, up to 2x.
float Growth(const SkeletonData& data) {
    float most = 1;
    for (const auto& animation : data.animations) {
        if (!animation) continue;
        float product = 1;
        for (const CurveTimeline& curve : animation->curves) {
            if (curve.kind != CurveTimeline::Kind::SCALE) continue;
            float bone = 1;
            // Absolute values let a mirrored scale of -1.5 count as 1.5, and starting at 1 keeps
            // shrinking bones from lowering the product. Bones peaking at 1.5 and 1.2 in one
            // animation give 1.8, whether or not one is the other's parent.
            for (const Keyframe& k : curve.keys) bone = std::max({bone, std::abs(k.v[0]), std::abs(k.v[1])});
            product *= bone;
        }
        most = std::max(most, product);
    }
    return std::min(most, 2.0f);
}
}  // namespace

void SkeletonInstance::Prepare(const Affine2D& toPixel, bool everySkin,
                               const std::vector<std::string>& alsoSkins) const {
    if (!skeleton || !data) return;
    const float growth = Growth(*data);
    const auto& slots = skeleton->slots();
    const auto& bones = skeleton->bones();
    // Where its bone is, also at the sizes the animations grow it to, in half octaves (the next larger
    // prepared raster serves the sizes between).
    auto prepare = [&](int slot, const std::string&, const Attachment& att) {
        if (!att.sprite || slot < 0 || static_cast<size_t>(slot) >= slots.size()) return;
        const Affine2D m =
            toPixel * bones[static_cast<size_t>(slots[static_cast<size_t>(slot)].bone)].WorldMatrix();
        Vec2 local[4], px[4];
        att.LocalCorners(local);
        for (int i = 0; i < 4; ++i) px[i] = m.Apply(local[i]);
        const Vec2 artSize = att.sprite->size();
        // Pixels per art unit, from the top edge for x and the right edge for y, so rotation does
        // not change them: a top edge of 100 pixels over art 50 wide gives 2. The floor prevents a
        // division by zero for art without size.
        const float sx = Vec2::Distance(px[0], px[1]) / std::max(1e-3f, artSize.x);
        const float sy = Vec2::Distance(px[1], px[2]) / std::max(1e-3f, artSize.y);
        SDL_Texture* tex = nullptr;
        Rect uv;
        att.sprite->Resolve(sx, sy, tex, uv);
        // For a growth of 1.8 this asks for about 1.41 and then 2 times the size, and stops
        // because 2 covers 1.8. A growth of 1 skips the loop.
        for (float g = 1.41421356f; growth > 1; g *= 1.41421356f) {
            att.sprite->Resolve(sx * g, sy * g, tex, uv);
            if (g >= growth) break;
        }
    };
    if (everySkin)
        for (const auto& skin : data->skins)
            if (skin) skin->ForEach(prepare);
    for (const std::string& name : alsoSkins)
        if (auto skin = data->FindSkin(name)) skin->ForEach(prepare);
    if (const Skin* skin = skeleton->skin()) skin->ForEach(prepare);
    // Lookups fall back to the default skin, so its art may show under another skin too; when it
    // is the one worn, the line above has done it.
    if (data->defaultSkin && data->defaultSkin.get() != skeleton->skin()) data->defaultSkin->ForEach(prepare);
}

Color SkeletonInstance::VertexColor(const Skeleton& skeleton, const Slot& slot, Color tint) {
    Color c = skeleton.color * tint * slot.color;
    return slot.attachment ? c * slot.attachment->color : c;
}

void SkeletonInstance::Draw(const Affine2D& toPixel, Color tint, const Rect* cullViewport) const {
    if (!skeleton) return;
    Color base = skeleton->color * tint;
    // A fully transparent skeleton leaves here, before the warming step, so it prepares nothing
    // through Draw.
    if (base.a <= 0) return;
    const auto& slots = skeleton->slots();
    const auto& bones = skeleton->bones();
    SpriteBatch& batch = Graphics::batch();
    // Preparing a scene: also the attachments not shown now (a weapon an attack shows).
    if (ArtCache::warming()) Prepare(toPixel, false);
    for (int index : skeleton->drawOrder()) {
        const Slot& slot = slots[static_cast<size_t>(index)];
        const Attachment* att = slot.attachment;
        if (!att || !att->sprite) continue;
        Color c = VertexColor(*skeleton, slot, tint);
        if (c.a <= 0) continue;
        Affine2D m = toPixel * bones[static_cast<size_t>(slot.bone)].WorldMatrix();
        Vec2 local[4], px[4];
        att->LocalCorners(local);
        for (int i = 0; i < 4; ++i) px[i] = m.Apply(local[i]);
        // Culling comes before Resolve, so parts outside the viewport request no texture. A null
        // viewport turns culling off.
        if (cullViewport && OutsideViewport(px, *cullViewport)) continue;
        Vec2 artSize = att->sprite->size();
        // Keep this in step with the sizes in Prepare, or the rasters made ahead would not be
        // those drawn.
        float sx = Vec2::Distance(px[0], px[1]) / std::max(1e-3f, artSize.x);
        float sy = Vec2::Distance(px[1], px[2]) / std::max(1e-3f, artSize.y);
        SDL_Texture* tex = nullptr;
        Rect uv;
        // A part whose sprite yields no texture is left out of this draw; the others still appear.
        if (!att->sprite->Resolve(sx, sy, tex, uv)) continue;
        batch.DrawQuad(tex, px, uv, c);
    }
}

}  // namespace engine
