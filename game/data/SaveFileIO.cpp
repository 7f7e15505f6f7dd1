#include "game/data/SaveFileIO.h"

#include <cerrno>
#include <cstring>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"

std::optional<nlohmann::json> SaveFileIO::Read(const std::filesystem::path& path) {
    if (!engine::FileUtil::Exists(path)) {
        engine::Debug::Log("[DATA] Read file no found.\n <path>: " + path.string());
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::FileUtil::ReadAll(path);
    if (!text) {
        engine::Debug::LogWarning("[DATA] Read file no found.\n <path>: " + path.string() +
                                  "\n <error>: the file could not be read");
        return std::nullopt;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        Reject(path, "the content is not valid JSON (" + std::to_string(text->size()) + " bytes)");
        return std::nullopt;
    }
    return doc;
}

void SaveFileIO::Reject(const std::filesystem::path& path, std::string_view error) {
    engine::Debug::LogWarning("[DATA] Read file no found.\n <path>: " + path.string() +
                              "\n <error>: " + std::string(error));
    if (engine::FileUtil::KeepAside(path, ".bad")) {
        engine::Debug::LogWarning("[DATA] The unreadable file was kept as " + path.string() + ".bad");
    }
}

bool SaveFileIO::Write(const std::filesystem::path& path, const std::string& text, std::string_view what) {
    const std::string name = what.empty() ? "" : " " + std::string(what);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!engine::FileUtil::WriteAtomic(path, text)) {
        engine::Debug::LogError("[DATA] Write file" + name + " failed.\n <path>: " + path.string() +
                                "\n <error>: " + std::strerror(errno));
        return false;
    }
    engine::Debug::Log("[DATA] Write file" + name + " completed.\n <path>: " + path.string() +
                       "\n <content>: " + text);
    return true;
}
