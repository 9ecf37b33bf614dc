// The vocabulary every record is written in: nullable strings, shared record handles,
// nullable shared lists, insertion-ordered dictionaries, and the field-list macro that
// drives the JSON writer and reader.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A text that keeps null apart from empty: save files write `null` for the one and "" for the other.
// It reads as a std::string everywhere (null reads as "").
class Str {
public:
    Str() = default;
    Str(std::nullptr_t) {}
    Str(const char* s) : null_(s == nullptr), s_(s ? s : "") {}
    Str(std::string s) : null_(false), s_(std::move(s)) {}
    Str(std::string_view s) : null_(false), s_(s) {}

    bool IsNull() const { return null_; }
    bool IsNullOrEmpty() const { return null_ || s_.empty(); }
    const std::string& str() const { return s_; }
    const char* c_str() const { return s_.c_str(); }
    operator const std::string&() const { return s_; }
    std::size_t size() const { return s_.size(); }
    bool empty() const { return s_.empty(); }

    // Equality compares the text; a null equals only another null or nullptr.
    friend bool operator==(const Str& a, const Str& b) { return a.null_ == b.null_ && a.s_ == b.s_; }
    friend bool operator==(const Str& a, const char* b) { return b ? (!a.null_ && a.s_ == b) : a.null_; }
    friend bool operator==(const Str& a, const std::string& b) { return !a.null_ && a.s_ == b; }
    friend bool operator==(const Str& a, std::nullptr_t) { return a.null_; }
    friend bool operator<(const Str& a, const Str& b) { return a.s_ < b.s_; }

    // Concatenation treats null as "", as the game's string joins do.
    friend std::string operator+(const Str& a, const Str& b) { return a.s_ + b.s_; }
    friend std::string operator+(const Str& a, const char* b) { return a.s_ + b; }
    friend std::string operator+(const char* a, const Str& b) { return a + b.s_; }
    friend std::string operator+(const Str& a, const std::string& b) { return a.s_ + b; }
    friend std::string operator+(const std::string& a, const Str& b) { return a + b.s_; }
    friend std::ostream& operator<<(std::ostream& o, const Str& s) { return o << s.s_; }

private:
    bool null_ = true;
    std::string s_;
};

// Records live behind shared handles: a null handle is an unset reference.
template <class T>
using Ref = std::shared_ptr<T>;

// A nullable shared list. Copying a record copies the handle, so the copy shares the list.
template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T, class... A>
Ref<T> New(A&&... a) { return std::make_shared<T>(std::forward<A>(a)...); }

template <class T>
List<T> NewList() { return std::make_shared<std::vector<T>>(); }

template <class T>
List<T> NewList(std::initializer_list<T> items) { return std::make_shared<std::vector<T>>(items); }

// Whether a list of names holds this one; a null list holds nothing and a null entry no name.
inline bool ListHolds(const List<Str>& names, const std::string& name) {
    if (!names) return false;
    for (const Str& s : *names)
        if (!s.IsNull() && s.str() == name) return true;
    return false;
}

// A dictionary that keeps its keys in insertion order (run records show them in that order).
template <class V>
class OrderedDict {
public:
    using Entry = std::pair<std::string, V>;

    bool ContainsKey(const std::string& k) const { return find(k) != nullptr; }
    const V* find(const std::string& k) const {
        for (const auto& e : entries_) if (e.first == k) return &e.second;
        return nullptr;
    }
    V* find(const std::string& k) {
        for (auto& e : entries_) if (e.first == k) return &e.second;
        return nullptr;
    }
    // Adds the key at the end, or overwrites its value where it stands.
    void Set(const std::string& k, V v) {
        if (V* p = find(k)) *p = std::move(v);
        else entries_.emplace_back(k, std::move(v));
    }
    // Like the indexer: a new key enters at the end with a default value.
    V& operator[](const std::string& k) {
        if (V* p = find(k)) return *p;
        entries_.emplace_back(k, V{});
        return entries_.back().second;
    }
    bool Remove(const std::string& k) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == k) { entries_.erase(it); return true; }
        return false;
    }
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

template <class V>
using Dict = std::shared_ptr<OrderedDict<V>>;
using IntDict = Dict<int>;
using StrDict = Dict<Str>;

template <class V>
Dict<V> NewDict() { return std::make_shared<OrderedDict<V>>(); }

// ---- field lists -------------------------------------------------------------------------
// FIELDS((type, name), (type, name), ...) declares the fields, zero-initialised, in this
// order, and a static VisitFields(self, visitor) that calls visitor("name", self.name) for
// each of them in the same order. The order is the key order of the saved JSON object.
// A type that holds a comma needs an alias (IntDict, StrDict).

#define REC_PARENS ()
#define REC_EXPAND(...) REC_EXPAND4(REC_EXPAND4(REC_EXPAND4(REC_EXPAND4(__VA_ARGS__))))
#define REC_EXPAND4(...) REC_EXPAND3(REC_EXPAND3(REC_EXPAND3(REC_EXPAND3(__VA_ARGS__))))
#define REC_EXPAND3(...) REC_EXPAND2(REC_EXPAND2(REC_EXPAND2(REC_EXPAND2(__VA_ARGS__))))
#define REC_EXPAND2(...) REC_EXPAND1(REC_EXPAND1(REC_EXPAND1(REC_EXPAND1(__VA_ARGS__))))
#define REC_EXPAND1(...) __VA_ARGS__
#define REC_FOR_EACH(macro, ...) __VA_OPT__(REC_EXPAND(REC_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define REC_FOR_EACH_HELPER(macro, a1, ...) macro a1 __VA_OPT__(REC_FOR_EACH_AGAIN REC_PARENS(macro, __VA_ARGS__))
#define REC_FOR_EACH_AGAIN() REC_FOR_EACH_HELPER

#define REC_DECLARE(type, name) type name{};
#define REC_VISIT(type, name) visit(#name, self.name);

#define FIELDS(...)                                          \
    REC_FOR_EACH(REC_DECLARE, __VA_ARGS__)                   \
    template <class Self, class Visitor>                     \
    static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
        REC_FOR_EACH(REC_VISIT, __VA_ARGS__)                 \
    }

// ---- bounds of saved numbers ---------------------------------------------------------------
// A slot file is read with every whole number kept to a range the game can use, so that no
// damaged field reaches the rules' arithmetic. Each number is held to +-kSavedIntMax (sums of
// two stay in int), or to the bound its record names for it in
//     static constexpr rec::IntBound kBounds[] = {{"ULevel", 1, rec::kSavedIntMax, rec::Beyond::Refuse}, ...};
// next to its field list. Beyond a bound the reader clamps (a count the rules bound, so a real
// slot stays playable) or refuses the whole file as damaged (what no play can produce).
namespace rec {

inline constexpr int kSavedIntMax = 1'000'000'000;
// No saved list comes near this (a well-played slot holds some hundred entries a list); a
// longer one is damage, and would take minutes and gigabytes to play and save.
inline constexpr std::size_t kMaxSavedListItems = 100'000;
// Nor values in one file (a played slot holds some ten thousand): a tree of more would take
// seconds and hundreds of megabytes to build before any of it could be refused.
inline constexpr std::size_t kMaxSavedValues = 2'000'000;

enum class Beyond { Clamp, Refuse };

struct IntBound {
    const char* field;
    int min;
    int max;
    Beyond beyond;
};

}  // namespace rec
