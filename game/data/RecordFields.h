#pragma once
#include <concepts>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/data/JsonRead.h"

template <class T>
class RecordFields;

// A saved record names its fields once, in file order, with `static const RecordFields<T>& Fields()`.
template <class V>
concept SavedRecord = requires {
    V::Fields();
};

// The one list of a saved record's fields: it writes the JSON object (keys in list order) and reads it
// back. Reading is tolerant field by field: a missing key keeps the value already in the record, a
// wrong-typed or refused value is logged (JsonRead counts it) and keeps it too.
template <class T>
class RecordFields {
  public:
    using json = nlohmann::json;
    using ordered_json = nlohmann::ordered_json;

    template <class V>
    using Check = std::function<bool(const V&)>;

    // A plain field (number, flag, text, nested record, list of those). `check` refuses a value.
    template <class V>
    RecordFields& Add(const char* key, V T::*member, std::type_identity_t<Check<V>> check = nullptr) {
        return Push(key, member, [key, member, check](const json& v, T& r, const std::string& ctx) {
            return ReadChecked(v, key, r.*member, check, ctx);
        });
    }

    // A list whose elements are each checked: a refused element is dropped, the rest kept.
    template <class V>
    RecordFields& List(const char* key, std::vector<V> T::*member, std::type_identity_t<Check<V>> check) {
        return Push(key, member, [key, member, check](const json& v, T& r, const std::string& ctx) {
            return ReadList(v, key, r.*member, check, ctx);
        });
    }

    // A list whose elements stand for places (a level's rooms): an element that cannot be read keeps its
    // place as a new V, logged, so the ones after it stay where they were.
    template <class V>
    RecordFields& Places(const char* key, std::vector<V> T::*member) {
        return Push(key, member, [key, member](const json& v, T& r, const std::string& ctx) {
            return ReadList(v, key, r.*member, Check<V>(), ctx, true);
        });
    }

    // A flag written only when it is true, so files from before it existed read and write as they did.
    RecordFields& Flag(const char* key, bool T::*member) {
        Add(key, member);
        fields.back().written = [member](const T& r) { return r.*member; };
        return *this;
    }

    // An enumeration stored as its integer; `fromInt` refuses unknown values.
    template <class E>
    requires std::is_enum_v<E> RecordFields& Enum(const char* key, E T::*member,
                                                  std::optional<E> (*fromInt)(int),
                                                  std::type_identity_t<Check<E>> check = nullptr) {
        fields.push_back({key, [member](const T& r) { return ordered_json(static_cast<int>(r.*member)); },
                          [key, member, fromInt, check](const json& v, T& r, const std::string& ctx) {
                              auto it = v.find(key);
                              if (it == v.end()) return true;
                              if (!JsonRead::InRange(*it)) {
                                  JsonRead::WrongType(key, "an integer", *it, ctx);
                                  return false;
                              }
                              const std::optional<E> read = fromInt(static_cast<int>(it->get<long long>()));
                              if (!read || (check && !check(*read))) return Refuse(key, *it, ctx);
                              r.*member = *read;
                              return true;
                          },
                          false, nullptr});
        return *this;
    }

    // The last field added must be present and good, or the whole record is refused (a list drops it).
    RecordFields& Required() {
        fields.back().required = true;
        return *this;
    }

    ordered_json Write(const T& record) const {
        ordered_json j = ordered_json::object();
        for (const Field& f : fields)
            if (!f.written || f.written(record)) j[f.key] = f.write(record);
        return j;
    }

    // False when the value is not an object or a required field is missing or bad; `record` keeps what
    // it had for every field that is not read well.
    bool Read(const json& value, T& record, std::string_view context) const {
        if (!JsonRead::IsObject(value, context)) return false;
        const std::string ctx(context);
        for (const Field& f : fields) {
            const bool present = value.contains(f.key);
            if ((!f.read(value, record, ctx) || !present) && f.required) return MissingRequired(f.key, ctx);
        }
        return true;
    }

    // Reads a record of its own into `out`, which changes only when the record is usable.
    static bool ReadNew(const json& value, T& out, std::string_view context) {
        T read;
        if (!T::Fields().Read(value, read, context)) return false;
        out = std::move(read);
        return true;
    }

