/*
 * Simulates and draws short bursts of tinted particles, alone or as a composite of several bursts
 * on child objects. Configure loads a preset for a kind, and AddParts, called after it, may change
 * those settings and add the children. Play creates the particles and starts the children too,
 * Update ages and moves them until the last one dies, and Draw fades and scales them by age. Every
 * burst also registers itself in a shared list, so that PrepareAll can have the needed rasters
 * made ahead of drawing.
 */
#include "game/presentation/effects/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteBatch.h"
#include "engine/time/Time.h"
#include "game/core/ParticleRecycle.h"

namespace {
using engine::Color;
using engine::Paint;
using engine::Vec2;

// Builds a shape on a 32 pixel square that measures one world unit, so a particle's size is also
// its width in local units. The main fill is white because Draw multiplies in the burst's colour.
std::shared_ptr<engine::Sprite> Shape(const char* kind) {
    auto art = std::make_shared<engine::VectorArt>();
    art->size = {32, 32};
    art->pixelsPerUnit = 32;
    Paint white = Paint::Solid(Color::White());
    std::string k = kind;
    if (k == "star") {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between the outer radius 15 and the inner
            // 6.5. The first is at 90 degrees, which gives (16, 1), the top tip; the sine is
            // subtracted because art y points down.
            float r = i % 2 ? 6.5f : 15.0f, a = engine::Mathf::PI * (0.5f + 0.2f * static_cast<float>(i));
            pts.push_back({16 + r * std::cos(a), 16 - r * std::sin(a)});
        }
        art->AddPolygon(pts, white);
    } else if (k == "spark") {
        art->AddPolygon({{16, 1}, {21, 16}, {16, 31}, {11, 16}}, white);
    } else if (k == "plus") {
        art->AddRoundedRect({12, 3, 8, 26}, 3, white).AddRoundedRect({3, 12, 26, 8}, 3, white);
    } else if (k == "ring") {
        art->AddEllipse({4, 4, 24, 24}, {}, white, 4);
    } else if (k == "glow") {
        // Stacked discs grow more opaque towards the middle and stand in for a soft gradient.
        art->AddEllipse({1, 1, 30, 30}, Paint::Solid(Color(1, 1, 1, 0.25f)));
        art->AddEllipse({6, 6, 20, 20}, Paint::Solid(Color(1, 1, 1, 0.5f)));
        art->AddEllipse({11, 11, 10, 10}, white);
    } else if (k == "arrow") {
        // Points up; the burst's angle turns it.
        art->AddPolygon({{16, 1}, {30, 16}, {21, 16}, {21, 31}, {11, 31}, {11, 16}, {2, 16}}, white,
                        Paint::Solid(Color(0, 0, 0, 0.55f)), 2);
    } else if (k == "bolt") {
        art->AddPolygon({{19, 0}, {6, 17}, {14, 17}, {9, 32}, {26, 12}, {17, 12}, {23, 0}}, white,
                        Paint::Solid(Color(1, 0.85f, 0.2f, 1)), 1.5f);
    } else {
        // A plain disc, used for "circle" and for any name not listed above.
        art->AddEllipse({2, 2, 28, 28}, white);
    }
    art->name = std::string("particle_") + kind;
    return engine::Sprite::FromArt(art);
}

// Particles change size every frame: they draw from rasters in half octaves (never smaller than drawn),
// a few per burst, which a level's opening prepares for every framing.
float Quantised(float px) {
    // Rounds up to the next power of the square root of two: 1.1 becomes 1.414 and 0.9 becomes 1.
    // The small amount subtracted before rounding up keeps a value already on a step from jumping
    // to the next through float error, and the lower bound keeps zero out of the logarithm.
    return std::exp2(std::ceil(std::log2(std::max(px, 1e-3f)) * 2.0f - 1e-3f) / 2.0f);
}

// Holds plain pointers it doesn't own. Both constructors add the burst and the destructor removes
// it, so a new constructor must register too or its bursts are missed by PrepareAll.
std::vector<ParticleBurst*>& Bursts() {
    static std::vector<ParticleBurst*> all;
    return all;
}

