// The monster kinds as the factory reads them: one row of values per kind, kept by family
// group in the GuaiWuKinds*.cpp tables. Rows are never handed out; GuaiWuManager builds a new
// record from a row on every lookup.
#pragma once

#include <vector>

namespace content {

// Attack by damage school, in the record's column order.
struct GuaiWuGong {
    int wuli = 0, ziran = 0, an = 0, huo = 0, bing = 0, ao = 0, shensheng = 0;
};

// Defence by school (there is no holy defence) and critical-hit resistance.
struct GuaiWuFang {
    int wuli = 0, ziran = 0, an = 0, huo = 0, bing = 0, ao = 0, baoji = 0;
};

// Extra-target chance is 0 for every kind, so the row has no column for it.
struct GuaiWuKindRow {
    const char* sort = "";    // family; "" for the generic kinds, whose key supplies it
    const char* name = "";    // kind key
    const char* tiXing = "";  // size word; "" for the generic kinds
    int xue = 0;
    int qiLiAdd = 0;
    float chengZhang = 0.0f;
    GuaiWuGong gong = {};
    GuaiWuFang fang = {};
    int baoJi = 0, baoJiShangHai = 0, lianJi = 0, zhuiJi = 0, jiHui = 0, fanShang = 0, geDang = 0, shanBi = 0;
    const char* buJianDiaoLuo = nullptr;  // nullptr: the kind never sets its drop list
    std::vector<const char*> beiDong = {};
    std::vector<const char*> zhuDong = {};
};

using GuaiWuKindRows = std::vector<GuaiWuKindRow>;

void AppendBeastKinds(GuaiWuKindRows& rows);
void AppendOtherKinds(GuaiWuKindRows& rows);
void AppendUndeadAndElementKinds(GuaiWuKindRows& rows);
void AppendDemonDragonAndMachineKinds(GuaiWuKindRows& rows);
void AppendPeopleKinds(GuaiWuKindRows& rows);
void AppendGenericKinds(GuaiWuKindRows& rows);

}  // namespace content
