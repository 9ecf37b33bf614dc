// Rolling follower equipment: the grade factor, a piece of a given kind and grade, and the
// piece handed out by chance.
#include <stdexcept>
#include <vector>

#include "content/BaseManager.h"
#include "engine/Guid.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/SuiCongTables.h"

using progression::SuiCongKindBonus;
using progression::SuiCongSecondary;

namespace {

// Rolls new follower equipment without storing it. A piece gets a main value from its own kind,
// then affixes borrowed from other kinds of the same slot, then a random number of secondaries,
// with every range scaled by grade. The candidates are drawn from shrinking lists, so no bonus is
// picked twice on one piece. The draw by chance picks grade and kind first, has the piece rolled
// the same way and hands back only its bag view.
constexpr int kMinPinZhi = 1;
constexpr int kMaxPinZhi = 5;

std::vector<const SuiCongKindBonus*> KindsOfSlot(bool armour) {
    std::vector<const SuiCongKindBonus*> out;
    for (const SuiCongKindBonus& k : progression::SuiCongKindBonusTable()) {
        // Slots fall into two groups, "护具" and everything else. The pointers lead into the table
        // itself, so the table must outlive the list.
        if ((std::string_view(k.slot) == "护具") == armour) out.push_back(&k);
    }
    return out;
}

std::vector<const SuiCongSecondary*> SecondariesOfSlot(bool armour) {
    std::vector<const SuiCongSecondary*> out;
    for (const SuiCongSecondary& s : progression::SuiCongSecondaryTable()) {
        if ((std::string_view(s.slot) == "护具") == armour) out.push_back(&s);
    }
    return out;
}

// Draws one element at a random position and takes it out, so nothing is drawn twice.
template <class T>
T TakeRandom(std::vector<T>& from) {
    // Both ends of the roll count, hence size - 1. The list must not be empty, which the callers
    // check before each draw.
    const int index = MyTool::RollDianOne(0, static_cast<int>(from.size()) - 1);
    T picked = from.at(static_cast<std::size_t>(index));
    from.erase(from.begin() + index);
    return picked;
}

int RollScaled(int low, int high, int pinzhi) {
    // Both ends are scaled before the roll, so every whole number between them can come up. A
    // range of 10 to 20 at grade 5 (factor 3) rolls 30 to 60; scaling a finished roll would give
    // only multiples of 3.
    return MyTool::RollDianOne(GoodsManager::GetShuXingJiaChengByPinZhi(low, pinzhi),
                               GoodsManager::GetShuXingJiaChengByPinZhi(high, pinzhi));
}

// An affix is worth three tenths of a full roll of its kind.
void RollAffix(Goods::Goods_SuiCong& piece, const SuiCongKindBonus& k, int pinzhi) {
    const Ref<Goods::Goods_SuiCong_Base> kind = GoodsManager::GetGoods_SuiCong_BaseByName(k.kind);
    if (!kind) {
        eng::Log::Error(std::string("随从装备种类[") + k.kind + "]不在目录中，这条词缀没有生成");
        return;
    }
    const int roll = RollScaled(kind->GValue_min, kind->GValue_max, pinzhi);
    // A roll of 50 leaves 15. The bonus is assigned, not added, so a kind must not be drawn twice
    // for one piece.
    piece.*k.bonus = MyTool::RoundToInt(static_cast<float>(roll) * 0.3f);
}

// Turns a roll of 1 to 100 into a grade, testing the highest threshold first. Type 0 gives grade 1
// for 1-49, 2 for 50-84, 3 for 85-98 and 4 for 99-100. Other types give grade 3 for 1-39, 4 for
// 40-89 and 5 for 90-100.
int PinZhiOfRoll(int type, int a) {
    if (type == 0) {
        if (a >= 99) return 4;
        if (a >= 85) return 3;
        if (a >= 50) return 2;
        return 1;
    }
    if (a >= 90) return 5;
    if (a >= 40) return 4;
    return 3;
}

}  // namespace

int GoodsManager::GetShuXingJiaChengByPinZhi(int currValue, int pinzhi) {
    // Grade 1 gives a factor of 1.4 and grade 5 gives 3.0, so a value of 10 becomes 14 or 30.
    const float factor = static_cast<float>(pinzhi) * 0.4f + 1.0f;
    return MyTool::RoundToInt(factor * static_cast<float>(currValue));
}

