// Starting a training: a level-60 follower goes through the 22 boss records of the stage "历练"
// as a trainee built afresh from its monster kind. The hub's start of a training is this call;
// the crystals are paid by the follower detail before it.
#pragma once

#include "core/records/Records.h"

class LiLianLaunch {
public:
    static constexpr const char* kGuanQiaName = "历练";
    static constexpr int kLevel = 60;

    // The run parameters of difficulty nanDu (1 to 3).
    static Ref<FireModel::LiLianModel> CreateLiLianModel(int nanDu);
    // The training stage: 22 boss waves drawn from the fixed stages in their order.
    static Ref<GuanQiaModel> CreateLiLianGuanQia(int nanDu);
    // The trainee of a follower: its kind at level 60, tier "普通", its own name and Id, with
    // "重击" added when none of its actives deals damage. Null (with an error line) for a
    // follower whose kind the catalogue does not know.
    static Ref<GuaiWu> CreateLiLianGuaiWu(const Ref<User::UGuaiWuModel>& gObjM);
    // The whole run record, or null when no trainee can be built.
    static Ref<FireModel::TanSuoModel> CreateLiLianTanSuoModel(const Ref<User::UGuaiWuModel>& gObjM, int nanDu);

    // Hands the run over and loads "Fire_LiLian". False, with nothing changed, when the record
    // cannot be built; the caller checks CreateLiLianGuaiWu before it takes the crystals.
    static bool BeginLiLian(const Ref<User::UGuaiWuModel>& gObjM, int nanDu);
};
