#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/JsonRead.h"

// Reading and writing the two save files with their log lines. A file that cannot be used is moved aside
// as "<name>.bad" (numbered when one exists) so that the fresh record written later never destroys what
// could still be rescued. Every write also goes, by the same atomic path, to "<name>.last": the last good
// generation a damaged record starts from.
class SaveFileIO {
  public:
    static constexpr size_t MAX_BYTES = 4u << 20;

    enum class State {
        MISSING,     // nothing there
        UNREADABLE,  // there but not readable (permissions, I/O error, not a regular file, too large)
        SET_ASIDE,   // read but not JSON, or too deep: moved aside
        READ,        // `doc` holds the document
        LAST_GOOD,   // the file was damaged (kept aside); the record is its last good generation
    };

    static std::filesystem::path LastGoodPath(const std::filesystem::path& path);

    template <class T>
    struct Loaded {
        State state = State::MISSING;
        T record{};            // usable only when READ or LAST_GOOD
        nlohmann::json doc;    // what `record` was read from
        int problems = 0;      // values of a READ record that could not be taken (the file is kept aside)
        bool writable = true;  // false: the file stays as it is in this run
    };
    using Refusal = std::optional<std::string>;

    // The record at `path`, read with `fromJson`; `refuse` may turn a record down whole. A file that is not
    // JSON, not a record, refused or read only in part starts from its last good generation when that one
    // reads whole and well (logged); the damaged file is kept aside either way.
    template <class T>
    static Loaded<T> ReadRecord(const std::filesystem::path& path, std::string_view what,
                                T (*fromJson)(const nlohmann::json&),
                                const std::function<Refusal(const T&)>& refuse = {}) {
        Loaded<T> out;
        out.state = Read(path, out.doc);
        out.writable = out.state != State::UNREADABLE;
        if (out.state != State::READ && out.state != State::SET_ASIDE) return out;
        Refusal refused;
        if (out.state == State::READ) {
            JsonRead::Tally tally;
            if (!out.doc.is_object()) {
                refused = "the content is not a " + std::string(what);
            } else {
                out.record = fromJson(out.doc);
                out.problems = tally.Count();
                if (refuse) refused = refuse(out.record);
            }
            if (!refused && out.problems == 0) return out;
        }
        nlohmann::json lastDoc;
        std::string lastText;
        if (ReadLastGood(path, lastDoc, lastText)) {
            JsonRead::Tally tally;
            T last = fromJson(lastDoc);
            if (tally.Count() == 0 && !(refuse && refuse(last))) {
                if (out.state == State::READ) {
                    const std::string why =
                        refused ? *refused : std::to_string(out.problems) + " value(s) could not be read";
                    if (!SetAside(path, why)) out.writable = false;
                }
                StartFromLastGood(path, std::move(lastText), out.writable);
                out.state = State::LAST_GOOD;
                out.record = std::move(last);
                out.doc = std::move(lastDoc);
                out.problems = 0;
                return out;
            }
        }
        if (refused) {
            Reject(path, *refused);
            out = Loaded<T>{State::SET_ASIDE, T{}, {}, 0, true};
        } else if (out.state == State::READ && !KeepCopy(path, out.problems)) {
            out.writable = false;
        }
        return out;
    }
    static State Read(const std::filesystem::path& path, nlohmann::json& doc);
    // The parsed document, or nothing (logged) when the file is missing, unreadable or not JSON.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& path);
    // Atomic write, off the frame once the writer runs in the background (engine::FileWriter); `what` names
    // the record in the log lines ("" or "LevelSave"). False when it failed at once; a failure found
    // later is logged and calls `failed` on this thread.
    using Failed = std::function<void()>;
    static bool Write(const std::filesystem::path& path, const std::string& text, std::string_view what,
                      Failed failed = {});
    // For a file that parsed but does not hold a record at all: moved aside.
    static void Reject(const std::filesystem::path& path, std::string_view error);
    // For a record read only in part: a copy is kept aside before the repaired record replaces it.
    static bool KeepCopy(const std::filesystem::path& path, int problems);

  private:
    // The last good generation as a JSON object, or false (quietly: it is only a fallback).
    static bool ReadLastGood(const std::filesystem::path& path, nlohmann::json& doc, std::string& text);
    // Logs the start from the last good generation and, when `restore`, writes it back in the record's place
    // at once, so that a kill before the next save does not leave no record at all.
    static void StartFromLastGood(const std::filesystem::path& path, std::string text, bool restore);
    // Moves the damaged file aside (logged); false when it could not be.
    static bool SetAside(const std::filesystem::path& path, std::string_view error);
};
