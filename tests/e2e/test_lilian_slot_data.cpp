// Writes the prepared slot of the follower journey (tests/e2e/data/lilian/cundang1) with the
// game's own record builders and savers. Run it again when a record's fields change, from the
// build folder, with CANGLAN_SLOT_OUT set to that data folder:
//     tests/test_e2e --gtest_also_run_disabled_tests --gtest_filter=LiLianSlotData.*
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "engine/Files.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"

namespace {

// A follower promoted by its trial, as the follower detail leaves it.
Ref<User::UGuaiWuModel> PassedFollower(const std::string& kind, const std::string& name) {
    auto gm = New<User::UGuaiWuModel>();
    gm->GuaiWuObj = GuaiWuManager::GetGuaiWuByGuaiWuMsg(kind, name, "普通", 60, nullptr, nullptr, 1.0f, false);
    const std::string id = gm->GuaiWuObj->Id;
    gm->GuaiWuObj = GuaiWuManager::GuaiWuDoneShiLian(gm->GuaiWuObj);
    gm->GuaiWuObj->Id = id;
    gm->IsShiLian = true;
    gm->GShuXingUpList = NewList<Ref<User::UTiShengValue>>();
    return gm;
}

}  // namespace

// A level-60 player with the starting kit of a record begun that high (full resonance and
// essence to tame with, a brain, gear food), its brain fused; a level-60 follower past its
// trial; three training crystals.
TEST(LiLianSlotData, DISABLED_WriteThePreparedSlot) {
    const char* out = std::getenv("CANGLAN_SLOT_OUT");
    ASSERT_TRUE(out && *out) << "set CANGLAN_SLOT_OUT to the folder to write";
    std::filesystem::remove_all(std::filesystem::path(out) / "cundang1");
    eng::Files::SetDataDir(out);
    BaseManager::LoadBaseMessage();
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);

    const Ref<User> old = CunDangManager::currUserObj;
    CunDangManager::currUserObj = UserManager::CreateUserObj(60);
    CunDangManager::currUserObj->UCurrMap = old->UCurrMap;
    CunDangManager::currUserObj->UCurrQuYu = old->UCurrQuYu;
    BuJianManager::AddBuJianList(CunDangManager::tempData_BuJianAddList);
    GoodsManager::AddGoodsList(CunDangManager::tempData_GoodsAddList);
    const auto brains = GoodsManager::GetGoodsListByTiaoJian(0, "部件", "大脑");
    for (const auto& g : *brains) GoodsManager::ChangeBuJianByGoods(g);
    ASSERT_FALSE(BuJianManager::GetBuJianListByTiaoJian(1, "大脑")->empty());

    CunDangManager::currUserGuaiWuList->push_back(PassedFollower("秃鹫", "苍鹰"));
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("历练水晶", 3, 0));
    CunDangManager::SaveCunDang();
    eng::Files::SetDataDir({});
}
