// Copies of record graphs. The shallow copy is a struct copy (lists and records inside stay
// shared); the deep copy rebuilds every record, list and dictionary it reaches, and keeps
// sharing inside the graph as it was: two fields that held one list hold one new list.
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/records/RecordJson.h"

namespace reccopy {

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::shared_ptr<std::vector<E>>> : std::true_type {};

template <class T>
struct IsDict : std::false_type {};
template <class V>
struct IsDict<std::shared_ptr<OrderedDict<V>>> : std::true_type {};

template <class T>
struct IsRecordRef : std::false_type {};
template <rec::Record R>
struct IsRecordRef<std::shared_ptr<R>> : std::true_type {};

class DeepCopier {
public:
    template <class V>
    V Copy(const V& v) {
        if constexpr (IsList<V>::value || IsDict<V>::value || IsRecordRef<V>::value) {
            return CopyHandle(v);
        } else {
            return v;  // numbers, flags and texts are values already
        }
    }

private:
    template <class H>
    H CopyHandle(const H& h) {
        if (!h) return nullptr;
        if (auto it = seen_.find(h.get()); it != seen_.end()) {
            return std::static_pointer_cast<typename H::element_type>(it->second);
        }
        // A struct copy first keeps members outside the field list (callbacks) as they are;
        // it is registered before its fields are copied so a cycle ends at the copy.
        H out = std::make_shared<typename H::element_type>(*h);
        seen_[h.get()] = out;
        CopyInside(*out);
        return out;
    }

    template <class E>
    void CopyInside(std::vector<E>& list) {
        for (E& e : list) e = Copy(e);
    }
    template <class V>
    void CopyInside(OrderedDict<V>& dict) {
        for (auto& entry : dict) entry.second = Copy(entry.second);
    }
    template <rec::Record R>
    void CopyInside(R& r) {
        R::VisitFields(r, [this](const char*, auto& field) { field = Copy(field); });
    }

    std::unordered_map<const void*, std::shared_ptr<void>> seen_;
};

}  // namespace reccopy