  private:
    template <class V, class Reader>
    RecordFields& Push(const char* key, V T::*member, Reader read) {
        fields.push_back(
            {key, [member](const T& r) { return ToJson(r.*member); }, std::move(read), false, nullptr});
        return *this;
    }

    struct Field {
        std::string key;
        std::function<ordered_json(const T&)> write;
        // False when the value was present but not taken.
        std::function<bool(const json&, T&, const std::string&)> read;
        bool required;
        // Whether the field is written at all (nullptr: always).
        std::function<bool(const T&)> written;
    };

    template <class V>
    static ordered_json ToJson(const V& value) {
        if constexpr (SavedRecord<V>) {
            return V::Fields().Write(value);
        } else if constexpr (std::is_enum_v<V>) {
            return static_cast<int>(value);
        } else if constexpr (requires { value.begin(); } && !std::is_same_v<V, std::string>) {
            ordered_json array = ordered_json::array();
            for (const auto& item : value) array.push_back(ToJson(item));
            return array;
        } else {
            return value;
        }
    }

    // Reads one value of type V from `v`; false (with `expected` set) when the JSON type does not fit.
    template <class V>
    static bool FromJson(const json& v, V& out, const std::string& ctx, std::string_view& expected) {
        if constexpr (SavedRecord<V>) {
            expected = "an object";
            V read = out;
            if (!v.is_object() || !V::Fields().Read(v, read, ctx)) return false;
            out = std::move(read);
        } else if constexpr (std::is_same_v<V, bool>) {
            expected = "true or false";
            if (!v.is_boolean()) return false;
            out = v.get<bool>();
        } else if constexpr (std::is_same_v<V, int>) {
            expected = "a 32-bit integer";
            if (!JsonRead::InRange(v)) return false;
            out = static_cast<int>(v.get<long long>());
        } else if constexpr (std::is_floating_point_v<V>) {
            expected = "a number";
            if (!v.is_number()) return false;
            out = v.get<V>();
        } else if constexpr (std::is_same_v<V, std::string>) {
            expected = "a text";
            if (!v.is_string()) return false;
            out = v.get<std::string>();
        } else {
            static_assert(SavedRecord<V>, "no JSON form for this field type");
        }
        return true;
    }

    template <class V>
    static bool ReadChecked(const json& obj, const char* key, V& out, const Check<V>& check,
                            const std::string& ctx) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if constexpr (requires { out.begin(); } && !std::is_same_v<V, std::string>) {
            return ReadList(obj, key, out, Check<typename V::value_type>(), ctx);
        } else {
            V read = out;
            std::string_view expected;
            const std::string inner = SavedRecord<V> ? ctx + "." + key : ctx;
            if (!FromJson(*it, read, inner, expected)) {
                if (!SavedRecord<V> || !it->is_object()) JsonRead::WrongType(key, expected, *it, ctx);
                return false;
            }
            if (check && !check(read)) return Refuse(key, *it, ctx);
            out = std::move(read);
            return true;
        }
    }

    template <class V>
    // With keepPlaces an element that cannot be read is kept as a new V instead of dropped.
    static bool ReadList(const json& obj, const char* key, std::vector<V>& out, const Check<V>& check,
                         const std::string& ctx, bool keepPlaces = false) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_array()) {
            JsonRead::WrongType(key, "an array", *it, ctx);
            return false;
        }
        const std::string inner = ctx + "." + key;
        std::vector<V> items;
        items.reserve(it->size());
        for (const json& element : *it) {
            V item{};
            std::string_view expected;
            bool good = FromJson(element, item, inner, expected);
            if (!good && (!SavedRecord<V> || !element.is_object()))
                JsonRead::WrongType(key, expected, element, ctx);
            if (good && check && !check(item)) good = Refuse(key, element, ctx);
            if (good || keepPlaces) items.push_back(good ? std::move(item) : V{});
        }
        out = std::move(items);
        return true;
    }

    static bool Refuse(std::string_view key, const json& value, const std::string& ctx) {
        JsonRead::Unknown(key, value, ctx);
        return false;
    }

    static bool MissingRequired(std::string_view key, const std::string& ctx) {
        JsonRead::Problem("[DATA] " + ctx + ": entry without a known " + std::string(key) + " dropped");
        return false;
    }

    std::vector<Field> fields;
};
