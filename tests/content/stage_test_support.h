// Shared fixture of the stage tests: a scripted game stream for the rare roll and skill makers
// that record every call and hand back a marked instance, so that the tables can be read
// without the skill catalogue.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GuanQiaModelManager.h"
#include "engine/Random.h"

namespace stagetest {

struct SkillCall {
    char kind;  // 'P' passive, 'A' active
    std::string name;
    int level;
    std::string chiCun;
    float value;
    bool operator==(const SkillCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const SkillCall& c) {
    return o << c.kind << ' ' << c.name << " (" << c.level << ", " << c.chiCun << ", " << c.value << ")";
}

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedBeiDong_ = GuanQiaModelManager::SkillMaker_BeiDong();
        savedZhuDong_ = GuanQiaModelManager::SkillMaker_ZhuDong();
        GuanQiaModelManager::SkillMaker_BeiDong() = [this](const std::string& n, int l, const std::string& c, float v) {
            calls.push_back({'P', n, l, c, v});
            auto s = New<Skill::Skill_BeiDong>();
            s->SkillName_base = n;
            s->SkillName = n;
            s->SValue = v;
            return s;
        };
        GuanQiaModelManager::SkillMaker_ZhuDong() = [this](const std::string& n, int l, const std::string& c, float v) {
            calls.push_back({'A', n, l, c, v});
            auto s = New<Skill::Skill_ZhuDong>();
            s->SName = n;
            s->SCD = v;
            return s;
        };
    }
    void TearDown() override {
        GuanQiaModelManager::SkillMaker_BeiDong() = savedBeiDong_;
        GuanQiaModelManager::SkillMaker_ZhuDong() = savedZhuDong_;
    }

    // One request with the rare roll scripted to `roll`.
    Ref<GuanQiaModel> Build(const Str& key, int roll, bool forced = false) {
        random->Push(roll);
        return GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName(key, forced);
    }

    std::shared_ptr<eng::ScriptedRandom> random = std::make_shared<eng::ScriptedRandom>();
    std::vector<SkillCall> calls;

private:
    eng::ScopedGameRandom guard_{random};
    GuanQiaModelManager::BeiDongSkillMaker savedBeiDong_;
    GuanQiaModelManager::ZhuDongSkillMaker savedZhuDong_;
};

// A text of everything a group holds, to compare groups and waves across builds.
inline std::string Describe(const GuanQiaModel::GuaiWuFenBuModel& g) {
    std::string s = g.GName + "|" + g.GName_Base + "|" + g.GType + "|" + std::to_string(g.GCount) + "|" +
                    std::to_string(g.GLevel) + "|" + std::to_string(g.GJiaCheng);
    s += g.GSkillList_BeiDong ? "|P:" : "|P-";
    if (g.GSkillList_BeiDong)
        for (const auto& k : *g.GSkillList_BeiDong) s += k->SkillName_base + "*" + std::to_string(k->SValue) + ",";
    s += g.GSkillList_ZhuDong ? "|A:" : "|A-";
    if (g.GSkillList_ZhuDong)
        for (const auto& k : *g.GSkillList_ZhuDong) s += k->SName + "*" + std::to_string(k->SCD) + ",";
    return s;
}

inline std::vector<std::string> DescribeWave(const GuanQiaModel::GuanQiaRecordModel& w) {
    std::vector<std::string> out{std::to_string(w.ROrder) + "/" + std::to_string(w.RLevel)};
    for (const auto& g : *w.RGuaiWuFenBuList) out.push_back(Describe(*g));
    return out;
}

inline std::vector<std::vector<std::string>> DescribeStage(const GuanQiaModel& m) {
    std::vector<std::vector<std::string>> out{{m.GuanQiaName + "/" + std::to_string(m.GuanQiaLevel) + "/" +
                                               std::to_string(m.GuanQiaNanDu)}};
    for (const auto& w : *m.GuanQiaRecordList) out.push_back(DescribeWave(*w));
    return out;
}

// The wave of that ROrder, or null.
inline Ref<GuanQiaModel::GuanQiaRecordModel> WaveByOrder(const GuanQiaModel& m, int rOrder) {
    for (const auto& w : *m.GuanQiaRecordList)
        if (w->ROrder == rOrder) return w;
    return nullptr;
}

}  // namespace stagetest
