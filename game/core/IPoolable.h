#pragma once

// Components on pooled objects hear when their object is handed out and taken back.
class IPoolable {
  public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned() = 0;
    virtual void OnRecycled() = 0;
};
