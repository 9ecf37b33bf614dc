// A running engine with the battle screen of scene "Fire", an empty run record and fight
// outcome, a player at level 30, a scripted random stream and small monster builders.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/FireModelManager.h"
#include "battle/FireScene.h"
#include "battle/Panel_fire.h"
#include "battle/fire_run_support.h"
#include "battle/one_fire_prefab.h"
#include "core/CunDangManager.h"
#include "content/BaseManager.h"
#include "core/PoolMgr.h"
#include "core/core_test_support.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/Random.h"
#include "core/MyTool.h"
#include "engine/Text.h"

namespace battletest {

// A group of `count` plain human warriors "兵" of `level` in a wave.
inline Ref<GuanQiaModel::GuaiWuFenBuModel> Group(int level, int count) {
    auto d = New<GuanQiaModel::GuaiWuFenBuModel>();
    d->GName_Base = "通用战士|人类|中";
    d->GName = "兵";
    d->GType = "普通";
    d->GLevel = level;
    d->GCount = count;
    d->GJiaCheng = 1.0f;
    return d;
}

inline Ref<GuaiWu> Mon(const std::string& name, int hp, int level = 10) {
    auto g = New<GuaiWu>();
    g->Id = eng::NewGuid();
    g->GName = name;
    g->GName_base = name;
    g->GType = "普通";
    g->GSort = "人类";
    g->GTiXing = "中";
    g->GLevel = level;
    g->GXue_max = hp;
    g->GSkillList_BeiDong = NewList<Ref<Skill::Skill_BeiDong>>();
    g->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    g->GSkillList_BeiDong2 = NewList<Ref<Skill::Skill_BeiDong>>();
    return g;
}

inline Ref<Skill::Skill_BeiDong> Passive(const std::string& base, float value, const std::string& group = "战斗") {
    auto p = New<Skill::Skill_BeiDong>();
    p->SType = group;
    p->SkillName = base;
    p->SkillName_base = base;
    p->SValue = value;
    return p;
}

inline Ref<Skill::SkillState> State(const std::string& name, const std::string& type, float val, float seconds) {
    auto s = New<Skill::SkillState>();
    s->StateName = name;
    s->StateType = type;
    s->StateVal = val;
    s->StateSeconds = seconds;
    s->StateGaiLv = 100;
    return s;
}

inline Ref<Skill::Skill_ZhuDong> Active(const std::string& name, const std::string& target, int val, int priority = 1) {
    auto s = New<Skill::Skill_ZhuDong>();
    s->SName = name;
    s->SType = "伤害";
    s->SDuiXiang = target;
    s->SShangHai_type = "物理";
    s->SShangHai_val = val;
    s->SMuBiaoCount_min = 1;
    s->SMuBiaoCount_max = 1;
    s->SYouXianJi = priority;
    s->SCD = 3.0f;
    s->SXiaoHao = 20;
    s->SState_list = NewList<Ref<Skill::SkillState>>();
    return s;
}

// The battle screen without its own start: these tests put their combatants on the field by
// hand instead of building them from a run record.
class HandBuiltPanel_fire : public Panel_fire {
    ENG_COMPONENT(HandBuiltPanel_fire)
protected:
    void Start() override {}
};

// The battle screen of the running scene. When the scene is gone (a fight that ended early and
// went back to its run) the test fails with that said, rather than the program stopping on a
// missing node: gtest reports the exception as this test's failure.
inline Panel_fire& FirePanel(eng::Engine& e) {
    eng::Node* node = e.FindPath("Canvas/Panel_fire");
    Panel_fire* panel = node ? node->GetComponent<Panel_fire>() : nullptr;
    if (!panel) throw std::runtime_error("no battle screen Canvas/Panel_fire: the scene \"Fire\" is gone");
    return *panel;
}

// The pooled cards and markers of an earlier test must not come back in this one.
inline void EmptyPools() {
    PoolMgr::GetInstrance().poolDic.clear();
    PoolMgr::GetInstrance().poolObj.Reset();
}

// The game's own scene "Fire" on loaded catalogues, with stand-ins for the run scenes a fight
// goes back to.
class RealFireSceneTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EmptyPools();
        BaseManager::LoadBaseMessage();
        engine().RegisterScene("Fire", BuildFireScene);
        for (const char* s : {"Fire_TanSuo", "Fire_LiLian"}) engine().RegisterScene(s, [s](eng::Scene& sc) { sc.CreateRoot(s); });
    }
    Panel_fire& panel() { return FirePanel(engine()); }
};

class BattleTest : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EmptyPools();
        rnd = std::make_shared<eng::ScriptedRandom>();
        scope_ = std::make_unique<eng::ScopedGameRandom>(rnd);
        engine().RegisterScene("Fire", [](eng::Scene& s) {
            eng::Node& canvas = s.CreateRoot("Canvas");
            eng::Node& panel = canvas.AddChild("Panel_fire");
            Panel_fire& p = panel.AddComponent<HandBuiltPanel_fire>();
            p.tran_FireModelContent_left = &panel.AddChild("left");
            p.tran_FireModelContent_right = &panel.AddChild("right");
        });
        engine().StartScene("Fire");
        run = New<FireModel::TanSuoModel>();
        run->CurrNengLiNameList = NewList<Str>();
        CunDangManager::currTanSuoModel_temp = run;
        jieSuan = New<FireModel::FireJieSuanModel>();
        CunDangManager::currFireJieSuan_temp = jieSuan;
        firerun::Player(30, 0, 0, 100);
    }
    void TearDown() override {
        scope_.reset();
        EngineTest::TearDown();
    }

    Panel_fire& panel() { return FirePanel(engine()); }

    // A combatant of that monster on the field.
    one_fire_prefab& Add(const Ref<GuaiWu>& g, const std::string& side) {
        return panel().AddOneFireModel(FireModelManager::GetFireModelByGuaiWuObj(g, side, nullptr));
    }
    void Roll(std::initializer_list<double> values) {
        for (double v : values) rnd->Push(v);
    }
    void Roll(const std::vector<double>& values) {
        for (double v : values) rnd->Push(v);
    }
    // The floating texts shown on a combatant, oldest first.
    static std::vector<std::string> Texts(const one_fire_prefab& f) {
        std::vector<std::string> out;
        if (!f.tran_content_showText) return out;
        for (int i = 0; i < f.tran_content_showText->ChildCount(); ++i) {
            if (auto* t = f.tran_content_showText->GetChild(i)->GetComponent<eng::Text>()) out.push_back(t->text);
        }
        return out;
    }
    static std::string LastText(const one_fire_prefab& f) {
        const auto all = Texts(f);
        return all.empty() ? std::string() : all.back();
    }

    std::shared_ptr<eng::ScriptedRandom> rnd;
    Ref<FireModel::TanSuoModel> run;
    Ref<FireModel::FireJieSuanModel> jieSuan;

private:
    std::unique_ptr<eng::ScopedGameRandom> scope_;
};

}  // namespace battletest
