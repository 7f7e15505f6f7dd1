#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/object/GameObject.h"

class CharBase;

// Builds a character template (an inactive object tree) from a catalogue entry of assets/Chars.
class CharTemplateBuilder {
  public:
    // Adds the entry's class to a template object; the hero's class registers itself from its own module.
    using ClassFactory = std::function<CharBase*(engine::GameObject&)>;

    static void RegisterClass(const std::string& className, ClassFactory factory);
    // nullptr (logged) when the entry is unusable.
    static std::unique_ptr<engine::GameObject> Build(const nlohmann::json& entry, std::string_view context);
};
