#pragma once
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The loading screen's bar: fills with the loading manager's progress.
class LoadingBar : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> fill;
    engine::Handle<engine::Text> label;

    void Update() override;

  private:
    int shownPercent = -1;
};
