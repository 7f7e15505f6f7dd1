#pragma once

// Registers the guide overlays' templates and the template of their manager with the resources, and
// the play hooks that show them.
class TutorialTemplates {
  public:
    static void Register();
};
