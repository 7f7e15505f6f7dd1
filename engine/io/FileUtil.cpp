/*
 * Reads and replaces whole files through POSIX calls, and manages the data folder built on them.
 * WriteAtomic fills a temp file beside the target and renames it into place; RemoveStaleTemps
 * recognises leftovers by the same name pattern. DataFolder keeps one process-wide path, and
 * setting it first drains FileWriter and then sweeps those leftovers. Failures come back as return
 * values, with the reason in an error string or in the log.
 */
#include "engine/io/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/io/FileWriter.h"
#include "engine/log/Debug.h"

#ifdef __EMSCRIPTEN__
// The browser keeps files in memory; its page copies them to persistent storage when told.
extern "C" void engine_files_written(void);
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
bool WriteFd(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop moves on by the count returned.
        // EINTR means nothing was written, and the same bytes are tried again.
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

// Makes a rename durable: the new name is stored in the folder, which the fsync of the file does
// not cover. An empty path stands for the current folder, and failure is ignored because the file
// is already in place.
void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool FileUtil::WriteAtomic(const fs::path& path, std::string_view content, std::string* error) {
    auto fail = [&](const std::string& what) {
        const std::string why = what + path.string() + ": " + std::strerror(errno);
        if (error) {
            *error = why;
        } else {
            Debug::LogError("[IO] " + why);
        }
        return false;
    };
    std::error_code ec;
    // The error is dropped here because mkstemp fails in turn when the folder is missing.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::string tmpl = path.string() + ".tmp.XXXXXX";
    // The X's are overwritten in place, so from here on tmpl is the real name of the temp file.
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fail("cannot create a temp file for ");
    bool ok = WriteFd(fd, content) && ::fsync(fd) == 0;
    // The close comes first in the expression so that it runs even after a failed write; the other
    // way round would leak the descriptor.
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        // The unlink may change errno, which fail reads for its message.
        const int cause = errno;
        ::unlink(tmpl.c_str());
        errno = cause;
        return fail("write failed for ");
    }
    SyncFolder(path.parent_path());
#ifdef __EMSCRIPTEN__
    engine_files_written();
#endif
    return true;
}

std::optional<std::string> FileUtil::ReadAll(const fs::path& path, size_t maxBytes, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Non-blocking so that opening a FIFO returns at once; the type is checked on the open file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    std::string text;
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        why = "larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (why.empty()) {
            // A full buffer is enlarged to find the end of the file: a 10-byte file reads 10,
            // grows the buffer to 4106, reads 0 and is cut back to 10.
            if (got == text.size()) text.resize(got + 4096);  // the file grew while read
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) why = std::strerror(errno);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
            // The file may have grown since fstat, so the limit is applied to the bytes read as
            // well.
            if (got > maxBytes) why = "larger than " + std::to_string(maxBytes) + " bytes";
        }
        text.resize(got);
    }
    ::close(fd);
    if (!why.empty()) return fail(why);
    return text;
}

bool FileUtil::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtil::Present(const fs::path& path) {
    std::error_code ec;
    // An error while looking also answers false.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

fs::path FileUtil::KeepAside(const fs::path& path, std::string_view suffix, bool copy) {
    constexpr int kMostCopies = 20;
    fs::path aside = path.string() + std::string(suffix);
    // With the default suffix the names run from .bad through .bad.2 to .bad.20, twenty in all.
    for (int n = 2; Present(aside) && n <= kMostCopies; ++n)
        aside = path.string() + std::string(suffix) + "." + std::to_string(n);
    std::error_code ec;
    // Still taken after the last try, so it fails here; a rename would silently replace the
    // earlier copy.
    if (Present(aside)) {
        ec = std::make_error_code(std::errc::file_exists);
    } else if (copy) {
        fs::copy_file(path, aside, ec);
    } else {
        fs::rename(path, aside, ec);
    }
    if (ec) {
        Debug::LogError("[IO] cannot keep " + path.string() + " aside: " + ec.message());
        return {};
    }
    return aside;
}

namespace {
// "<name>.tmp.XXXXXX", the pattern WriteAtomic hands to mkstemp.
bool IsTempName(const std::string& name) {
    const size_t at = name.rfind(".tmp.");
    // The 11 is ".tmp." plus six characters: "save.json.tmp.aB3xY9" has 20 characters with the
    // match at 9. A name that starts with ".tmp." is not accepted.
    return at != std::string::npos && at > 0 && name.size() - at == 11;
}
}  // namespace

int FileUtil::RemoveStaleTemps(const fs::path& dir) {
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened gives an empty loop and a result of 0.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!IsTempName(entry.path().filename().string())) continue;
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc) || !fs::remove(entry.path(), fileEc)) continue;
        ++removed;
    }
    if (removed > 0)
        Debug::Log("[IO] removed " + std::to_string(removed) + " stale temp file(s) in " + dir.string());
    return removed;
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
    // Waiting here keeps the sweep below from deleting the temp file of a live write. Pending done
    // callbacks also run here, before the folder changes.
    FileWriter::Flush();  // a write under way has a temp file of its own
    DataDir() = dir;
    FileUtil::RemoveStaleTemps(dir);
}

// The first call without a folder has side effects: it creates the default one and sweeps it.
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