const std::shared_ptr<engine::Sprite>& Cached(const char* kind) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    // The returned reference stays valid as more shapes are added, since map elements don't move.
    auto& s = cache[kind];
    if (!s) s = Shape(kind);
    return s;
}
}  // namespace

ParticleBurst::ParticleBurst() { Bursts().push_back(this); }

ParticleBurst::~ParticleBurst() { std::erase(Bursts(), this); }

// Copies the settings but not the live particles or the playing state, so a copy of a running
// burst starts idle. A new setting has to be added to this list, or copies fall back to its
// default.
ParticleBurst::ParticleBurst(const ParticleBurst& o)
    : engine::Renderer(o),
      sprite(o.sprite),
      count(o.count),
      lifetime(o.lifetime),
      speedMin(o.speedMin),
      speedMax(o.speedMax),
      angleFrom(o.angleFrom),
      angleTo(o.angleTo),
      gravity(o.gravity),
      sizeStart(o.sizeStart),
      sizeEnd(o.sizeEnd),
      spawnRadius(o.spawnRadius),
      colorStart(o.colorStart),
      colorEnd(o.colorEnd),
      spin(o.spin),
      facing(o.facing),
      playOnEnable(o.playOnEnable),
      useUnscaledTime(o.useUnscaledTime) {
    Bursts().push_back(this);
}

void ParticleBurst::Configure(Kind kind) {
    struct Preset {
        const char* shape;
        int count;
        float life, vmin, vmax, from, to, gravity, s0, s1, radius;
        const char* c0;
        const char* c1;
    };
    // Indexed by the numeric value of Kind, so the rows must stay in the order of that enum.
    // Angles are in degrees, counted anticlockwise from the right; a negative gravity lifts the
    // particles.
    static const Preset presets[] = {
        {"spark", 16, 0.6f, 2.0f, 5.0f, 0, 360, 0, 0.35f, 0.05f, 0.1f, "FFF176FF", "FFB30000"},  // THUNDER
        {"star", 14, 0.5f, 1.0f, 2.5f, 0, 360, 0, 0.28f, 0.02f, 0.3f, "FFFFFFFF", "80D8FF00"},   // BLINK
        {"plus", 10, 0.9f, 0.8f, 1.8f, 60, 120, -1.0f, 0.25f, 0.1f, 0.4f, "69F0AEFF",
         "00E67600"},  // POWER_UP
        {"circle", 10, 0.9f, 0.5f, 1.5f, 240, 300, 1.5f, 0.22f, 0.05f, 0.4f, "FF5252FF",
         "B7000000"},  // POWER_DOWN
        {"circle", 24, 0.7f, 2.0f, 4.5f, 0, 360, 2.0f, 0.4f, 0.08f, 0.1f, "FFAB40FF",
         "DD2C0000"},  // EXPLOSION
        {"circle", 8, 0.45f, 0.6f, 1.4f, 160, 200, -0.5f, 0.25f, 0.45f, 0.05f, "E0D6C8C0",
         "E0D6C800"},                                                                            // LANDING
        {"spark", 8, 0.3f, 1.5f, 3.5f, 0, 360, 0, 0.3f, 0.05f, 0.05f, "FFFFFFFF", "FFEB3B00"},   // HIT
        {"star", 6, 1.0f, 0.2f, 0.6f, 0, 360, -0.3f, 0.2f, 0.0f, 0.5f, "FFF59DFF", "FFF59D00"},  // SPARKLE
    };
    const Preset& p = presets[static_cast<int>(kind)];
    sprite = Cached(p.shape);
    count = p.count;
    lifetime = p.life;
    speedMin = p.vmin;
    speedMax = p.vmax;
    angleFrom = p.from;
    angleTo = p.to;
    gravity = p.gravity;
    sizeStart = p.s0;
    sizeEnd = p.s1;
    spawnRadius = p.radius;
    colorStart = engine::Color::FromHex(p.c0);
    colorEnd = engine::Color::FromHex(p.c1);
    if (kind == Kind::LANDING) {
        // Dust goes both ways along the floor.
        angleFrom = -20;
        angleTo = 200;
    }
}

