// The monster-kind factory: a monster key to a fresh record of one of the fixed kinds.
#include "content/GuaiWuManager.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/GuaiWuKinds.h"
#include "content/Tables.h"

namespace {

using content::GuaiWuKindRow;

struct MonsterKey {
    std::string kind, race, size;
};

// False for a key that names no kind whatever its first part: one "|" that is not the first
// character asks for all three parts, and empty parts count.
bool SplitMonsterKey(const std::string& key, MonsterKey& out) {
    const std::size_t bar = key.find('|');
    if (bar == std::string::npos || bar == 0) {
        out.kind = key;
        return true;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = key.find('|', start)) != std::string::npos; start = at + 1)
        parts.push_back(key.substr(start, at - start));
    parts.push_back(key.substr(start));
    if (parts.size() < 3) return false;
    out.kind = parts[0];
    out.race = parts[1];
    out.size = parts[2];
    return true;
}

// Exact, byte-for-byte match on the kind key; the first row wins should a key ever repeat.
const GuaiWuKindRow* FindKind(const std::string& kind) {
    static const auto index = [] {
        std::unordered_map<std::string_view, const GuaiWuKindRow*> byName;
        for (const GuaiWuKindRow& row : content::GuaiWuKindTable()) byName.emplace(row.name, &row);
        return byName;
    }();
    const auto it = index.find(kind);
    return it == index.end() ? nullptr : it->second;
}

List<Str> NewNameList(const std::vector<const char*>& names) {
    auto list = NewList<Str>();
    for (const char* name : names) list->push_back(Str(name));
    return list;
}

Ref<GuaiWu::GuaiWu_Base> NewKindRecord(const GuaiWuKindRow& row) {
    auto kind = New<GuaiWu::GuaiWu_Base>();
    kind->GSort = row.sort;
    kind->GName = row.name;
    kind->GXue = row.xue;
    kind->GTiXing = row.tiXing;
    kind->GQiLi_add = row.qiLiAdd;
    kind->GChengZhang = row.chengZhang;
    kind->GGong_wuli = row.gong.wuli;
    kind->GGong_ziran = row.gong.ziran;
    kind->GGong_an = row.gong.an;
    kind->GGong_huo = row.gong.huo;
    kind->GGong_bing = row.gong.bing;
    kind->GGong_ao = row.gong.ao;
    kind->GGong_shensheng = row.gong.shensheng;
    kind->GFang_wuli = row.fang.wuli;
    kind->GFang_ziran = row.fang.ziran;
    kind->GFang_an = row.fang.an;
    kind->GFang_huo = row.fang.huo;
    kind->GFang_bing = row.fang.bing;
    kind->GFang_ao = row.fang.ao;
    kind->GFang_baoji = row.fang.baoji;
    kind->GBaoJi = row.baoJi;
    kind->GBaoJiShangHai = row.baoJiShangHai;
    kind->GLianJi = row.lianJi;
    kind->GZhuiJi = row.zhuiJi;
    kind->GJiHui = row.jiHui;
    kind->GMuBiaoEWai = 0;
    kind->GFanShang = row.fanShang;
    kind->GGeDang = row.geDang;
    kind->GShanBi = row.shanBi;
    kind->GBuJian_DiaoLuo = Str(row.buJianDiaoLuo);  // a null pointer stays a null text
    kind->GSkillNameList_BeiDong = NewNameList(row.beiDong);
    kind->GSkillNameList_ZhuDong = NewNameList(row.zhuDong);
    return kind;
}

}  // namespace

Ref<GuaiWu::GuaiWu_Base> GuaiWuManager::GetGuaiWu_BaseByName(const Str& gName) {
    if (gName.IsNull()) return nullptr;
    MonsterKey key;
    if (!SplitMonsterKey(gName.str(), key)) return nullptr;
    const GuaiWuKindRow* row = FindKind(key.kind);
    if (!row) return nullptr;

    auto kind = NewKindRecord(*row);
    if (!key.race.empty()) kind->GSort = key.race;
    if (kind->GTiXing.IsNullOrEmpty()) kind->GTiXing = key.size;
    return kind;
}
