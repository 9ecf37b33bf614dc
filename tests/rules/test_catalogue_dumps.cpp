// Every built-in catalogue pinned whole: each row as the game reads it, one JSON line per row
// (the maps and stages one line per region, point, wave and group, each led by its key),
// compared byte for byte with the text file checked in beside the tests (tests/catalogues/).
// A changed value fails with its row named. After a deliberate change of a table, rewrite the
// files with the build target `catalogue_dumps` (this file built as a writer) and read the diff
// before committing it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "content/GuaiWuKinds.h"
#include "content/GuaiWuManager.h"
#include "content/GuanQiaModelManager.h"
#include "content/GuanQiaTable.h"
#include "content/Tables.h"
#include "core/records/RecordJson.h"
#include "engine/Random.h"
#include "rules/SkillManager.h"
#include "support/FileText.h"

namespace {

struct DumpRow {
    std::string key;   // how a failure names the row
    std::string line;  // the row as the game reads it
};

using Rows = std::vector<DumpRow>;

template <class Row, class Key>
Rows RowsOf(const List<Ref<Row>>& list, Key key) {
    Rows out;
    for (const auto& row : *list) out.push_back({std::invoke(key, *row).str(), rec::WriteJson(row)});
    return out;
}

Rows MonsterKinds() {
    Rows out;
    for (const content::GuaiWuKindRow& row : content::GuaiWuKindTable())
        out.push_back({row.name, rec::WriteJson(GuaiWuManager::GetGuaiWu_BaseByName(row.name))});
    return out;
}

// The values of a row's own fields, for rows whose lists get lines of their own.
template <class... T>
std::string Fields(const T&... v) {
    std::string s;
    ((s += (s.empty() ? "" : " ") + rec::WriteJson(v)), ...);
    return s;
}

template <class L>
std::string Size(const L& list) {
    return list ? std::to_string(list->size()) : "null";
}

void Add(Rows& out, const std::string& key, const std::string& text) { out.push_back({key, key + "\t" + text}); }

// A map, then each of its regions, then each point of a region.
Rows Maps() {
    Rows out;
    for (const auto& m : *BaseManager::list_Map) {
        Add(out, m->MName, Fields(m->MLianJieMap) + " regions " + Size(m->MQuYuList));
        if (!m->MQuYuList) continue;
        for (const auto& q : *m->MQuYuList) {
            const std::string region = m->MName + "/" + q->QName;
            Add(out, region, Fields(q->QMapName, q->QLevel_avg, q->QGuaiWuFenBu) + " points " + Size(q->QTanSuoObjList));
            if (!q->QTanSuoObjList) continue;
            for (std::size_t i = 0; i < q->QTanSuoObjList->size(); ++i)
                Add(out, region + "#" + std::to_string(i + 1), rec::WriteJson((*q->QTanSuoObjList)[i]));
        }
    }
    return out;
}

// Every stage with its rare boss, the boss skills made by the skill factory: the stage, then
// each wave, then each group of a wave.
Rows Stages() {
    SkillManager::InstallStageSkillMakers();
    eng::ScopedGameRandom scripted{std::make_shared<eng::ScriptedRandom>()};
    Rows out;
    for (const auto* row : content::AllGuanQiaRows()) {
        const auto m = GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName(row->guanQiaName, true);
        Add(out, m->GuanQiaName, Fields(m->GuanQiaLevel, m->GuanQiaNanDu) + " waves " + Size(m->GuanQiaRecordList));
        if (!m->GuanQiaRecordList) continue;
        for (std::size_t w = 0; w < m->GuanQiaRecordList->size(); ++w) {
            const auto& wave = (*m->GuanQiaRecordList)[w];
            const std::string key = m->GuanQiaName + "#" + std::to_string(w + 1);
            Add(out, key, Fields(wave->ROrder, wave->RLevel) + " groups " + Size(wave->RGuaiWuFenBuList));
            if (!wave->RGuaiWuFenBuList) continue;
            for (std::size_t g = 0; g < wave->RGuaiWuFenBuList->size(); ++g)
                Add(out, key + "." + std::to_string(g + 1), rec::WriteJson((*wave->RGuaiWuFenBuList)[g]));
        }
    }
    return out;
}

// The materials asked for each part type, then for lighting a second passive.
Rows PartMaterials() {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& part : *BaseManager::list_BuJianBase)
        if (seen.insert(part->BType).second) names.push_back(part->BType);
    names.push_back("激活部件");
    Rows out;
    for (const std::string& name : names)
        Add(out, name, rec::WriteJson(BaseManager::GetQiangHuaGoodsDicList(name)));
    return out;
}

struct Catalogue {
    const char* file;
    std::function<Rows()> rows;
};

void PrintTo(const Catalogue& c, std::ostream* os) { *os << c.file; }

