/*
 * Opens a lifecycle batch on construction and closes it when the scope ends, also on early return
 * or exception.
 */
#pragma once
#include "engine/object/Lifecycle.h"

namespace engine {

// RAII form of Lifecycle::BeginBatch/EndBatch.
class ActivationBatch {
  public:
    ActivationBatch() { Lifecycle::BeginBatch(); }
    ~ActivationBatch() { Lifecycle::EndBatch(); }
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
