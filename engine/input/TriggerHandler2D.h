#pragma once

namespace engine {

class Collider2D;

// Components on either object of a trigger contact get these, once when the contact starts and once
// when it ends (separation, or either collider disabled or destroyed; `other` is null once the other
// collider is gone).
class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