namespace {
// One child burst of a composite effect. The fields up to c1 follow the order of the presets in
// Configure; the rest set the rotation and the child's offset from its parent.
struct Part {
    const char* shape;
    int count;
    float life, vmin, vmax, from, to, gravity, s0, s1, radius;
    const char* c0;
    const char* c1;
    bool spin = true;
    // Fixed angle in degrees, used when spin is false; 180 turns the upward arrow to point down.
    float facing = 0;
    engine::Vec2 at{0, 0};
};

void AddPart(engine::Transform* parent, const Part& p, int order) {
    auto* go = engine::GameObject::Create(p.shape, parent);
    go->transform()->SetLocalPosition({p.at.x, p.at.y, 0});
    auto* b = go->AddComponent<ParticleBurst>();
    b->sprite = Cached(p.shape);
    b->count = p.count;
    b->lifetime = p.life;
    b->speedMin = p.vmin;
    b->speedMax = p.vmax;
    b->angleFrom = p.from;
    b->angleTo = p.to;
    b->gravity = p.gravity;
    b->sizeStart = p.s0;
    b->sizeEnd = p.s1;
    b->spawnRadius = p.radius;
    b->colorStart = Color::FromHex(p.c0);
    b->colorEnd = Color::FromHex(p.c1);
    b->spin = p.spin;
    b->facing = p.facing;
    // The parent's Play starts this child, so starting on enable as well would restart it.
    b->playOnEnable = false;
    b->sortingOrder = order;
}
}  // namespace

