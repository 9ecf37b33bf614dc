// Every record type of the game in one include.
#pragma once

#include "core/records/BuJian.h"
#include "core/records/ComModel.h"
#include "core/records/FireModel.h"
#include "core/records/Goods.h"
#include "core/records/GuaiWu.h"
#include "core/records/GuanQiaModel.h"
#include "core/records/JuQing.h"
#include "core/records/Map.h"
#include "core/records/QiHun.h"
#include "core/records/RecordBase.h"
#include "core/records/ShenQiQiangHua.h"
#include "core/records/Skill.h"
#include "core/records/TimerData.h"
#include "core/records/User.h"
#include "core/records/Work.h"
