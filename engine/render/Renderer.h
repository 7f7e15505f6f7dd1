#pragma once
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/render/RenderView.h"

namespace engine {

// Base of everything a camera draws (sprites, world text, skeletons), ordered by sorting layer, then
// sorting order, then depth (farther z first). Renderers list themselves while they exist; the
// camera pass draws those active and enabled.
class Renderer : public Component {
  public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    int sortingOrder = 0;
    const std::string& sortingLayerName() const { return layerName; }
    void SetSortingLayerName(const std::string& name);
    int sortingLayerValue() const { return layerValue; }

    // Draws into Graphics::batch() with the view's mapping.
    virtual void Draw(const RenderView& view) = 0;
    // Preparing a scene while this renderer is hidden (an object shown later): what it will draw when
    // shown. Nothing by default.
    virtual void PrepareHidden(const RenderView&) {}

    // The renderers that are enabled on active objects: what cameras draw. Templates and hidden
    // objects cost nothing per frame.
    static const std::vector<Renderer*>& Active();
    // The same renderers in drawing order. The list stays sorted from one call to the next, so when
    // little moved it is put in order again in one pass.
    static const std::vector<Renderer*>& Sorted();

  protected:
    void OnEnabledInternal() override;
    void OnDisabledInternal() override;

  private:
    void Enlist();
    void Delist();
    std::string layerName = "Default";
    int layerValue;
    int slot = -1;
    float sortDepth = 0;  // the world z, taken once per sort
};

}  // namespace engine
