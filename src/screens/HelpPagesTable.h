// The help pages of the world map as data: each page a list of sections under a heading,
// most of them fixed rows of a name and its explanation.
#pragma once

#include <string_view>
#include <vector>

namespace helppages {

enum class Kind {
    Rows,          // "name：text" rows
    Lines,         // plain numbered lines
    PartPassives,  // the part-restricted passives of the skill catalogue, in catalogue order
};

struct Row {
    std::string_view name;
    std::string_view text;
};

struct Section {
    std::string_view heading;
    Kind kind = Kind::Rows;
    std::vector<Row> rows;
    std::vector<std::string_view> lines;
};

struct Page {
    std::string_view title;
    std::vector<Section> sections;
    bool bossList = false;  // the page is the boss text of every dungeon in FuBenKeys order
};

// In the order of the map's help buttons.
const std::vector<Page>& Pages();
// The dungeons whose bosses the boss page lists, in order.
const std::vector<std::string_view>& FuBenKeys();

}  // namespace helppages
