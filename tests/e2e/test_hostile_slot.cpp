// A played slot with one field damaged by hand, then played into an exploration and into a
// follower's training. Run in the debug build, where the sanitizers stop the program at the
// first report: each damage ends in a refusal that keeps every file byte for byte, or in a game
// that plays, within bounded time and memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

const std::string kHub = "Canvas/Panel_main/Canvas/Image_content/";
const std::string kFollowerRows = "Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content/";

enum class Expect { Refused, Plays };

using Edit = std::function<std::string(const std::string&)>;

// A further file changed with the damage: what puts the damaged numbers into the fights.
struct Also {
    const char* file;
    Edit edit;
};

struct Damage {
    const char* what;
    const char* file;
    Edit edit;
    Expect expect;
    // The damage leaves nothing to start: no point in an unknown region, no training for a
    // follower of an unknown kind. Every other playable case must reach its fights.
    bool stopsShort = false;
    std::vector<Also> also = {};
    // How long the first fight of the run and of the training is played.
    double fightSeconds = 3.0;
};

// The first `from` in the text made `to`; the case is void when the text has none.
std::function<std::string(const std::string&)> Replace(std::string from, std::string to) {
    return [from, to](const std::string& text) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at == std::string::npos) return text;
        return text.substr(0, at) + to + text.substr(at + from.size());
    };
}

// A list file of `n` copies of `entry`.
std::function<std::string(const std::string&)> Entries(std::size_t n, std::string entry) {
    return [n, entry](const std::string&) {
        std::string text = "\xEF\xBB\xBF[";
        text.reserve(text.size() + n * (entry.size() + 1) + 1);
        for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + entry;
        return text + "]";
    };
}


// Every number under one of `keys` made `value`; the case is void when the text has none.
Edit SetAll(std::vector<std::string> keys, std::string value) {
    return [keys, value](const std::string& text) {
        std::string out = text;
        for (const std::string& k : keys) {
            const std::regex number("\"" + k + "\":-?[0-9.]+");
            EXPECT_TRUE(std::regex_search(out, number)) << k;
            out = std::regex_replace(out, number, "\"" + k + "\":" + value);
        }
        return out;
    };
}

// The edits one after the other.
Edit Then(std::vector<Edit> edits) {
    return [edits](const std::string& text) {
        std::string out = text;
        for (const Edit& e : edits) out = e(out);
        return out;
    };
}

// A list file with these entries in front of its own.
Edit Prepend(std::string entries) { return Replace("[{", "[" + entries + ",{"); }

// A list file of these entries alone.
Edit Holding(std::string entries) {
    return [entries](const std::string&) { return "\xEF\xBB\xBF[" + entries + "]"; };
}

// ---- the extremes a slot file may hold for what a fighter is made of ----------------------

const std::string kFollowerId = "099c2939-ea69-4a80-b9d3-061a3006c84b";
const Edit kDeployed = Replace("\"IsChuZhan\":false", "\"IsChuZhan\":true");

const std::vector<std::string> kAttributes = {
    "GXue_add",   "GQiLi_add",      "GGong_wuli", "GGong_ziran", "GGong_an",   "GGong_huo",     "GGong_bing",
    "GGong_ao",   "GGong_shensheng", "GFang_wuli", "GFang_ziran", "GFang_an",  "GFang_huo",     "GFang_bing",
    "GFang_ao",   "GFang_baoji",    "GBaoJi",     "GBaoJiShangHai", "GLianJi", "GZhuiJi",       "GJiHui",
    "GMuBiaoEWai", "GFanShang",     "GGeDang",    "GShanBi"};
const std::vector<std::string> kSkillNumbers = {"SShangHai_val", "SMuBiaoCount_max", "SBaoJi",  "SLianJi",
                                                "SZhuiJi",       "SShanBi_BeiDong",  "SGeDang_BeiDong"};

std::vector<std::string> Without(std::vector<std::string> keys, const std::vector<std::string>& gone) {
    for (const std::string& g : gone) keys.erase(std::remove(keys.begin(), keys.end(), g), keys.end());
    return keys;
}

