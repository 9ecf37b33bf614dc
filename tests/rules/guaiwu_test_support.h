// Shared by the monster rule tests: the real catalogue, an empty live state with a level-6
// player, a hand-made kind whose numbers show each rule, and helpers to fuse parts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules_test_support.h"
#include "support/LiveState.h"

namespace guaiwutest {

// Gives each monster rule test a fresh live state and makes the inputs the monster builder takes.
// SetUp lets the catalogue fixture load its tables and clear the log, then installs a level-6 user
// and empty lists in the static state; Player and AddPart work on that state, so they need SetUp
// to have run. The kind and skill helpers return new objects on each call, and Build passes them
// to GuaiWuManager with defaults that leave most rules idle. A test then reads the finished
// monster, or counts log entries to see what was reported.
class GuaiWuTest : public rulestest::CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Has to run before the assignments below, which put in the state the test is meant to
        // see.
        testsupport::ClearLiveState();
        auto user = New<User>();
        user->ULevel = 6;
        user->UTiShengList = NewList<Ref<User::UTiShengValue>>();
        CunDangManager::currUserObj = user;
        CunDangManager::currGoodsList = NewList<Ref<Goods>>();
        CunDangManager::currBuJianList = NewList<Ref<BuJian>>();
        CunDangManager::currSuiCongGoodsList = NewList<Ref<Goods::Goods_SuiCong>>();
        CunDangManager::currUserGuaiWuList = NewList<Ref<User::UGuaiWuModel>>();
        CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
    }
    void TearDown() override {
        // The live state is static and outlives the fixture, so it is emptied here or the next
        // test would inherit it.
        testsupport::ClearLiveState();
        CatalogueTest::TearDown();
    }

    static int Count(eng::LogType type) {
        int n = 0;
        // The comparison adds 0 or 1, so n ends as the number of recent entries of this type.
        for (const auto& entry : eng::Log::Recent()) n += entry.first == type;
        return n;
    }

    static User& Player() { return *CunDangManager::currUserObj; }

    // A kind without growth or skills of its own: at any level each attribute is the row's.
    static Ref<GuaiWu::GuaiWu_Base> PlainKind(int xue = 1000, int gong = 100) {
        auto k = New<GuaiWu::GuaiWu_Base>();
        k->GSort = "野兽";
        k->GName = "测试兽";
        k->GTiXing = "中";
        k->GXue = xue;
        k->GQiLi_add = 10;
        k->GGong_wuli = gong;
        k->GFang_wuli = 10;
        k->GFang_huo = 10;
        // Unlike the two defences of 10, so a test can see that tier scaling leaves this one at 7.
        k->GFang_baoji = 7;
        k->GSkillNameList_BeiDong = NewList<Str>();
        k->GSkillNameList_ZhuDong = NewList<Str>();
        return k;
    }

    static Ref<Skill::Skill_BeiDong> Passive(const std::string& base, float value, const std::string& type = "值") {
        auto p = New<Skill::Skill_BeiDong>();
        p->SkillName_base = base;
        p->SkillName = base;
        p->SValue = value;
        // "值" makes the value a flat amount, "百分比" a percentage.
        p->SValueType = type;
        return p;
    }

    static Ref<Skill::Skill_ZhuDong> Active(const std::string& name, float cd, int damage = 10) {
        auto a = New<Skill::Skill_ZhuDong>();
        a->SName = name;
        a->SCD = cd;
        a->SShangHai_val = damage;
        a->SState_list = NewList<Ref<Skill::SkillState>>();
        return a;
    }

    static List<Ref<Skill::Skill_BeiDong>> Passives(std::initializer_list<Ref<Skill::Skill_BeiDong>> items) {
        return NewList<Ref<Skill::Skill_BeiDong>>(items);
    }
    static List<Ref<Skill::Skill_ZhuDong>> Actives(std::initializer_list<Ref<Skill::Skill_ZhuDong>> items) {
        return NewList<Ref<Skill::Skill_ZhuDong>>(items);
    }

    // Level 0 leaves growth out and a null list means no given skills. With hulue true the kind's
    // own skills and the marshal's extra passives stay out.
    static Ref<GuaiWu> Build(const Ref<GuaiWu::GuaiWu_Base>& kind, const std::string& type, int level = 0,
                             float jiaCheng = 1.0f, const List<Ref<Skill::Skill_BeiDong>>& beiDong = nullptr,
                             const List<Ref<Skill::Skill_ZhuDong>>& zhuDong = nullptr, bool hulue = false) {
        return GuaiWuManager::GetGuaiWuByGuaiWu_Base(kind, "测试", type, level, beiDong, zhuDong, jiaCheng, hulue);
    }

    // Stores a part with its bag entry; fused (position 1) unless told otherwise.
    static Ref<BuJian> AddPart(const std::string& bType, float bVal, int position = 1) {
        auto part = New<BuJian>();
        // Numbered by the list size before the push, so the first part is "part-0"; ids stay
        // distinct as long as a test removes no parts.
        part->Id = "part-" + std::to_string(CunDangManager::currBuJianList->size());
        part->BType = bType;
        part->BName = bType;
        part->BChiCun = "中";
        part->BLevel = 10;
        part->BPinZhi = 1;
        part->BVal = bVal;
        part->BSkill_BeiDongList = NewList<Ref<Skill::Skill_BeiDong>>();
        CunDangManager::currBuJianList->push_back(part);
        auto entry = New<Goods>();
        entry->GId = "entry-" + part->Id;
        entry->GSort = "部件";
        entry->GName_base = bType;
        // The bag entry finds its part through this id, so both must carry the same text.
        entry->GBuJianId = part->Id;
        entry->GCount = 1;
        entry->GPosition = position;
        CunDangManager::currGoodsList->push_back(entry);
        return part;
    }
};

}  // namespace guaiwutest
