// Shared helpers of the catalogue tests: load once, then look rows up the way readers do
// (whole key, first row in list order).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/BaseManager.h"

namespace cataloguetest {

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { BaseManager::LoadBaseMessage(); }
};

template <class Row, class Key>
Ref<Row> FindFirst(const List<Ref<Row>>& list, Key key, const std::string& value) {
    if (!list) return nullptr;
    for (const auto& row : *list)
        if (std::invoke(key, *row).str() == value) return row;
    return nullptr;
}

template <class Row, class Key>
std::vector<std::string> Keys(const List<Ref<Row>>& list, Key key) {
    std::vector<std::string> out;
    if (list)
        for (const auto& row : *list) out.push_back(std::invoke(key, *row).str());
    return out;
}

inline std::vector<std::pair<std::string, int>> Entries(const IntDict& dic) {
    std::vector<std::pair<std::string, int>> out;
    if (dic)
        for (const auto& e : *dic) out.push_back(e);
    return out;
}

// The pieces of a catalogue string between its separators, empty ones kept.
inline std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

inline bool IsItemKind(const std::string& name) {
    return FindFirst(BaseManager::list_GoodsBase, &Goods::Goods_Base::GName, name) != nullptr;
}

}  // namespace cataloguetest