const std::vector<Catalogue>& Catalogues() {
    using BM = BaseManager;
    static const std::vector<Catalogue> all = {
        {"part_types.txt", [] { return RowsOf(BM::list_BuJianBase, &BuJian::BuJian_base::BType); }},
        {"part_materials.txt", PartMaterials},
        {"part_abilities.txt", [] { return RowsOf(BM::list_BuJianQiHunNengLi, &QiHun::QiHunNengLi::NName); }},
        {"passive_skills.txt", [] { return RowsOf(BM::list_Skill_BeiDong, &Skill::Skill_BeiDong_Base::SkillName); }},
        {"active_skills.txt", [] { return RowsOf(BM::list_Skill_ZhuDong, &Skill::Skill_ZhuDong::SName); }},
        {"item_kinds.txt", [] { return RowsOf(BM::list_GoodsBase, &Goods::Goods_Base::GName); }},
        {"follower_gear.txt", [] { return RowsOf(BM::list_SuiCongGoodsBase, &Goods::Goods_SuiCong_Base::GName); }},
        {"recipes.txt", [] { return RowsOf(BM::list_GoodsZhiZao, &Goods::Goods_ZhiZao::GName_base); }},
        {"maps.txt", Maps},
        {"story.txt", [] { return RowsOf(BM::list_JuQing, &JuQing::JName); }},
        {"monster_kinds.txt", MonsterKinds},
        {"stages.txt", Stages},
    };
    return all;
}

std::string Text(const Rows& rows) {
    std::string s;
    for (const DumpRow& r : rows) s += r.line + "\n";
    return s;
}

// Where the two lines part, with a little of each around it.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    const std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + "\n  file: ..." + want.substr(from, 120) + "\n  game: ..." +
           got.substr(from, 120);
}

void ExpectRowsAsFiled(const Rows& rows, const std::string& filed, const std::string& file) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = filed.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(filed.substr(start, end - start));
    int mismatches = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string want = i < lines.size() ? lines[i] : "";
        if (want == rows[i].line) continue;
        if (++mismatches <= 5)
            ADD_FAILURE() << file << " row " << i + 1 << " \"" << rows[i].key << "\" differs "
                          << FirstDifference(want, rows[i].line);
    }
    EXPECT_EQ(mismatches, 0) << file << ": rows that differ";
    EXPECT_EQ(lines.size(), rows.size()) << file << ": rows on file against rows in the game";
    if (mismatches == 0 && lines.size() == rows.size()) {
        EXPECT_TRUE(filed == Text(rows)) << file << ": the rows match, the bytes around them do not";
    }
}

#ifdef CANGLAN_WRITES_CATALOGUES
constexpr bool kWritesCatalogues = true;
#else
constexpr bool kWritesCatalogues = false;
#endif

std::filesystem::path FiledPath(const Catalogue& c) { return std::filesystem::path(CANGLAN_CATALOGUES) / c.file; }

// The check of one catalogue; only the writer build rewrites its file first.
void CheckAsFiled(const Catalogue& c, const Rows& rows) {
    const std::filesystem::path path = FiledPath(c);
    if (kWritesCatalogues) {
        std::ofstream(path, std::ios::binary) << Text(rows);
        std::cout << "wrote " << path.string() << "\n";
    }
    const std::string filed = testsupport::ReadBytes(path);
    ASSERT_FALSE(filed.empty()) << path << " is missing; write it with the build target catalogue_dumps";
    ExpectRowsAsFiled(rows, filed, c.file);
}

class CatalogueDump : public ::testing::TestWithParam<Catalogue> {
protected:
    void SetUp() override { BaseManager::LoadBaseMessage(); }
};

TEST_P(CatalogueDump, EveryRowReadsAsFiled) {
    const Catalogue& c = GetParam();
    const Rows rows = c.rows();
    ASSERT_FALSE(rows.empty()) << c.file;
    CheckAsFiled(c, rows);
}

#ifndef CANGLAN_WRITES_CATALOGUES
// A test run never rewrites a pinned file, whatever it inherits: a changed row fails, and the
// file keeps its bytes (it is put back should a fault have written it).
TEST(CatalogueCheck, AChangedRowFailsAndNoInheritedVariableRewritesTheFile) {
    BaseManager::LoadBaseMessage();
    const Catalogue& c = Catalogues().front();
    const std::string before = testsupport::ReadBytes(FiledPath(c));
    Rows changed = c.rows();
    ASSERT_FALSE(changed.empty());
    changed.front().line += " ";
    for (const char* name : {"CANGLAN_WRITE_CATALOGUES", "CANGLAN_WRITES_CATALOGUES"}) ::setenv(name, "1", 1);
    ::testing::TestPartResultArray failures;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        CheckAsFiled(c, changed);
    }
    EXPECT_GT(failures.size(), 0) << "a changed row passed the check";
    for (const char* name : {"CANGLAN_WRITE_CATALOGUES", "CANGLAN_WRITES_CATALOGUES"}) ::unsetenv(name);
    const std::string after = testsupport::ReadBytes(FiledPath(c));
    if (after != before) std::ofstream(FiledPath(c), std::ios::binary) << before;
    EXPECT_EQ(after, before) << c.file << " was rewritten by a test run";
}
#endif

INSTANTIATE_TEST_SUITE_P(Tables, CatalogueDump, ::testing::ValuesIn(Catalogues()),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
