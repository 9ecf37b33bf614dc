// The save-file codec: writes a record, a list or a dictionary as compact JSON with the keys
// in field order, and reads it back. Both sides are driven by each record's field list, so a
// new field is one line in its record and nothing here.
//
// Reading is all or nothing: a value of the wrong type anywhere makes the whole text
// unreadable, and the caller gets the reason instead of a half-filled record.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/records/RecordBase.h"
#include "engine/Json.h"

namespace rec {

template <class T>
concept Record = requires(T& t) { T::VisitFields(t, [](const char*, auto&) {}); };

// What FromJson gives: a value, or why the text could not be read as one. A success always
// holds a value (never a null handle); value() of a failure is a null handle.
template <class T>
class JsonRead {
public:
    static JsonRead Success(T v) {
        JsonRead r;
        r.ok_ = true;
        r.value_ = std::move(v);
        return r;
    }
    static JsonRead Failure(std::string why) {
        JsonRead r;
        r.error_ = std::move(why);
        return r;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const { return value_; }
    T& value() { return value_; }
    const std::string& error() const { return error_; }
    // Where a slot file's count lay beyond its bound and was held to it ("[0].GuaiWuObj.GLevel").
    const std::vector<std::string>& clamped() const { return clamped_; }
    void SetClamped(std::vector<std::string> paths) { clamped_ = std::move(paths); }

private:
    bool ok_ = false;
    std::vector<std::string> clamped_;
    T value_{};
    std::string error_;
};

namespace detail {

using eng::json::Kind;
using eng::json::Value;

// Where the reader is ("GuaiWuObj.GSkillList_ZhuDong[2].SCD"), the first failure, and whether
// the text is a slot file, whose numbers and lists are kept to their bounds.
class ReadState {
public:
    explicit ReadState(bool bounded = false) : bounded_(bounded) {}
    bool bounded() const { return bounded_; }
    std::size_t Enter(std::string_view key) {
        const std::size_t mark = path_.size();
        if (!path_.empty()) path_ += '.';
        path_ += key;
        return mark;
    }
    std::size_t EnterIndex(std::size_t i) {
        const std::size_t mark = path_.size();
        path_ += '[';
        path_ += std::to_string(i);
        path_ += ']';
        return mark;
    }
    void Leave(std::size_t mark) { path_.resize(mark); }
    bool Fail(std::string_view what) {
        error_ = (path_.empty() ? std::string("top level") : path_) + ": " + std::string(what);
        return false;
    }
    const std::string& error() const { return error_; }
    // The first few places a count was held to its bound; a damaged list may hold thousands.
    void NoteClamped() {
        if (clamped_.size() < 8) clamped_.push_back(path_);
    }
    std::vector<std::string>& clamped() { return clamped_; }

private:
    bool bounded_;
    std::vector<std::string> clamped_;
    std::string path_;
    std::string error_;
};

// A whole number of a slot file within +-kSavedIntMax, or the file refused.
inline bool KeepSavedInt(int v, ReadState& st) {
    return !st.bounded() || (v >= -kSavedIntMax && v <= kSavedIntMax) ||
           st.Fail("a number beyond +-" + std::to_string(kSavedIntMax) + " is damage, no play makes it");
}

// A number of a slot file is finite and within +-kSavedIntMax (the text "NaN" included).
template <class F>
bool KeepSavedFloating(F v, ReadState& st) {
    return !st.bounded() || (v >= -kSavedIntMax && v <= kSavedIntMax) ||
           st.Fail("a number that is not finite or beyond +-" + std::to_string(kSavedIntMax) + " is damage");
}

template <class R>
concept Bounded = requires { R::kBounds; };

template <class R>
const IntBound* BoundOf(std::string_view name) {
    if constexpr (Bounded<R>) {
        for (const IntBound& b : R::kBounds)
            if (name == b.field) return &b;
    }
    return nullptr;
}

// A whole-number field of a slot file: kept to its own bound where its record names one
// (clamped, or the file refused), else within +-kSavedIntMax. A clamped count may stand at the
// int maximum, where the game's held sums leave a count that grew without end.
template <class R>
bool ReadIntField(const Value& j, std::string_view name, int& v, ReadState& st) {
    if (!eng::json::ToInt32(j, v)) return st.Fail("expected a whole number within 32 bits");
    const IntBound* b = BoundOf<R>(name);
    if (!b) return KeepSavedInt(v, st);
    if (v >= b->min && v <= b->max) return true;
    if (b->beyond == Beyond::Refuse) {
        return st.Fail(std::to_string(v) + " is beyond " + std::to_string(b->min) + ".." + std::to_string(b->max) +
                       ", which no play makes");
    }
    v = v < b->min ? b->min : b->max;
    st.NoteClamped();
    return true;
}

template <class T>
struct Codec;  // one specialisation per kind of field; a field of any other type will not compile

void WriteStr(std::string& out, const Str& s);
bool ReadStr(const Value& j, Str& out, ReadState& st);

template <>
struct Codec<int> {
    static void Write(std::string& out, int v) { eng::json::AppendInt(out, v); }
    static bool Read(const Value& j, int& out, ReadState& st) {
        if (!eng::json::ToInt32(j, out)) return st.Fail("expected a whole number within 32 bits");
        return KeepSavedInt(out, st);
    }
};

template <>
struct Codec<bool> {
    static void Write(std::string& out, bool v) { out += v ? "true" : "false"; }
    static bool Read(const Value& j, bool& out, ReadState& st) {
        if (j.kind != Kind::Bool) return st.Fail("expected true or false");
        out = j.boolean;
        return true;
    }
};

template <>
struct Codec<float> {
    static void Write(std::string& out, float v) { eng::json::AppendFloat(out, v); }
    static bool Read(const Value& j, float& out, ReadState& st) {
        if (!eng::json::ToFloat(j, out)) return st.Fail("expected a number that fits a float");
        return KeepSavedFloating(out, st);
    }
};

template <>
struct Codec<double> {
    static void Write(std::string& out, double v) { eng::json::AppendDouble(out, v); }
    static bool Read(const Value& j, double& out, ReadState& st) {
        if (!eng::json::ToDouble(j, out)) return st.Fail("expected a number that fits a double");
        return KeepSavedFloating(out, st);
    }
};

template <>
struct Codec<Str> {
    static void Write(std::string& out, const Str& v) { WriteStr(out, v); }
    static bool Read(const Value& j, Str& out, ReadState& st) { return ReadStr(j, out, st); }
};

template <class E>
struct Codec<std::shared_ptr<std::vector<E>>> {
    static void Write(std::string& out, const std::shared_ptr<std::vector<E>>& list) {
        if (!list) { out += "null"; return; }
        out += '[';
        bool first = true;
        for (const E& e : *list) {
            if (!first) out += ',';
            first = false;
            Codec<E>::Write(out, e);
        }
        out += ']';
    }
    static bool Read(const Value& j, std::shared_ptr<std::vector<E>>& out, ReadState& st) {
        if (j.kind == Kind::Null) { out = nullptr; return true; }
        if (j.kind != Kind::Array) return st.Fail("expected a list or null");
        auto list = NewList<E>();
        list->resize(j.items.size());
        for (std::size_t i = 0; i < j.items.size(); ++i) {
            const std::size_t mark = st.EnterIndex(i);
            if (!Codec<E>::Read(j.items[i], (*list)[i], st)) return false;
            st.Leave(mark);
        }
        out = std::move(list);
        return true;
    }
};

template <class V>
struct Codec<std::shared_ptr<OrderedDict<V>>> {
    static void Write(std::string& out, const std::shared_ptr<OrderedDict<V>>& dict) {
        if (!dict) { out += "null"; return; }
        out += '{';
        bool first = true;
        for (const auto& [key, value] : *dict) {
            if (!first) out += ',';
            first = false;
            eng::json::AppendString(out, key);
            out += ':';
            Codec<V>::Write(out, value);
        }
        out += '}';
    }
    static bool Read(const Value& j, std::shared_ptr<OrderedDict<V>>& out, ReadState& st) {
        if (j.kind == Kind::Null) { out = nullptr; return true; }
        if (j.kind != Kind::Object) return st.Fail("expected a dictionary or null");
        auto dict = NewDict<V>();
        for (std::size_t i = 0; i < j.items.size(); ++i) {
            V value{};
            const std::size_t mark = st.Enter(j.keys[i]);
            if (!Codec<V>::Read(j.items[i], value, st)) return false;
            st.Leave(mark);
            dict->Set(j.keys[i], std::move(value));  // a repeated key keeps its first place
        }
        out = std::move(dict);
        return true;
    }
};

template <Record R>
struct Codec<std::shared_ptr<R>> {
    static void Write(std::string& out, const std::shared_ptr<R>& r) {
        if (!r) { out += "null"; return; }
        out += '{';
        bool first = true;
        R::VisitFields(*r, [&](const char* name, const auto& field) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name;  // field names are plain identifiers: nothing to escape
            out += "\":";
            Codec<std::decay_t<decltype(field)>>::Write(out, field);
        });
        out += '}';
    }
    static bool Read(const Value& j, std::shared_ptr<R>& out, ReadState& st) {
        if (j.kind == Kind::Null) { out = nullptr; return true; }
        if (j.kind != Kind::Object) return st.Fail("expected a record or null");
        auto r = New<R>();
        bool ok = true;
        R::VisitFields(*r, [&](const char* name, auto& field) {
            if (!ok) return;
            const Value* member = j.Find(name);
            if (!member) return;  // a missing key keeps the default
            const std::size_t mark = st.Enter(name);
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
                ok = st.bounded() ? ReadIntField<R>(*member, name, field, st) : Codec<int>::Read(*member, field, st);
            } else {
                ok = Codec<std::decay_t<decltype(field)>>::Read(*member, field, st);
            }
            if (ok) st.Leave(mark);
        });
        if (!ok) return false;
        out = std::move(r);
        return true;
    }
};

template <class T>
concept Handle = requires(const T& t) { static_cast<bool>(t); t.get(); };

void LogNothingToWrite();

template <class T>
JsonRead<T> ReadText(std::string_view text, bool bounded) {
    Value root;
    std::string error;
    // A slot file's overlong list is refused while it is read, before it takes the memory.
    const eng::json::Limits limits = bounded ? eng::json::Limits{kMaxSavedListItems, kMaxSavedValues} : eng::json::Limits{};
    if (!eng::json::Parse(text, root, error, limits))
        return JsonRead<T>::Failure("not readable JSON: " + error);
    if (root.kind == Kind::Null) return JsonRead<T>::Failure("the text holds null instead of a value");
    T value{};
    ReadState st(bounded);
    if (!Codec<T>::Read(root, value, st)) return JsonRead<T>::Failure(st.error());
    JsonRead<T> read = JsonRead<T>::Success(std::move(value));
    read.SetClamped(std::move(st.clamped()));
    return read;
}

}  // namespace detail