// Each bonus kind of the player and of a follower three times over at `value`: together they
// pass int.
std::string Raises(const std::string& value) {
    std::string list;
    for (const char* sort : {"生命", "物伤", "自然伤", "火伤", "冰伤", "暗伤", "奥伤", "神圣伤", "物抗", "自然抗", "火抗",
                             "冰抗", "暗抗", "奥抗"})
        for (int i = 0; i < 3; ++i) list += std::string(list.empty() ? "" : ",") + "{\"TSort\":\"" + sort + "\",\"TValue\":" + value + "}";
    return "[" + list + "]";
}

// Three pieces of gear on the follower with every number at `value`.
std::string Gear(const std::string& value) {
    std::string list;
    for (const char* slot : {"武器", "护甲", "饰品"}) {
        std::string piece = std::string("{\"Id\":\"gear-") + slot + "\",\"GSort\":\"" + slot + "\",\"GPosition\":\"" + kFollowerId +
                            "\",\"GName\":\"" + slot + "\"";
        for (const char* k : {"GPinZhi", "GXue", "GGong_wuli", "GGong_huo", "GGong_bing", "GGong_ao", "GGong_an", "GGong_ziran",
                              "GFang_wuli", "GFang_huo", "GFang_bing", "GFang_ao", "GFang_an", "GFang_ziran", "GFanShang", "GJiHui",
                              "GBaoJi_ShangHai", "GBaoJi_Kang", "GBaoJi", "GLianJi", "GZhuiJi", "GMuBiaoEWai", "GGeDang", "GShanBi"})
            piece += std::string(",\"") + k + "\":" + value;
        list += (list.empty() ? "" : ",") + piece + "}";
    }
    return list;
}

// Fused parts of every kind that gives the player's figure a number, their passives, active
// skills and (on the stomach, the feet and the wings, which give the figure nothing else) second
// passives with every number at `value`.
std::string Passive(const char* type, const char* base, const std::string& value) {
    return std::string("{\"SType\":\"") + type + "\",\"SkillName\":\"x\",\"SkillName_base\":\"" + base + "\",\"SValue\":" + value +
           ".0,\"SValueType\":\"值\",\"SFuHeEWai\":" + value + "}";
}

std::string Parts(const std::string& value, const std::string& health) {
    std::string list;
    for (const char* type : {"爪", "牙", "皮", "眼睛", "肌腱", "心脏", "翅膀", "胃", "脚", "腺体"}) {
        const std::string v = std::string(type) == "肌腱" ? health : value;
        const bool second = std::string(type) == "胃" || std::string(type) == "脚" || std::string(type) == "翅膀";
        const std::string passives = Passive("加成", "初始拥有&点气力", value) + "," + Passive("加成", "初始拥有&点气力", value) + "," +
                                     Passive("加成", "野性之力光环", value) + "," + Passive("战斗", "血量低于&暴击几率提高20", value) +
                                     "," + Passive("战斗", "攻击有&概率使目标昏迷", value) + "," +
                                     Passive("战斗", "攻击削减目标气力&", value) + "," + Passive("战斗", "攻击增加目标技能CD&", value);
        list += std::string(list.empty() ? "" : ",") + "{\"Id\":\"part-" + type + "\",\"BType\":\"" + type + "\",\"BName\":\"野猪" +
                type + "\",\"BChiCun\":\"巨\",\"BPinZhi\":" + value + ",\"BLevel\":" + value + ",\"BFuHe\":" + value +
                ",\"BVal\":" + v + ".0,\"BPaiYiValue\":0,\"BQiangHuaValue\":0,\"BIsKaiQiSkill\":true,\"BRongHeCount\":0,\"BDesc\":\"\"" +
                ",\"BSkill_BeiDongList\":[" + passives + "],\"BIsDiErBeiDong\":" + (second ? "true" : "false") +
                ",\"BSkill_BeiDong2\":{\"SType\":\"加成\"," +
                "\"SkillName\":\"随从闪避强化\",\"SkillName_base\":\"\",\"SValue\":" + value + ".0,\"SValueType\":\"百分比\",\"SFuHeEWai\":" +
                value + "}}";
    }
    return list;
}

