#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Tolerant field readers for save files and catalogues: a missing key keeps the default silently,
// a value of the wrong type or out of range is logged under the record's context and keeps the default.
class JsonRead {
  public:
    using json = nlohmann::json;
    using ordered_json = nlohmann::ordered_json;

    static void Int(const json& obj, std::string_view key, int& out, std::string_view context);
    static void Float(const json& obj, std::string_view key, float& out, std::string_view context);
    static void Bool(const json& obj, std::string_view key, bool& out, std::string_view context);
    static void String(const json& obj, std::string_view key, std::string& out, std::string_view context);

    // Integer that must pass `valid`, e.g. a known enumeration value.
    template <typename E>
    static void Enum(const json& obj, std::string_view key, E& out, std::optional<E> (*fromInt)(int),
                     std::string_view context) {
        const json* v = Field(obj, key, context);
        if (!v) return;
        if (!v->is_number_integer()) return WrongType(key, "an integer", *v, context);
        const auto parsed = InRange(*v) ? fromInt(static_cast<int>(v->get<long long>())) : std::nullopt;
        if (!parsed) return Unknown(key, *v, context);
        out = *parsed;
    }

    // Catalogue form: the enumeration's name ("ENEMY0_0") or its integer value.
    template <typename E>
    static void Enum(const json& obj, std::string_view key, E& out, std::optional<E> (*fromInt)(int),
                     std::optional<E> (*fromName)(std::string_view), std::string_view context) {
        const json* v = Field(obj, key, context);
        if (!v || !v->is_string()) return Enum(obj, key, out, fromInt, context);
        const auto parsed = fromName(v->get_ref<const std::string&>());
        if (!parsed) return Unknown(key, *v, context);
        out = *parsed;
    }

    // A list: each element goes through `readOne`; elements it rejects (returns false) are dropped.
    template <typename T>
    static void List(const json& obj, std::string_view key, std::vector<T>& out, std::string_view context,
                     const std::function<bool(const json&, T&)>& readOne) {
        const json* v = Field(obj, key, context);
        if (!v) return;
        if (!v->is_array()) return WrongType(key, "an array", *v, context);
        std::vector<T> items;
        items.reserve(v->size());
        for (const json& element : *v) {
            T item{};
            if (readOne(element, item)) items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    // The member `key` when present; nullptr (and a log line when obj is not an object) otherwise.
    static const json* Field(const json& obj, std::string_view key, std::string_view context);
    static const json* Object(const json& obj, std::string_view key, std::string_view context);
    static void WrongType(std::string_view key, std::string_view expected, const json& value,
                          std::string_view context);
    static void Unknown(std::string_view key, const json& value, std::string_view context);
    static bool InRange(const json& v);
    static bool IsObject(const json& v, std::string_view context);
    // Logs a value that could not be taken; every such line counts for the open Tally.
    static void Problem(const std::string& line);

    // Counts the problems logged while it lives (innermost one), so a reader knows whether a file was
    // read whole and well.
    class Tally {
      public:
        Tally();
        ~Tally();
        Tally(const Tally&) = delete;
        Tally& operator=(const Tally&) = delete;
        int Count() const { return count; }

      private:
        friend class JsonRead;
        Tally* outer;
        int count = 0;
    };
};
