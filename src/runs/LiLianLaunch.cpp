/*
 * Turns a follower and a difficulty into a complete training run and hands that run to the
 * training scene. BeginLiLian asks CreateLiLianTanSuoModel for the record, which builds the
 * trainee first and gives up there if that fails, then adds the stage and the run parameters. The
 * scene load carries only a name, so the record has to lie in CunDangManager's static fields
 * before the load is asked for.
 */
#include "runs/LiLianLaunch.h"

#include <array>
#include <string>

#include "content/GuaiWuManager.h"
#include "content/GuanQiaModelManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "rules/SkillManager.h"
#include "runs/RunRecord.h"

namespace {

// The fixed order of the records; the slot marked by an empty name is one of kMiddle.
constexpr std::array<const char*, 22> kStages = {
    "霍格", "治安官哈迦德", "治安官杜汉", "老瞎眼", "哀嚎洞穴", "长颈龙", "死亡矿井", "影牙城堡", "暴风城监狱",
    "诺莫瑞根", "剃刀沼泽", "血色修道院", "剃刀高地", "祖尔法拉克", "奥达曼", "玛拉顿", "沉没的神庙", "黑石深渊",
    "", "黑石塔上层", "熔火之心", "黑翼之巢"};
// One of these is drawn per run for the empty slot of kStages; the bounds 0 and 6 of that roll
// must follow the size of this array.
constexpr std::array<const char*, 7> kMiddle = {"黑石塔下层", "通灵学院", "斯坦索姆正门", "斯坦索姆后门",
                                                "厄运之槌西", "厄运之槌东", "厄运之槌北"};

// n × (-0.2) + 1.2 and its kin, in single precision as the run shows them.
float Linear(int n, float slope, float base) { return static_cast<float>(n) * slope + base; }

// A missing list or a null entry counts as no damage skill, so a monster without actives answers
// false.
bool HasDamageSkill(const GuaiWu& g) {
    if (g.GSkillList_ZhuDong)
        for (const auto& s : *g.GSkillList_ZhuDong)
            if (s && s->SType.str() == "伤害") return true;
    return false;
}

}  // namespace

Ref<FireModel::LiLianModel> LiLianLaunch::CreateLiLianModel(int nanDu) {
    auto m = New<FireModel::LiLianModel>();
    // Difficulties 1, 2 and 3 give 50, 40 and 30 here, and 60, 50 and 40 starting coins in
    // CurrLiLianBi.
    m->CurrRongLiang = 60 - 10 * nanDu;
    m->CurrJingYan = 0;
    // Each step of difficulty takes 0.2 off: 1.0, 0.8 and 0.6 for 1 to 3.
    m->CurrJingYanBeiLv = Linear(nanDu, -0.2f, 1.2f);
    m->CurrType = "普通";
    // 0.20, 0.15 and 0.10 for difficulties 1 to 3.
    m->CurrZhangHouHuiFu = Linear(nanDu, -0.05f, 0.25f);
    m->CurrGouMaiZheKou = 3.0f;
    m->CurrZhanHouLiLianBiBeiLv = Linear(nanDu, -0.2f, 1.2f);
    m->CurrLiLianBi = 70 - 10 * nanDu;
    m->CurrShuXingJiaCheng = Linear(nanDu, -0.2f, 1.2f);
    m->Dic_NengLi = NewDict<Str>();
    m->Dic_JiangLi = NewDict<int>();
    return m;
}

Ref<GuanQiaModel> LiLianLaunch::CreateLiLianGuanQia(int nanDu) {
    auto g = New<GuanQiaModel>();
    g->GuanQiaName = kGuanQiaName;
    g->GuanQiaLevel = kLevel;
    g->GuanQiaNanDu = nanDu;
    g->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>();
    GuanQiaModelManager& stages = GuanQiaModelManager::GetInstrance();
    for (const char* name : kStages) {
        const std::string stage = *name ? name : kMiddle[static_cast<std::size_t>(MyTool::RollDianOne(0, 6))];
        // A stage the catalogue lacks has logged its error; the record is left out rather than
        // fought as an empty wave.
        if (auto wave = stages.GetSuiJiGuanQiaRecordModelByFName(stage)) g->GuanQiaRecordList->push_back(wave);
    }
    return g;
}

Ref<GuaiWu> LiLianLaunch::CreateLiLianGuaiWu(const Ref<User::UGuaiWuModel>& gObjM) {
    if (!gObjM || !gObjM->GuaiWuObj) {
        eng::Log::Error("开始历练时没有随从对象");
        return nullptr;
    }
    const GuaiWu& follower = *gObjM->GuaiWuObj;
    const auto kind = GuaiWuManager::GetGuaiWu_BaseByName(follower.GName_base);
    if (!kind) {
        eng::Log::Error("开始历练时找不到怪物类别：" + follower.GName_base.str());
        return nullptr;
    }
    Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByGuaiWu_Base(kind, follower.GName, "普通", kLevel, nullptr, nullptr, 1.0f, false);
    if (!g) return nullptr;
    if (!HasDamageSkill(*g)) {
        // A monster built without actives may have no list at all, so one is made before the push.
        if (!g->GSkillList_ZhuDong) g->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
        if (auto s = SkillManager::GetSkill_ZhuDongByName("重击", kLevel, g->GTiXing, 0.0f)) g->GSkillList_ZhuDong->push_back(s);
    }
    // The fresh monster takes over the follower's Id, which ties the trainee to the follower it
    // stands for.
    g->Id = follower.Id;
    return g;
}

Ref<FireModel::TanSuoModel> LiLianLaunch::CreateLiLianTanSuoModel(const Ref<User::UGuaiWuModel>& gObjM, int nanDu) {
    const Ref<GuaiWu> trainee = CreateLiLianGuaiWu(gObjM);
    if (!trainee) return nullptr;
    auto r = runs::NewEmptyRunRecord();
    r->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(trainee, fire::kWo, nullptr);
    r->CurrGuanQiaObj = CreateLiLianGuanQia(nanDu);
    r->CurrJinDu = 0;
    r->CurrLiLianModel = CreateLiLianModel(nanDu);
    return r;
}

bool LiLianLaunch::BeginLiLian(const Ref<User::UGuaiWuModel>& gObjM, int nanDu) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // Built before the static fields are touched, so a failure leaves an earlier run in place.
    const auto run = CreateLiLianTanSuoModel(gObjM, nanDu);
    if (!run) return false;
    CunDangManager::currTanSuoModel_temp = run;
    // A settlement left over from an earlier fight must not be read as a result of this run.
    CunDangManager::currFireJieSuan_temp = nullptr;
    eng::LoadScene("Fire_LiLian");
    return true;
}