std::string FusedEntries() {
    std::string list;
    for (const char* type : {"爪", "牙", "皮", "眼睛", "肌腱", "心脏", "翅膀", "胃", "脚", "腺体"})
        list += std::string(list.empty() ? "" : ",") + "{\"GId\":\"fused-" + type + "\",\"GSort\":\"部件\",\"GName_base\":\"" + type +
                "\",\"GName\":\"野猪" + type + "\",\"GLevel\":60,\"GBuJianId\":\"part-" + type +
                "\",\"GCount\":1,\"GPosition\":1,\"GDesc\":null}";
    return list;
}

// A spirit in use whose slots, all on the fused claw, hold every ability that changes a number
// of a fight.
std::string Spirit() {
    std::string slots;
    for (const char* n : {"战神附体", "元素掌握", "强悍生命", "可靠盟友", "狂暴军团", "精神领袖", "力量掌控", "法术掌控", "防御大师",
                          "铁甲盟友", "抗性大师", "石肤军团", "防守反击", "扩大战果", "弱点掌握", "死缠烂打", "追猎者", "亡灵统领",
                          "嗜血狂魔", "野兽统领", "贪得无厌", "兵来将档", "飘忽不定", "无尽体能", "自然恢复", "光环强化", "狂热献祭",
                          "亡者传承", "反伤大师", "神圣格挡", "复仇之魂", "融合掌握", "融合分身", "野兽之友", "夹缝求生", "伤上加伤",
                          "龙类杀手", "野兽杀手", "人型杀手", "生命共享", "福泽盟友"})
        slots += std::string(slots.empty() ? "" : ",") + "{\"BType\":\"爪\",\"BIsJiHuo\":true,\"BNengLiObj\":{\"NName\":\"" + n +
                 "\",\"NDesc\":\"\"}}";
    return "{\"Id\":\"spirit\",\"QName\":\"灵\",\"QBuJianList\":[" + slots + "],\"QIsUsing\":true}";
}

// A fight at the extremes: every point of the hub leads into the first wave of a deep dungeon,
// whose foes last long enough for each fighter to act, and the fights are played for longer.
Damage AtTheExtremes(const char* what, const char* file, Edit edit, std::vector<Also> also = {}, bool stopsShort = false) {
    also.push_back({"currTanSuoList", [](const std::string& text) {
                        return std::regex_replace(text, std::regex("\"QGuanQiaName\":\"随机\""), "\"QGuanQiaName\":\"黑翼之巢\"");
                    }});
    return {what, file, std::move(edit), Expect::Plays, stopsShort, std::move(also), 6.0};
}

