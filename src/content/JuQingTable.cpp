// The story episodes: the opening, then the first guide, which hands over the first part.
#include <initializer_list>

#include "content/Tables.h"

namespace content {

namespace {

using Line = Ref<JuQing::OneDuiHuaModel>;

// A line without rewards carries no reward list at all; the player shows no reward text for it.
Line Say(const char* person, const char* content) {
    auto line = New<JuQing::OneDuiHuaModel>();
    line->PersonName = person;
    line->ShowContent = content;
    return line;
}

// A part reward names type, size and part name joined by "|"; it always grants one part.
Line SayWithPart(const char* person, const char* content, const char* partKey) {
    Line line = Say(person, content);
    auto reward = New<JuQing::OneDuiHuaJiangLiModel>();
    reward->GoodsType = "部件";
    reward->GoodsName = partKey;
    reward->GCount = 0;
    line->GetJiangLiList = NewList<Ref<JuQing::OneDuiHuaJiangLiModel>>({reward});
    return line;
}

Ref<JuQing> Episode(const char* name, std::initializer_list<Line> lines) {
    auto episode = New<JuQing>();
    episode->JName = name;
    episode->JDuiHuaList = NewList<Line>(lines);
    return episode;
}

Ref<JuQing> Opening() {
    return Episode("初次登场", {
        Say("旁白", "一位善良的泰坦得知燃烧军团入侵了艾泽拉斯，便将神器《苍澜灵匣》送往了这颗美丽的星球。"),
        Say("旁白", "她选中了暮色森林的翡翠绿龙莱索恩作为神器的载体，想要培养出一位强大的守护者，去拯救艾泽拉斯。"),
        Say("旁白", "可即便是巨龙，也承受不住苍澜灵匣的能量。神器爆炸的那一刻，莱索恩被撕得粉碎，"
                    "她的意识随着苍澜灵匣的核心部件一起散落在了艾尔文森林。"),
        Say("旁白", "一只生活在艾尔文森林明镜湖里的软泥怪吞下了那个核心部件，莱索恩残存的意识便占据了它的身体。"),
        Say("莱索恩", "不！这不可能！我竟然变成了一只肮脏而又低贱的软泥怪！"),
        Say("莱索恩", "奇怪、、、连伟大的巨龙都承受不住苍澜灵匣的能量，这副低贱的身体居然承载住了！"),
        Say("旁白", "半天之后、、、、、、"),
        Say("莱索恩", "罢了，这就是我的命运吧。我要找回苍澜灵匣的其它部件，继续完成拯救艾泽拉斯的使命！"),
        Say("旁白", "在泰坦意志的驱使下，莱索恩捏着鼻子接受了这副令她万分嫌弃的孱弱身体，故事就此开始了。"),
    });
}

Ref<JuQing> FirstGuide() {
    return Episode("新手指引1", {
        Say("新手指引", "苍澜灵匣与野兽有着无与伦比的亲和力，可以融合任何野兽的肢体。它虽然已经破碎，但核心部件大脑还在，"
                        "借助它就能控制野兽为你战斗。首先，需要融合一颗野兽的大脑。"),
        SayWithPart("新手指引", "这里躺着一只被啃得只剩半截身子的癞皮狼，它的脑袋还算完整，暂且就用它吧。", "大脑|中|狼大脑"),
        Say("新手指引", "现在就融合这颗狼大脑吧。新的部件会带来排异，只有清除了排异，部件才算真正与身体融为一体。"),
        Say("新手指引", "能提示的就这么多了，其它的就慢慢摸索吧"),
    });
}

}  // namespace

List<Ref<JuQing>> BuildJuQingList() {
    return NewList<Ref<JuQing>>({Opening(), FirstGuide()});
}

}  // namespace content
