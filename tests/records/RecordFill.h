// Fills every field of a record, nested records and lists included, with distinct non-default
// values, so that a round trip that drops or mixes up any field changes the text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/RecordBase.h"

namespace testfill {

struct Filler {
    int counter = 0;
    int depth = 0;

    void Fill(int& v) { v = (++counter % 3 == 0) ? -counter * 1000 : counter; }
    void Fill(bool& v) { v = (++counter % 2) == 1; }
    void Fill(float& v) { v = static_cast<float>(++counter) * 0.1f; }
    void Fill(double& v) { v = static_cast<double>(++counter) / 3.0; }
    void Fill(Str& v) {
        ++counter;
        v = Str("值" + std::to_string(counter) + (counter % 5 == 0 ? "\"引\\号\n\t\x01\xE2\x80\xA8" : ""));
    }

    template <class R>
    void Fill(std::shared_ptr<R>& r) {
        // Run records hold combatants that hold monsters; a few levels show every field.
        if (depth >= 4) return;
        r = New<R>();
        ++depth;
        R::VisitFields(*r, [&](const char*, auto& field) { Fill(field); });
        --depth;
    }

    template <class E>
    void Fill(std::shared_ptr<std::vector<E>>& list) {
        list = NewList<E>();
        for (int i = 0; i < 2; ++i) {
            list->emplace_back();
            Fill(list->back());
        }
    }

    void Fill(List<Str>& list) {
        list = NewList<Str>({Str("甲" + std::to_string(++counter)), Str(nullptr), Str("")});
    }

    template <class V>
    void Fill(std::shared_ptr<OrderedDict<V>>& dict) {
        dict = NewDict<V>();
        for (const char* key : {"乙", "甲"}) Fill((*dict)[key]);  // not in sorted order
    }
};

template <class R>
Ref<R> Filled() {
    Filler f;
    Ref<R> r;
    f.Fill(r);
    return r;
}

}  // namespace testfill
