// What the files holding the passive skill rows share. Not part of the content interface:
// readers go through BaseManager::list_Skill_BeiDong.
#pragma once

#include <vector>

#include "core/records/Skill.h"

namespace content::beidong {

using Row = Ref<Skill::Skill_BeiDong_Base>;
using Rows = std::vector<Row>;

Row MakeRow(const char* type, const char* name, const char* parts, int minLevel, float base,
            float sizeGrowth, float levelGrowth, const char* valueType);

// Rows 1 to 68, group "加成".
void AppendBonusRows(Rows& rows);
// Rows 69 to 130, groups "战斗" and "其它"; the "其它" block sits inside the "战斗" rows.
void AppendBattleRows(Rows& rows);

}  // namespace content::beidong
