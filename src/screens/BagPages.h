// Paging a long bag list: the rows come a page at a time, the next page once the list is
// scrolled to its end.
#pragma once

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
