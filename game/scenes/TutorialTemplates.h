#pragma once

// Registers the guide overlays' templates and the template of their manager with the resources, and
// the play hooks that show them.
class PointHand;
namespace engine {
class RectTransform;
}

class TutorialTemplates {
  public:
    static void Register();
    // The guides' pointing hand, hidden, under `parent` (a rect over the whole screen).
    static PointHand* PointingHand(engine::RectTransform* parent);
};
