/*
 * Declares a tween that holds other tweens and callbacks as timed items, plus a handle for
 * building one by chained calls. Because Sequence derives from Tween, its delay, loops, pause and
 * kill logic come from the base class, while its ApplyTime override receives the loop time in
 * seconds instead of passing an eased fraction on.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {

// A timeline of tweens and callbacks. Tweens added to it leave the manager and are driven by it.
class Sequence : public Tween {
  public:
    void Append(TweenHandle h);
    void Join(TweenHandle h);
    void Insert(float at, TweenHandle h);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(float at, std::function<void()> fn);

  protected:
    void ApplyTime(float loopTime, bool backwards) override;

  private:
    struct Item {
        float at = 0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void Place(float at, TweenHandle h);
    std::vector<Item> items;
    float lastAppendAt = 0;
    int appliedLoop = 0;
};

class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(TweenHandle h) : TweenHandle(h) {}
    SequenceHandle& Append(TweenHandle h);
    SequenceHandle& Join(TweenHandle h);
    SequenceHandle& Insert(float at, TweenHandle h);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float at, std::function<void()> fn);

  private:
    // The cast is unchecked, so the handle must refer to a Sequence. A dead handle gives null here
    // too.
    Sequence* Seq() const { return static_cast<Sequence*>(Get()); }
};

namespace Tweens {
SequenceHandle NewSequence();
}

}  // namespace engine
