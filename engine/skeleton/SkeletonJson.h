#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class SkeletonData;

// Reads our skeleton JSON. Throws std::runtime_error with a readable reason; SkeletonData::FromJson
// turns that into a log line.
class SkeletonJson {
  public:
    static std::shared_ptr<SkeletonData> Read(const nlohmann::json& j, const std::string& name);
};

}  // namespace engine
