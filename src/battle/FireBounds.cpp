/*
 * Forces every int and float that a fighter's records list into a fixed range and logs the names
 * of the first ones it had to change. HoldToCombatBounds starts a Holder at the FireModel: Record
 * lets the record visit its own fields, and the Field overloads either clamp a number or go down
 * through a reference or list into the next record. On the way down path_ grows into the dotted
 * prefix that Note puts before a name. The helpers at the end apply the same range to single
 * results.
 */
#include "battle/FireBounds.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

namespace fire {

namespace {

template <class R>
concept FieldRecord = requires(R& r) { R::VisitFields(r, [](const char*, auto&) {}); };

// Walks a fighter's records by their field lists, so a number a record gains is held too.
class Holder {
public:
    template <FieldRecord R>
    void Record(R& r) {
        R::VisitFields(r, [this](const char* name, auto& field) { Field(name, field); });
    }
    const std::vector<std::string>& held() const { return held_; }

private:
    void Field(const char* name, int& v) {
        const int lo = std::string_view(name) == "GXue_max" ? 0 : -kCombatMax;
        if (v >= lo && v <= kCombatMax) return;
        v = v < lo ? lo : kCombatMax;
        Note(name);
    }
    void Field(const char* name, float& v) {
        constexpr float kMax = static_cast<float>(kCombatMax);
        // NaN fails both comparisons, so it does not return here; on the next line it fails both
        // again and ends up as 0.
        if (v >= -kMax && v <= kMax) return;
        v = v > kMax ? kMax : v < -kMax ? -kMax : 0.0f;
        Note(name);
    }
    template <FieldRecord R>
    void Field(const char* name, Ref<R>& r) {
        if (!r) return;
        const std::size_t mark = Enter(name);
        Record(*r);
        path_.resize(mark);
    }
    template <FieldRecord R>
    void Field(const char* name, List<Ref<R>>& list) {
        if (!list) return;
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i]) continue;
            const std::size_t mark = Enter(std::string(name) + "[" + std::to_string(i) + "]");
            Record(*(*list)[i]);
            path_.resize(mark);
        }
    }
    // Texts, flags and lists of names hold no number.
    template <class T>
    void Field(const char*, T&) {}

    std::size_t Enter(const std::string& name) {
        const std::size_t mark = path_.size();
        path_ += name + ".";
        return mark;
    }
    // The first few fields; a damaged list of skills may hold thousands.
    void Note(const char* name) {
        if (held_.size() < 8) held_.push_back(path_ + name);
    }

    std::string path_;
    std::vector<std::string> held_;
};

}  // namespace

void HoldToCombatBounds(FireModel& fm) {
    Holder h;
    h.Record(fm);
    if (h.held().empty()) return;
    std::string line = "战斗对象" + (fm.FGuaiWuObj ? fm.FGuaiWuObj->GName.str() : std::string()) +
                       "有超出战斗范围的数值，已按上下限计：";
    for (std::size_t i = 0; i < h.held().size(); ++i) line += (i ? "、" : "") + h.held()[i];
    eng::Log::Error(line);
}

int Held(long long v) { return static_cast<int>(std::clamp<long long>(v, -kCombatMax, kCombatMax)); }

// The sum is made in long long, so it cannot wrap before it is clamped: 99,999,990 raised by 50
// gives 100,000,000.
void Raise(int& field, long long by) { field = Held(static_cast<long long>(field) + by); }

int Neg(int v) { return v == INT_MIN ? INT_MAX : -v; }

}  // namespace fire