const Damage kDamages[] = {
    // The player record.
    {"level at the int minimum", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":-2147483648"), Expect::Refused},
    {"level at the int maximum", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":2147483647"), Expect::Refused},
    {"level above the last", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":999999999"), Expect::Plays},
    {"level zero", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":0"), Expect::Refused},
    {"level as a text", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":\"NaN\""), Expect::Refused},
    {"negative soul count", "currUserObj", Replace("\"UHunLiCount\":5000", "\"UHunLiCount\":-5000"), Expect::Plays},
    {"huge energy", "currUserObj", Replace("\"UNengLiang_curr\":100", "\"UNengLiang_curr\":999999999"), Expect::Plays},
    {"negative scroll count", "currUserObj", Replace("\"CCount\":20", "\"CCount\":-20"), Expect::Plays},
    {"unknown map and region", "currUserObj", Replace("\"UCurrQuYu\":\"明镜湖\"", "\"UCurrQuYu\":\"无名之地\""), Expect::Plays, true},
    {"bonus at the int maximum", "currUserObj",
     Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"生命\",\"TValue\":2147483647}]"), Expect::Plays},
    {"bonus near the bound", "currUserObj",
     Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"生命\",\"TValue\":999999999},{\"TSort\":\"物伤\",\"TValue\":-7}]"),
     Expect::Plays},
    {"unknown bonus", "currUserObj", Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"无\",\"TValue\":5}]"),
     Expect::Plays},
    {"NUL bytes in a resonance key", "currUserObj",
     Replace("\"GJinDu_max\":130", "\"GJinDu_max" + std::string(64, '\0') + "\":130"), Expect::Refused},
    {"raw line break in a text", "currUserObj", Replace("艾尔文森林", "艾尔文\n森林"), Expect::Refused},
    {"broken UTF-8 in a text", "currUserObj", Replace("艾尔文森林", "艾尔文\xE6\xA3"), Expect::Refused},
    // The follower.
    {"follower level at the int maximum", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":2147483647"),
     Expect::Plays},
    {"follower attack at the int maximum", "currUserGuaiWuList", Replace("\"GGong_wuli\":460", "\"GGong_wuli\":2147483647"),
     Expect::Refused},
    {"follower level past the last", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":999999999"), Expect::Plays},
    {"negative follower level", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":-3"), Expect::Plays, true},
    {"huge follower health", "currUserGuaiWuList", Replace("\"GXue_max\":33312", "\"GXue_max\":999999999"), Expect::Plays},
    {"huge follower attack", "currUserGuaiWuList", Replace("\"GGong_wuli\":460", "\"GGong_wuli\":999999999"), Expect::Plays},
    {"follower strikes again at every blow", "currUserGuaiWuList", Replace("\"GLianJi\":0", "\"GLianJi\":999999999"),
     Expect::Plays},
    {"passive value NaN", "currUserGuaiWuList", Replace("\"SValue\":32.0", "\"SValue\":\"NaN\""), Expect::Refused},
    {"cooldown Infinity", "currUserGuaiWuList", Replace("\"SCD\":3.0", "\"SCD\":\"Infinity\""), Expect::Refused},
    {"unknown follower kind", "currUserGuaiWuList", Replace("\"GName_base\":\"秃鹫\"", "\"GName_base\":\"无此兽\""), Expect::Plays, true},
    {"a million empty followers", "currUserGuaiWuList", Entries(1'000'000, "{}"), Expect::Refused},
    // The map points.
    {"wave count at the int maximum", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"2147483647\""),
     Expect::Plays},
    {"a thousand waves", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"" + [] {
         std::string w = "1";
         for (int i = 0; i < 999; ++i) w += ",1";
         return w;
     }() + "\""),
     Expect::Plays},
    {"negative wave count", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"-2,-1\""), Expect::Plays, true},
    {"difficulty past the last", "currTanSuoList", Replace("\"QNanDu\":1", "\"QNanDu\":99"), Expect::Plays},
    {"weights at the int maximum", "currTanSuoList",
     Replace("\"迪菲亚近战_迪菲亚强盗_60,迪菲亚近战_迪菲亚小偷_40\"", "\"迪菲亚近战_迪菲亚强盗_2147483647,迪菲亚近战_迪菲亚小偷_2147483647\""),
     Expect::Plays},
    {"unknown monster in the distribution", "currTanSuoList", Replace("迪菲亚强盗_60", "无此怪_60"), Expect::Plays},
    {"a million empty points", "currTanSuoList", Entries(1'000'000, "{}"), Expect::Refused},
    // The bag and the tasks.
    {"a million empty bag entries", "currGoodsList", Entries(1'000'000, "{}"), Expect::Refused},
    {"followers whose next save is too large", "currUserGuaiWuList", Entries(100'000, "{\"GuaiWuObj\":{}}"),
     Expect::Refused},
    {"negative stack", "currGoodsList", Replace("\"GCount\":", "\"GCount\":-"), Expect::Plays},
    {"unknown item", "currGoodsList", Replace("\"GName_base\":\"白色装备\"", "\"GName_base\":\"无此物\""), Expect::Plays},
    {"part level and value at the bound", "currBuJianList",
     Replace("\"BLevel\":60,\"BFuHe\":40,\"BVal\":80.0", "\"BLevel\":999999999,\"BFuHe\":999999999,\"BVal\":999999999.0"),
     Expect::Plays},
    {"flipped bit in a task key", "currWorkList", Replace("\"WLevel_min\"", "\"\x17Level_min\""), Expect::Refused},
    {"task needing the int maximum", "currWorkList", Replace("\"CountNeed\":", "\"CountNeed\":2147483647,\"x\":"),
     Expect::Plays},
    {"task at the int minimum level", "currWorkList", Replace("\"WLevel_min\":", "\"WLevel_min\":-2147483648,\"x\":"),
     Expect::Plays},
    {"part value at the int maximum", "currBuJianList", Replace("\"BPaiYiValue\":0", "\"BPaiYiValue\":2147483647"),
     Expect::Refused},
    // Fights at the extremes: the follower deployed, the player's figure fused and raised.
    AtTheExtremes("deployed follower at the top of every bound", "currUserGuaiWuList",
                  Then({kDeployed, SetAll(kAttributes, "999999999"), SetAll({"GXue_max"}, "2147483647"),
                        SetAll(kSkillNumbers, "999999999"), SetAll({"SValue", "StateVal"}, "999999999.0"),
                        SetAll({"StateGaiLv"}, "999999999")})),
    AtTheExtremes("deployed follower at the bottom of every bound but crit and reflect", "currUserGuaiWuList",
                  Then({kDeployed, SetAll(Without(kAttributes, {"GBaoJi", "GFanShang"}), "-999999999"),
                        SetAll({"GBaoJi", "GFanShang"}, "999999999"), SetAll(Without(kSkillNumbers, {"SShangHai_val"}), "-999999999"),
                        SetAll({"SShangHai_val"}, "999999999"), SetAll({"SValue", "StateVal"}, "-999999999.0")})),
    AtTheExtremes("deployed follower at level one with the top attributes", "currUserGuaiWuList",
                  Then({kDeployed, SetAll({"GLevel"}, "-2147483648"), SetAll(kAttributes, "999999999")}), {}, true),
    AtTheExtremes("deployed follower without health", "currUserGuaiWuList",
                  Then({kDeployed, SetAll({"GXue_max"}, "-2147483648")})),
    AtTheExtremes("deployed follower raised past the int range", "currUserGuaiWuList",
                  Then({kDeployed, Replace("\"GShuXingUpList\":[]", "\"GShuXingUpList\":" + Raises("2147483647"))})),
    AtTheExtremes("deployed follower in gear at the top of every bound", "currSuiCongGoodsList", Holding(Gear("999999999")),
                  {{"currUserGuaiWuList", kDeployed}}),
    AtTheExtremes("deployed follower in gear at the bottom of every bound", "currSuiCongGoodsList", Holding(Gear("-999999999")),
                  {{"currUserGuaiWuList", kDeployed}}),
    AtTheExtremes("player raised past the int range at level one", "currUserObj",
                  Then({Replace("\"ULevel\":60", "\"ULevel\":1"),
                        Replace("\"UTiShengList\":null", "\"UTiShengList\":" + Raises("2147483647"))})),
    AtTheExtremes("fused parts at the top of every bound, with the bonuses", "currBuJianList",
                  Prepend(Parts("999999999", "999999999")),
                  {{"currGoodsList", Prepend(FusedEntries())}, {"currQiHunList", Holding(Spirit())}, {"currUserGuaiWuList", kDeployed},
                   {"currUserObj", Replace("\"UTiShengList\":null", "\"UTiShengList\":" + Raises("2147483647"))}}),
    AtTheExtremes("fused parts at the bottom of every bound", "currBuJianList", Prepend(Parts("-999999999", "999999999")),
                  {{"currGoodsList", Prepend(FusedEntries())}, {"currQiHunList", Holding(Spirit())}, {"currUserGuaiWuList", kDeployed}}),
    AtTheExtremes("fused parts at the bottom of every bound, health too", "currBuJianList",
                  Prepend(Parts("-999999999", "-999999999")), {{"currGoodsList", Prepend(FusedEntries())}}, true),
};

