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

// The rows of one group: `GroupRows{"加成"}(...)` is MakeRow with that group.
struct GroupRows {
    const char* type;
    Row operator()(const char* name, const char* parts, int minLevel, float base, float sizeGrowth, float levelGrowth,
                   const char* valueType) const {
        return MakeRow(type, name, parts, minLevel, base, sizeGrowth, levelGrowth, valueType);
    }
    // A passive that acts by being present: no value at any level or size, and no part gives it.
    Row Valueless(const char* name) const { return (*this)(name, "", 1, 0.0f, 0.0f, 0.0f, "值"); }
};

// Rows 1 to 68, group "加成".
void AppendBonusRows(Rows& rows);
// Rows 69 to 130, groups "战斗" and "其它"; the "其它" block sits inside the "战斗" rows.
void AppendBattleRows(Rows& rows);

}  // namespace content::beidong