Ref<GoodsManager::SuiCongBase> GoodsManager::GetGoods_SuiCong_BaseByName(const std::string& gName) {
    // Callers receive a clone, so changing it leaves the catalogue as it is.
    return MyTool::CloneObj(progression::FindFirst(BaseManager::list_SuiCongGoodsBase,
                                                   [&](const SuiCongBase& k) { return k.GName == gName; }));
}

Ref<GoodsManager::SuiCong> GoodsManager::CreateSuiCongGoodsByBaseObj(const Ref<SuiCongBase>& currObj_base, int pinzhi) {
    if (!currObj_base) {
        eng::Log::Error("没有随从装备种类，不能生成随从装备");
        return nullptr;
    }
    // Past grade 5 there are more affixes and secondaries to draw than a slot has.
    if (pinzhi < kMinPinZhi || pinzhi > kMaxPinZhi) {
        eng::Log::Error("随从装备[" + currObj_base->GName + "]的品质" + std::to_string(pinzhi) +
                        "不在1到5之间，不能生成");
        return nullptr;
    }
    auto piece = New<SuiCong>();
    piece->Id = eng::NewGuid();
    piece->GName = currObj_base->GName;
    piece->GPinZhi = pinzhi;
    piece->GSort = currObj_base->GSort;
    piece->GPosition = "";

    const int mainValue = RollScaled(currObj_base->GValue_min, currObj_base->GValue_max, pinzhi);
    // The slot decides both candidate lists, so armour draws only armour bonuses and other pieces
    // only the rest.
    const bool armour = currObj_base->GSort == "护具";
    std::vector<const SuiCongKindBonus*> kinds = KindsOfSlot(armour);
    std::vector<const SuiCongSecondary*> secondaries = SecondariesOfSlot(armour);

    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        if (currObj_base->GName == (*it)->kind) {
            (*piece).*(*it)->bonus = mainValue;
            // The piece's own kind leaves the candidates, otherwise an affix could overwrite the
            // main value with a smaller one. The erase invalidates the iterator, so the loop has
            // to end right after it.
            kinds.erase(it);
            break;
        }
    }
    // One affix fewer than the grade: none at grade 1, four at grade 5, or fewer if the kinds run
    // out. A kind missing from the catalogue still uses up its turn.
    for (int i = 0; i < pinzhi - 1 && !kinds.empty(); ++i) RollAffix(*piece, *TakeRandom(kinds), pinzhi);
    if (pinzhi >= 2) {
        // The number of secondaries is itself random: grade 4 gets 0 to 3 of them, and grade 1
        // never reaches this roll.
        const int count = MyTool::RollDianOne(0, pinzhi - 1);
        for (int i = 0; i < count && !secondaries.empty(); ++i) {
            const SuiCongSecondary& s = *TakeRandom(secondaries);
            (*piece).*s.bonus = RollScaled(s.low, s.high, pinzhi);
        }
    }
    return piece;
}

Ref<GoodsManager::SuiCong> GoodsManager::CreateSuiCongGoodsByGName(const std::string& gName, int pinzhi) {
    const Ref<SuiCongBase> kind = GetGoods_SuiCong_BaseByName(gName);
    if (!kind) {
        eng::Log::Error("没有名为[" + gName + "]的随从装备种类，不能生成随从装备");
        return nullptr;
    }
    return CreateSuiCongGoodsByBaseObj(kind, pinzhi);
}

Ref<Goods> GoodsManager::ChouQuSuiCongGoodsByGaiLv(int type, int gailv) {
    try {
        // A gailv of 100 always passes and 0 never does. A failed roll is an ordinary result, so
        // it returns null without an error line.
        if (MyTool::RollDianOne(1, 100) > gailv) return nullptr;
        const int pinzhi = PinZhiOfRoll(type, MyTool::RollDianOne(1, 100));
        const auto& kinds = BaseManager::list_SuiCongGoodsBase;
        // The exceptions here stay inside the method: the handler below turns them into one error
        // line and null.
        if (!kinds || kinds->empty()) throw std::runtime_error("no equipment kinds");
        const int index = MyTool::RollDianOne(0, static_cast<int>(kinds->size()) - 1);
        const Ref<SuiCong> piece = CreateSuiCongGoodsByBaseObj(kinds->at(static_cast<std::size_t>(index)), pinzhi);
        if (!piece) throw std::runtime_error("no piece rolled");
        // The view carries the kind and the grade but not the rolled values. When it goes through
        // AddGoodsList, a new piece of that kind and grade is rolled.
        return GetGoodsObjByGoods_SuiCong(piece);
    } catch (const std::exception&) {
        eng::Log::Error("根据概率抽取随从装备时出错");
        return nullptr;
    }
}
