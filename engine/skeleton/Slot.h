#pragma once
#include "engine/core/Math.h"

namespace engine {

class Attachment;
struct SlotData;

// A slot's current colour and attachment.
class Slot {
  public:
    Slot(const SlotData* slotData, int boneIndex) : data(slotData), bone(boneIndex) {}

    const SlotData* data;
    int bone;
    Color color = Color::White();
    const Attachment* attachment = nullptr;
};

}  // namespace engine
