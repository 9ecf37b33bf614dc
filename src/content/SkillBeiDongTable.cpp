// The passive skill templates, in the order every reader of the list relies on.
#include "content/SkillBeiDongRows.h"
#include "content/Tables.h"

namespace content {

namespace beidong {

Row MakeRow(const char* type, const char* name, const char* parts, int minLevel, float base,
            float sizeGrowth, float levelGrowth, const char* valueType) {
    auto row = New<Skill::Skill_BeiDong_Base>();
    row->SType = type;
    row->SkillName = name;
    row->SBuWeiXianDing = parts;
    row->SLevelXianDing = minLevel;
    row->SValueBase = base;
    row->SDieDaiXiShu = sizeGrowth;
    row->SLevelXiShu = levelGrowth;
    row->SValueType = valueType;
    return row;
}

}  // namespace beidong

List<Ref<Skill::Skill_BeiDong_Base>> BuildSkillBeiDongList() {
    auto list = NewList<Ref<Skill::Skill_BeiDong_Base>>();
    beidong::AppendBonusRows(*list);
    beidong::AppendBattleRows(*list);
    return list;
}

}  // namespace content
