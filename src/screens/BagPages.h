// Paging a long bag list: the rows come a page at a time, the next page once the list is
// scrolled to its end.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/RectTransform.h"

// For a screen with the bag paging members (currIndex_search, totPage, isLoading and
// LoadGoodsPage), on a scroll to `normalized`.
template <class Screen>
void LoadNextPageAtEnd(Screen& screen, eng::Vec2 normalized) {
    if (normalized.y > 0.f || screen.currIndex_search >= screen.totPage - 1) return;
    ++screen.currIndex_search;
    screen.isLoading = false;
    screen.LoadGoodsPage();
}

// Adds the rows of page currIndex_search of a list of `size` rows, calling `addRow(i)` for each;
// a page that is being added is not started again.
template <class Screen, class AddRow>
void LoadPage(Screen& screen, std::size_t size, AddRow addRow) {
    if (screen.isLoading) return;
    screen.isLoading = true;
    const std::size_t perPage = static_cast<std::size_t>(std::max(screen.pageCount, 0));
    const std::size_t from = static_cast<std::size_t>(std::max(screen.currIndex_search, 0)) * perPage;
    for (std::size_t i = from; i < from + perPage && i < size; ++i) addRow(i);
    screen.isLoading = false;
}
