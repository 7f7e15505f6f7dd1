#include "sdk/EventLogFile.h"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"

namespace sdk {

void EventLogFile::Append(std::string_view fileName, const nlohmann::ordered_json& line) {
    static std::mutex mutex;
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex);
    auto path = engine::DataFolder::File(fileName);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) {
        engine::Debug::LogWarning("[SDK] cannot append to " + path.string());
        return;
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

}  // namespace sdk
