// The catalogue holder: the built-in content lists, filled once per process and only read
// afterwards. Every lookup goes through these lists by exact key, first row in list order.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/records/Records.h"

class BaseManager : public BaseClass<BaseManager> {
public:
    static List<Ref<BuJian::BuJian_base>> list_BuJianBase;
    static List<Ref<Skill::Skill_BeiDong_Base>> list_Skill_BeiDong;
    static List<Ref<Skill::Skill_ZhuDong>> list_Skill_ZhuDong;
    static List<Ref<Map>> list_Map;
    static List<Ref<Goods::Goods_Base>> list_GoodsBase;
    static List<Ref<JuQing>> list_JuQing;
    static List<Ref<QiHun::QiHunNengLi>> list_BuJianQiHunNengLi;
    static List<Ref<Goods::Goods_ZhiZao>> list_GoodsZhiZao;
    static List<Ref<Goods::Goods_SuiCong_Base>> list_SuiCongGoodsBase;

    // Builds every list that does not exist yet; a list that exists is left as it is, so any
    // later call (each screen that needs content calls it) changes nothing.
    static void LoadBaseMessage();

    // The materials the part editor asks for before it lights ("激活部件") or re-draws (a part
    // type) a second passive: a new dictionary on every call, empty for a name without materials.
    static IntDict GetQiangHuaGoodsDicList(const std::string& qName);

private:
    friend class BaseClass<BaseManager>;
    BaseManager() = default;

    static void LoadSkillList();
    static void LoadBuJianBaseList();
    static void LoadBuJianQiHunNengLiList();
    static void LoadGoodsBaseList();
    static void LoadSuiCongGoodsBaseList();
    static void LoadMapList();
    static void LoadJuQingList();
    static void LoadGoodsZhiZaoList();
};
