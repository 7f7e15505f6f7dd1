#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A registry slot plus a generation: a reused slot gets a new generation, so an old id never resolves
// to a new object. Index 0 is the null id.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr uint64_t Key() const { return (static_cast<uint64_t>(generation) << 32) | index; }
};

struct ObjectIdHash {
    size_t operator()(ObjectId id) const { return std::hash<uint64_t>()(id.Key()); }
};

// Anything that can be destroyed. Destruction is deferred to the end of the frame: Destroy marks the
// object at once and the lifecycle's flush removes it last in the frame.
class Object {
  public:
    Object();
    Object(const Object& other);  // a copy is a new object with a new id
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId GetInstanceID() const { return instanceId; }
    bool IsPendingDestroy() const { return pendingDestroy; }

    static void Destroy(Object* obj);
    // Whether an id still names a live (not yet flushed) object.
    static bool IsAlive(ObjectId id);
    static Object* Resolve(ObjectId id);
    // Objects registered now (alive or pending destruction).
    static int liveCount();

    std::string name;

  protected:
    friend class GameObject;
    // Marks this object (and what it owns) as going; the lifecycle queues it for the flush.
    virtual void MarkPendingDestroy();
    bool pendingDestroy = false;

  private:
    ObjectId instanceId;
};

}  // namespace engine
