#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

// A small self-contained particle effect: a burst of vector-art particles thrown out from the object,
// pulled by gravity, shrinking and fading. Plays when enabled (when `playOnEnable`) or on Play().
class ParticleBurst : public engine::Renderer {
  public:
    enum class Kind { THUNDER, BLINK, POWER_UP, POWER_DOWN, EXPLOSION, LANDING, HIT, SPARKLE };

    std::shared_ptr<engine::Sprite> sprite;
    int count = 12;
    float lifetime = 0.6f;
    float speedMin = 1, speedMax = 2.5f;
    float angleFrom = 0, angleTo = 360;  // degrees, 0 = right, 90 = up
    float gravity = 0;
    float sizeStart = 0.2f, sizeEnd = 0.05f;
    float spawnRadius = 0;
    engine::Color colorStart = engine::Color::White(), colorEnd = engine::Color(1, 1, 1, 0);
    bool spin = true;  // off: every particle keeps `facing` (degrees), for arrows and bolts
    float facing = 0;
    bool playOnEnable = true;
    bool useUnscaledTime = false;

    ParticleBurst();
    ParticleBurst(const ParticleBurst& other);
    ~ParticleBurst() override;

    // Configures this burst as one of the game's effects.
    void Configure(Kind kind);
    // Adds the parts that make the effect read at a glance (a flash, a ring, arrows) on child objects;
    // they play with this burst.
    void AddParts(Kind kind, int order);
    void Play();
    void Stop();
    bool isPlaying() const { return playing; }
    int aliveCount() const;

    void OnEnable() override;
    void Update() override;
    void Draw(const engine::RenderView& view) override;
    // Rasterizes the art of every burst (templates and pooled ones included) at the sizes it draws in
    // this view, so an effect's first play makes no raster.
    static void PrepareAll(const engine::RenderView& view);

  private:
    struct Particle {
        engine::Vec2 pos, vel;
        float age = 0, life = 1, spin = 0, angle = 0;
    };
    std::vector<Particle> particles;
    bool playing = false;
    void Finish();
    void Prepare(const engine::RenderView& view) const;
};
