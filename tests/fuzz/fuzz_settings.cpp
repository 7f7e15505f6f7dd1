// The settings file as the game reads it at start: any bytes in "settings.json" give a store (defaults
// for what cannot be read) that answers every lookup and saves without harm.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/log/Debug.h"

namespace {
// The run's scratch folder, removed when the process ends.
struct ScratchFolder {
    std::filesystem::path dir;
    ScratchFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz-settings-XXXXXX").string();
        if (const char* made = ::mkdtemp(tmpl.data())) dir = made;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

const std::filesystem::path& Folder() {
    static const ScratchFolder scratch;
    static const std::filesystem::path fallback = ".";
    return scratch.dir.empty() ? fallback : scratch.dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool muted = (engine::Debug::SetEcho(false), true);
    (void)muted;
    engine::DataFolder::Set(Folder());
    const auto path = engine::DataFolder::File(engine::PlayerPrefs::FILE_NAME);
    std::filesystem::remove_all(path.string() + ".bad");
    engine::FileUtil::WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size));
    engine::PlayerPrefs::Reload();
    const int starts = engine::PlayerPrefs::GetInt("timestartgame", 0);
    (void)engine::PlayerPrefs::GetFloat("volume", 1.0f);
    (void)engine::PlayerPrefs::GetString("SETTING", "");
    engine::PlayerPrefs::SetInt("timestartgame", starts < 1000 ? starts + 1 : 0);
    engine::PlayerPrefs::Save();
    return 0;
}