// The text of `v`, whatever it is; an unset handle is "null".
template <class T>
std::string WriteJson(const T& v) {
    std::string out;
    detail::Codec<T>::Write(out, v);
    return out;
}

// The text of a record, list or dictionary for a file. Nothing is refused with an error line
// and no text, so that no caller writes an empty or "null" save file.
template <detail::Handle T>
std::optional<std::string> ToJson(const T& v) {
    if (!v) {
        detail::LogNothingToWrite();
        return std::nullopt;
    }
    return WriteJson(v);
}

// Reads a whole text (with or without byte-order mark) as a T: a record handle, a list or a
// dictionary. Unknown keys are skipped, missing keys keep their defaults; anything else that
// does not fit fails the whole read. A text that is just null is refused too: no file that
// ToJson wrote holds it, and the caller must not take it for an empty record.
template <detail::Handle T>
JsonRead<T> FromJson(std::string_view text) {
    return detail::ReadText<T>(text, false);
}

// Reads a slot file as FromJson does, with its numbers and lists kept to what play can make:
// lists of at most kMaxSavedListItems, finite numbers within +-kSavedIntMax, and the bounds a
// record names for its fields (kBounds) clamped or, where it says so, refused.
template <detail::Handle T>
JsonRead<T> FromSlotJson(std::string_view text) {
    return detail::ReadText<T>(text, true);
}

}  // namespace rec