class HostileSlot : public e2e::SessionTest {
protected:
    // The prepared follower slot with the points of the taming slot, then the damage.
    void Prepare(const Damage& d) {
        testsupport::ClearLiveState();  // as a new game process finds it
        fs::remove_all(data_);
        fs::create_directories(data_);
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data_, fs::copy_options::recursive);
        fs::copy_file(fs::path(CANGLAN_E2E_DATA) / "taming_slot" / "currTanSuoList.json", Slot() / "currTanSuoList.json",
                      fs::copy_options::overwrite_existing);
        for (const Also& a : d.also) Change(a.file, a.edit);
        Change(d.file, d.edit);
    }
    fs::path Slot() const { return data_ / "cundang1"; }
    void Change(const std::string& name, const Edit& edit) {
        const fs::path file = Slot() / (name + ".json");
        e2e::WriteFile(Slot(), file.filename().string(), edit(e2e::ReadBytes(file)));
    }
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(Slot())) files[e.path().filename().string()] = e2e::ReadBytes(e.path());
        return files;
    }
    // Enters slot 1: true in the hub, false when the start screen refused the slot.
    bool Enter(const Damage& d) {
        h_ = std::make_unique<app::Harness>(e2e::GameOptions(data_, 3));
        h_->Advance(0.1);
        EXPECT_TRUE(e2e::Clicked(*h_, e2e::kSlot1)) << d.what;
        h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 3.0);
        if (h_->SceneName() != "Main") return false;
        h_->Advance(0.5);
        return true;
    }
    // The first point of the hub's region into its first fight, a few seconds of it.
    void PlayRun(const Damage& d) {
        const std::string rows = kHub + "Image_AreaMessage/Scroll View_YaoSu/Viewport/Content";
        const std::string row = e2e::RowWith(*h_, rows, "迪菲亚");
        if (row.empty()) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the hub shows no point to start";
            return;
        }
        ASSERT_TRUE(e2e::Clicked(*h_, row)) << d.what;
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, kHub + "Image_AreaMessage/btn_beginTanSuo")) << d.what;
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 3.0)) << d.what;
        h_->Advance(0.2);
        const std::string fight = "Canvas/Panel_TanSuo/Canvas/Image_content/content_hudong/comButton3";
        const bool fought = h_->Click(fight) && h_->RunUntil([&] { return h_->SceneName() == "Fire"; }, 3.0);
        EXPECT_TRUE(fought || d.stopsShort) << d.what << ": the run's first fight did not start";
        h_->Advance(d.fightSeconds);
    }
    // The follower's training at difficulty 1 into its first fight, a few seconds of it.
    void PlayTraining(const Damage& d) {
        ASSERT_TRUE(e2e::ClickMenu(*h_, "随从")) << d.what;
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, kFollowerRows + "#0")) << d.what;
        h_->Frame();
        if (!h_->Click("Canvas/Panel_GuaiWu/Canvas/Image_content/comButton3")) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the follower offers no training";
            return;
        }
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, "Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton1")) << d.what;
        // A follower of a kind the catalogue lacks is turned away with an error line.
        if (!h_->RunUntil([&] { return h_->SceneName() == "Fire_LiLian"; }, 3.0)) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the training did not start";
            return;
        }
        h_->Frame();
        const bool fought = h_->Click("Canvas/Panel_ShiLian/Image_content/Canvas_middle/comButton_doFire") &&
                            h_->RunUntil([&] { return h_->SceneName() == "Fire"; }, 3.0);
        EXPECT_TRUE(fought || d.stopsShort) << d.what << ": the training's first fight did not start";
        h_->Advance(d.fightSeconds);
    }

    fs::path data_ = e2e::FreshDir("hostile-slot");
};

TEST_F(HostileSlot, EachDamagedFieldIsRefusedWithItsFilesKeptOrPlaysIntoARunAndATraining) {
    for (const Damage& d : kDamages) {
        for (const bool run : {true, false}) {
            Prepare(d);
            const auto before = Files();
            const bool entered = Enter(d);
            if (d.expect == Expect::Refused) {
                EXPECT_FALSE(entered) << d.what;
                EXPECT_NE(h_->Texts("Canvas").find(std::string(d.file) + ".json已损坏"), std::string::npos)
                    << d.what << ": " << h_->Texts("Canvas");
                const auto after = Files();
                for (const auto& [name, bytes] : after)
                    EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << d.what << ": " << name << " changed";
                EXPECT_EQ(after.size(), before.size()) << d.what;
                break;
            }
            ASSERT_TRUE(entered) << d.what << ": " << h_->Texts("Canvas");
            if (run) PlayRun(d);
            else PlayTraining(d);
            h_.reset();
        }
        h_.reset();
    }
}

}  // namespace
