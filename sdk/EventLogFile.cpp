#include "sdk/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/log/Debug.h"

namespace sdk {

namespace {
struct Opened {
    int fd = -1;
    std::string why;  // empty when open
    long long size = 0;
};

// Never blocks (a FIFO without a reader fails, one with a reader is refused by its type) and never
// follows a link in the file's own place.
Opened Open(const std::string& path) {
    Opened out;
    out.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (out.fd < 0) {
        out.why = errno == ELOOP   ? "it is a symbolic link"
                  : errno == ENXIO ? "it is a FIFO (nothing reads it)"
                                   : std::strerror(errno);
        return out;
    }
    struct stat st {};
    if (::fstat(out.fd, &st) != 0) {
        out.why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        out.why = "it is not a regular file";
    } else {
        out.size = static_cast<long long>(st.st_size);
        return out;
    }
    ::close(out.fd);
    out.fd = -1;
    return out;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool EventLogFile::Append(std::string_view fileName, const nlohmann::ordered_json& line) {
    static std::mutex mutex;
    // The last problem told for each file, so that a refused file is not logged at every event.
    static std::map<std::string, std::string, std::less<>> told;
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::lock_guard lock(mutex);
    const std::string path = engine::DataFolder::File(fileName).string();
    auto fail = [&](const std::string& why) {
        std::string& last = told[std::string(fileName)];
        if (last != why) engine::Debug::LogWarning("[SDK] " + path + " is not appended to: " + why);
        last = why;
        return false;
    };
    Opened file = Open(path);
    if (file.fd >= 0 && file.size + static_cast<long long>(text.size()) > static_cast<long long>(MAX_BYTES)) {
        ::close(file.fd);
        // The older half is kept as "<name>.1"; rename replaces a link there, never its target.
        const std::string older = path + ".1";
        if (std::rename(path.c_str(), older.c_str()) != 0)
            return fail(std::string("it is full and cannot be rolled over (") + std::strerror(errno) + ")");
        engine::Debug::Log("[SDK] " + path + " rolled over to " + older);
        file = Open(path);
    }
    if (file.fd < 0) return fail(file.why);
    const bool ok = WriteAll(file.fd, text);
    const std::string why = ok ? "" : std::string("write failed (") + std::strerror(errno) + ")";
    ::close(file.fd);
    if (!ok) return fail(why);
    told.erase(std::string(fileName));
    return true;
}

}  // namespace sdk
