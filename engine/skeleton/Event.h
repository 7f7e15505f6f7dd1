#pragma once
#include <string>

namespace engine {

// A named event as declared by the skeleton data.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A key of an animation's event timeline.
class Event {
  public:
    float time = 0;
    const EventData* data = nullptr;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& name() const;
};

}  // namespace engine
