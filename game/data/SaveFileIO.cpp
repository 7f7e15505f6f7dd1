/*
 * Loads a save document through flush, presence check, size-capped read and parse, and reports the
 * outcome as a State that ReadRecord in the header branches on. Damage leads to one of two paths:
 * the file is moved or copied aside, or the record restarts from its ".last" twin. Each Write
 * queues the record and then that twin, which is what a later recovery reads. Reading and setting
 * aside both flush the writer first, so they act on the finished file and not on one with a write
 * still pending.
 */
#include "game/data/SaveFileIO.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonText.h"
#include "engine/log/Debug.h"

namespace {
void LogReadError(const std::filesystem::path& path, std::string_view error) {
    engine::Debug::LogWarning("[DATA] Read file no found.\n <path>: " + path.string() +
                              "\n <error>: " + std::string(error));
}
}  // namespace

SaveFileIO::State SaveFileIO::Read(const std::filesystem::path& path, nlohmann::json& doc) {
    engine::FileWriter::Flush();  // what was asked to be written is what is read
    if (!engine::FileUtil::Present(path)) {
        engine::Debug::Log("[DATA] Read file no found.\n <path>: " + path.string());
        return State::MISSING;
    }
    std::string error;
    // MAX_BYTES is 4u << 20, or 4,194,304 bytes. A failed read leaves the file where it is, and
    // ReadRecord then marks the record not writable.
    const std::optional<std::string> text = engine::FileUtil::ReadAll(path, MAX_BYTES, &error);
    if (!text) {
        LogReadError(path, "the file could not be read (" + error + ")");
        return State::UNREADABLE;
    }
    doc = engine::JsonText::Parse(*text, &error);
    // A parse failure arrives as a discarded value, not an exception, so it must be tested before
    // doc is used.
    if (doc.is_discarded()) {
        Reject(path, "the content is " + error);
        return State::SET_ASIDE;
    }
    return State::READ;
}

// Folds every state except READ into nullopt, for callers that need no reason. A file that is not
// JSON is still set aside on the way.
std::optional<nlohmann::json> SaveFileIO::Read(const std::filesystem::path& path) {
    nlohmann::json doc;
    if (Read(path, doc) != State::READ) return std::nullopt;
    return doc;
}

void SaveFileIO::Reject(const std::filesystem::path& path, std::string_view error) { SetAside(path, error); }

bool SaveFileIO::SetAside(const std::filesystem::path& path, std::string_view error) {
    engine::FileWriter::Flush();
    LogReadError(path, error);
    const auto aside = engine::FileUtil::KeepAside(path, ".bad");
    // ReadRecord takes false as a sign that the damaged file still sits at path, and so neither
    // restores over it nor leaves the record writable.
    if (aside.empty()) return false;
    engine::Debug::LogWarning("[DATA] The unreadable file was kept as " + aside.string());
    return true;
}

std::filesystem::path SaveFileIO::LastGoodPath(const std::filesystem::path& path) {
    // Appended after the whole name, so "a.json" gives "a.json.last".
    return path.string() + ".last";
}

bool SaveFileIO::ReadLastGood(const std::filesystem::path& path, nlohmann::json& doc, std::string& text) {
    const auto last = LastGoodPath(path);
    if (!engine::FileUtil::Present(last)) return false;
    std::string error;
    std::optional<std::string> read = engine::FileUtil::ReadAll(last, MAX_BYTES, &error);
    if (read) doc = engine::JsonText::Parse(*read, &error);
    if (read && doc.is_object()) {
        // The raw text goes back along with doc so that a restore writes the same bytes, not a
        // reserialised form.
        text = std::move(*read);
        return true;
    }
    engine::Debug::LogWarning("[DATA] The last good copy " + last.string() + " cannot be used either (" +
                              (read ? (doc.is_discarded() ? error : "not a record") : error) + ")");
    return false;
}

void SaveFileIO::StartFromLastGood(const std::filesystem::path& path, std::string text, bool restore) {
    engine::Debug::LogWarning("[DATA] " + path.string() +
                              " could not be read; starting from its last good copy " +
                              LastGoodPath(path).string());
    if (!restore) return;
    // Only path is written, since the twin already holds this text.
    engine::FileWriter::Write(path, std::move(text), [path](bool ok, const std::string& error) {
        if (!ok)
            engine::Debug::LogError("[DATA] Write file failed.\n <path>: " + path.string() +
                                    "\n <error>: " + error);
    });
}

bool SaveFileIO::KeepCopy(const std::filesystem::path& path, int problems) {
    engine::FileWriter::Flush();
    const auto aside = engine::FileUtil::KeepAside(path, ".bad", true);
    if (aside.empty()) return false;
    engine::Debug::LogWarning("[DATA] " + std::to_string(problems) + " value(s) of " + path.string() +
                              " could not be read; the file as it was is kept as " + aside.string());
    return true;
}

bool SaveFileIO::Write(const std::filesystem::path& path, const std::string& text, std::string_view what,
                       Failed failed) {
    // The leading space belongs to the name: "LevelSave" logs "Write file LevelSave failed", and
    // an empty one leaves no double space.
    const std::string name = what.empty() ? "" : " " + std::string(what);
    // Told at once when the write is made inline; a background one is counted as written until it fails.
    auto written = std::make_shared<bool>(true);
    engine::FileWriter::Write(
        path, text, [written, name, path, text, failed](bool ok, const std::string& error) {
            *written = ok;
            if (!ok) {
                engine::Debug::LogError("[DATA] Write file" + name + " failed.\n <path>: " + path.string() +
                                        "\n <error>: " + error);
                // With an inline write this runs before Write returns.
                if (failed) failed();
                return;
            }
            engine::Debug::Log("[DATA] Write file" + name + " completed.\n <path>: " + path.string() +
                               "\n <content>: " + text);
        });
    // The twin is written after the record, so a kill between the two leaves both readable.
    const auto last = LastGoodPath(path);
    // A failure here only logs a warning: it changes neither the result nor calls failed, because
    // the record itself does not depend on the twin.
    engine::FileWriter::Write(last, text, [last](bool ok, const std::string& error) {
        if (!ok)
            engine::Debug::LogWarning("[DATA] The last good copy " + last.string() +
                                      " was not written: " + error);
    });
    return *written;
}
