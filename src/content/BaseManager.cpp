/*
 * Builds the program's content lists on demand and keeps them in static members. LoadBaseMessage
 * runs the loaders, which between them cover all nine lists. A loader calls its table builder only
 * while its list is still unset, so the members start out empty-handed and code that reads them
 * has to run after LoadBaseMessage.
 */
#include "content/BaseManager.h"

#include "content/Tables.h"

List<Ref<BuJian::BuJian_base>> BaseManager::list_BuJianBase;
List<Ref<Skill::Skill_BeiDong_Base>> BaseManager::list_Skill_BeiDong;
List<Ref<Skill::Skill_ZhuDong>> BaseManager::list_Skill_ZhuDong;
List<Ref<Map>> BaseManager::list_Map;
List<Ref<Goods::Goods_Base>> BaseManager::list_GoodsBase;
List<Ref<JuQing>> BaseManager::list_JuQing;
List<Ref<QiHun::QiHunNengLi>> BaseManager::list_BuJianQiHunNengLi;
List<Ref<Goods::Goods_ZhiZao>> BaseManager::list_GoodsZhiZao;
List<Ref<Goods::Goods_SuiCong_Base>> BaseManager::list_SuiCongGoodsBase;

namespace {

// A list is built once: once it exists, its rows are the templates the whole process shares.
template <class Row, class Builder>
void LoadOnce(List<Ref<Row>>& list, Builder build) {
    if (list) return;
    // The parameter refers to the static member itself, so this assignment is what makes the next
    // call return early; with a copy the member would stay unset.
    list = build();
}

}  // namespace

// The loaders are private, so a list added to the class needs its loader called here to be filled
// with the rest.
void BaseManager::LoadBaseMessage() {
    LoadSkillList();
    LoadBuJianBaseList();
    LoadBuJianQiHunNengLiList();
    LoadGoodsBaseList();
    LoadSuiCongGoodsBaseList();
    LoadMapList();
    LoadJuQingList();
    LoadGoodsZhiZaoList();
}

// Both skill lists come into being together, so the passive list alone decides.
void BaseManager::LoadSkillList() {
    if (list_Skill_BeiDong) return;
    // Two builders sit behind one test, which is why this loader does not go through LoadOnce.
    list_Skill_BeiDong = content::BuildSkillBeiDongList();
    list_Skill_ZhuDong = content::BuildSkillZhuDongList();
}

void BaseManager::LoadBuJianBaseList() { LoadOnce(list_BuJianBase, content::BuildBuJianBaseList); }

void BaseManager::LoadBuJianQiHunNengLiList() { LoadOnce(list_BuJianQiHunNengLi, content::BuildBuJianQiHunNengLiList); }

void BaseManager::LoadGoodsBaseList() { LoadOnce(list_GoodsBase, content::BuildGoodsBaseList); }

void BaseManager::LoadSuiCongGoodsBaseList() { LoadOnce(list_SuiCongGoodsBase, content::BuildSuiCongGoodsBaseList); }

void BaseManager::LoadMapList() { LoadOnce(list_Map, content::BuildMapList); }

void BaseManager::LoadJuQingList() { LoadOnce(list_JuQing, content::BuildJuQingList); }

void BaseManager::LoadGoodsZhiZaoList() { LoadOnce(list_GoodsZhiZao, content::BuildGoodsZhiZaoList); }