// Meant to follow Configure, which would overwrite the settings changed here. POWER_UP and
// POWER_DOWN turn the burst itself into a glow, while BLINK and THUNDER keep their preset shape;
// other kinds get no parts. A second call would add the children again.
void ParticleBurst::AddParts(Kind kind, int order) {
    engine::Transform* t = transform();
    switch (kind) {
        case Kind::POWER_UP:
            // A green flash and ring on the body, arrows rising from the feet past the head, sparkles.
            sprite = Cached("glow");
            count = 1;
            lifetime = 0.6f;
            // No speed, gravity or spawn radius: the single glow stays in place and only changes
            // size and colour.
            speedMin = speedMax = 0, gravity = 0, spawnRadius = 0;
            sizeStart = 1.4f, sizeEnd = 4.2f;
            colorStart = Color::FromHex("C8FFD4E0"), colorEnd = Color::FromHex("4CFF8000");
            AddPart(t, {"ring", 1, 0.55f, 0, 0, 0, 0, 0, 0.8f, 4.4f, 0, "F0FFF4FF", "7CFC9A00"}, order);
            // Launch angles of 85 to 95 degrees send the arrows almost straight up from 0.9 below
            // the centre, and the negative gravity speeds them up. One launched at 1.4 that lives
            // a full second climbs 1.4 + 0.6 = about 2 units.
            AddPart(t,
                    {"arrow",
                     9,
                     1.0f,
                     1.4f,
                     2.4f,
                     85,
                     95,
                     -1.2f,
                     0.8f,
                     0.5f,
                     0.75f,
                     "8CFFA8FF",
                     "2EE66B00",
                     false,
                     0,
                     {0, -0.9f}},
                    order + 1);
            AddPart(t,
                    {"plus", 12, 0.8f, 1.0f, 3.0f, 20, 160, -0.5f, 0.45f, 0.1f, 0.6f, "FFF59DFF", "FFEB3B00"},
                    order + 2);
            break;
        case Kind::POWER_DOWN:
            // A red pulse closing in on the body, arrows dropping from above the head to the feet.
            sprite = Cached("glow");
            count = 1;
            lifetime = 0.6f;
            speedMin = speedMax = 0, gravity = 0, spawnRadius = 0;
            sizeStart = 4.0f, sizeEnd = 1.2f;
            colorStart = Color::FromHex("FF3030B0"), colorEnd = Color::FromHex("80000000");
            AddPart(t, {"ring", 1, 0.5f, 0, 0, 0, 0, 0, 4.2f, 0.8f, 0, "FF8A80FF", "FF174400"}, order);
            // The mirror of the rising arrows: they start above the centre, face down, and
            // positive gravity adds to their fall.
            AddPart(t,
                    {"arrow",
                     8,
                     0.9f,
                     1.0f,
                     1.8f,
                     265,
                     275,
                     0.8f,
                     0.8f,
                     0.5f,
                     0.7f,
                     "FF6464FF",
                     "B0000000",
                     false,
                     180,
                     {0, 1.1f}},
                    order + 1);
            break;
        case Kind::BLINK:
            // A bright flash and a ring around the stars.
            AddPart(t, {"glow", 1, 0.5f, 0, 0, 0, 0, 0, 2.0f, 4.5f, 0, "F0FBFFFF", "80D8FF00"}, order - 1);
            AddPart(t, {"ring", 2, 0.55f, 0, 0, 0, 0, 0, 0.4f, 3.8f, 0, "FFFFFFFF", "40C4FF00"}, order);
            AddPart(t,
                    {"spark", 8, 0.6f, 2.5f, 4.0f, 80, 100, 0, 0.45f, 0.1f, 0.5f, "B3E5FCFF", "FFFFFF00",
                     false, 0},
                    order + 1);
            break;
        case Kind::THUNDER:
            // Bolts striking down onto the spot, a yellow flash, sparks flying.
            AddPart(t,
                    {"bolt",
                     3,
                     0.5f,
                     0,
                     0,
                     0,
                     0,
                     0,
                     2.6f,
                     2.2f,
                     0.35f,
                     "FFFDE7FF",
                     "FFD54F00",
                     false,
                     0,
                     {0, 0.9f}},
                    order + 1);
            AddPart(t, {"glow", 1, 0.4f, 0, 0, 0, 0, 0, 1.5f, 5.0f, 0, "FFF9C4FF", "FFEB3B00"}, order - 1);
            AddPart(t, {"ring", 1, 0.5f, 0, 0, 0, 0, 0, 0.5f, 3.8f, 0, "FFFFFFFF", "FFD54F00"}, order);
            // The burst itself remains the flying sparks of its preset, with more, larger and
            // longer-lived particles.
            lifetime = 0.7f;
            count = 18;
            sizeStart = 0.45f;
            break;
        default:
            break;
    }
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Play() {
    // Also restarts a burst that is still running, because every particle is set anew below. A
    // negative count is treated as zero.
    particles.resize(static_cast<size_t>(std::max(0, count)));
    for (Particle& p : particles) {
        float a = engine::Random::Range(angleFrom, angleTo) * engine::Mathf::Deg2Rad;
        float v = engine::Random::Range(speedMin, speedMax);
        // The start offset lies along the launch direction, so particles begin already moved
        // outward. For arrows rising at 90 degrees the radius spreads them in height, not
        // sideways.
        float r = engine::Random::Range(0.0f, spawnRadius);
        p.pos = {std::cos(a) * r, std::sin(a) * r};
        p.vel = {std::cos(a) * v, std::sin(a) * v};
        p.age = 0;
        // Lives vary from 70 to 100 percent of lifetime, so the particles don't all vanish in the
        // same frame; lifetime is the upper limit.
        p.life = lifetime * engine::Random::Range(0.7f, 1.0f);
        p.angle = spin ? engine::Random::Range(0.0f, 360.0f) : facing;
        p.spin = spin ? engine::Random::Range(-180.0f, 180.0f) : 0.0f;
    }
    // With no particles the burst doesn't count as playing, so Update returns early and Finish
    // isn't reached.
    playing = !particles.empty();
    // Parts of a composite effect sit on child objects and play with it.
    for (int c = 0; c < transform()->childCount(); ++c)
        if (auto* part = transform()->GetChild(c)->gameObject()->GetComponent<ParticleBurst>()) part->Play();
}

// Ends this burst at once without going through Finish, so ParticleRecycle isn't notified from
// here. Child bursts are left as they are.
void ParticleBurst::Stop() {
    particles.clear();
    playing = false;
}

int ParticleBurst::aliveCount() const {
    int n = 0;
    // Dead particles stay in the vector until the next Play or Stop, so its size is no measure of
    // how many are alive.
    for (const Particle& p : particles) n += p.age < p.life;
    return n;
}

void ParticleBurst::Update() {
    if (!playing) return;
    // Unscaled time lets a burst go on while the game's time is slowed or stopped.
    float dt = useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    bool alive = false;
    for (Particle& p : particles) {
        if (p.age >= p.life) continue;
        p.age += dt;
        // Velocity changes before position, so gravity already affects the first step.
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
        alive |= p.age < p.life;
    }
    // Finish clears playing, so the end is reported once for each Play.
    if (!alive) Finish();
}

void ParticleBurst::Finish() {
    // Cleared before the notification, so that a handler that plays the burst again isn't undone
    // afterwards.
    playing = false;
    if (auto* recycle = gameObject()->GetComponent<ParticleRecycle>()) recycle->OnParticleSystemStopped();
}

void ParticleBurst::Draw(const engine::RenderView& view) {
    if (!playing || !sprite) return;
    // Positions are in local space, so live particles follow the object when it moves, turns or
    // scales.
    engine::Affine2D m = view.worldToPixel * transform()->localToWorld();
    for (const Particle& p : particles) {
        if (p.age >= p.life) continue;
        float t = engine::Mathf::Clamp01(p.age / p.life);
        // Halved because the quad's corners lie at -1 and 1: a size of 0.4 gives a scale of 0.2
        // and a quad 0.4 wide.
        float s = engine::Mathf::Lerp(sizeStart, sizeEnd, t) * 0.5f;
        engine::Affine2D q = m * engine::Affine2D::TRS(p.pos, p.angle, {s, s});
        Vec2 c[4] = {q.Apply({-1, 1}), q.Apply({1, 1}), q.Apply({1, -1}), q.Apply({-1, -1})};
        // The top edge's length in pixels, divided by the sprite's width, is the resolution
        // needed. Rounding it to a step lets many frames share one raster although the size
        // changes all the time.
        float px = Quantised(Vec2::Distance(c[0], c[1]) / sprite->size().x);
        SDL_Texture* tex = nullptr;
        engine::Rect uv;
        // A particle whose picture can't be resolved is skipped for this frame but goes on ageing.
        if (!sprite->Resolve(px, px, tex, uv)) continue;
        engine::Graphics::batch().DrawQuad(tex, c, uv, Color::Lerp(colorStart, colorEnd, t));
    }
}

// Resolves the sprite at each raster step Draw may ask for under this view, from the burst's
// smallest to its largest size. The loop must use the same rounding as Draw, or the prepared
// rasters won't be the ones requested.
void ParticleBurst::Prepare(const engine::RenderView& view) const {
    if (!sprite || sprite->size().x <= 0) return;
    const engine::Affine2D m = view.worldToPixel * transform()->localToWorld();
    // Pixels per sprite unit for a particle of size 1, measured along the transformed x axis.
    const float unit = Vec2::Distance(m.Apply({0, 0}), m.Apply({1, 0})) / sprite->size().x;
    // A half octave either way: a copy may play under a scaled parent or punched larger than its template.
    constexpr float kHalfOctave = 1.41421356f;
    // Sizes may shrink to zero, which would call for ever smaller rasters, so preparation starts
    // at a width of 4 pixels.
    const float smallest = 4.0f / sprite->size().x;
    const float lo = std::max(std::min(sizeStart, sizeEnd) * unit / kHalfOctave, smallest);
    const float hi = std::max(std::max(sizeStart, sizeEnd) * unit * kHalfOctave, lo);
    SDL_Texture* tex = nullptr;
    engine::Rect uv;
    float px = Quantised(lo);
    // For sizes 0.2 to 0 at 100 pixels per unit, lo is 4 and hi is about 28.3, so the steps are 4,
    // 5.7, 8, 11.3, 16, 22.6 and 32. The cap of 32 steps bounds the loop for extreme scales.
    for (int i = 0; i < 32; ++i, px = Quantised(px * kHalfOctave)) {
        sprite->Resolve(px, px, tex, uv);
        // Tested after resolving, so the step that covers hi is prepared as well.
        if (px >= hi) break;
    }
}

void ParticleBurst::PrepareAll(const engine::RenderView& view) {
    // Covers every existing burst, playing or not, so idle templates are prepared before copies of
    // them play.
    for (const ParticleBurst* burst : Bursts()) burst->Prepare(view);
}
