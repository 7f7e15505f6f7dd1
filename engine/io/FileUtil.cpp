#include "engine/io/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
bool WriteFd(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool FileUtil::WriteAtomic(const fs::path& path, std::string_view content) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::string tmpl = path.string() + ".tmp.XXXXXX";
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        Debug::LogError("[IO] cannot create a temp file for " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteFd(fd, content) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        Debug::LogError("[IO] write failed for " + path.string() + ": " + std::strerror(errno));
        ::unlink(tmpl.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<std::string> FileUtil::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileUtil::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtil::KeepAside(const fs::path& path, std::string_view suffix) {
    std::error_code ec;
    fs::path aside = path;
    aside += std::string(suffix);
    fs::rename(path, aside, ec);
    if (ec) {
        Debug::LogError("[IO] cannot keep " + path.string() + " aside: " + ec.message());
        return false;
    }
    return true;
}

namespace {
fs::path& DataDir() {
    static fs::path dir;
    return dir;
}
}  // namespace

void DataFolder::Set(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    DataDir() = dir;
}

const fs::path& DataFolder::Get() {
    if (DataDir().empty()) {
        // The application names its folder; without one, keep files next to where it runs.
        Debug::LogWarning("[DataFolder] no data folder was set; using ./data");
        Set(fs::current_path() / "data");
    }
    return DataDir();
}

fs::path DataFolder::File(std::string_view name) { return Get() / fs::path(std::string(name)); }

}  // namespace engine
