/*
 * Plays effects and background music through one audio source per configured clip, each on a child
 * node of the live manager. Awake claims the instance and registers the clips; the sources follow
 * only once a player record exists, because their volumes come from its settings. Play requests
 * and each frame's Update both go through FollowPlayerRecord, which builds the sources or
 * refreshes the volumes when the record has changed. The static play, stop and volume calls do
 * nothing without a live manager. The name of the current music is static state, used to avoid
 * drawing the same piece twice running.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "core/AudioClips.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

// The clip names of the effects, by value.
const char* const kYinXiaoClips[] = {
    "BaoGuo", "FanShu", "chuansong", "DaZao", "JiNeng", "JinQian", "jinzu", "JiZhong_BaoJi", "JiZhong_PuTong",
    "JiZhong_ShanBi", "shengji", "workdone", "yinshen", "yuren", "dianji", "huifu", "daodi", "kouxue", "jiaxue",
};

// The "b_" prefix is what IsBackground goes by, so a music clip without it would get the effects
// volume.
const char* const kMusicClips[] = {"b_huanjing1", "b_huanjing2", "b_huanjing3", "b_huanjing4", "b_huanjing5",
                                   "b_tansuo", "b_fire"};

// Settings are 0..10; a record without settings plays at the defaults of a new record.
float Tenths(int setting) { return static_cast<float>(std::clamp(setting, 0, 10)) / 10.f; }

void MissingClip(const std::string& name) { eng::Log::Info("名称为" + name + "的音频文件不存在！"); }

}  // namespace

std::vector<AudioManager::Sound> AudioManager::DefaultSounds() {
    std::vector<Sound> out;
    for (const char* c : kYinXiaoClips) out.push_back({c, "YinXiao", 1.f, false, false});
    for (const char* c : kMusicClips) out.push_back({c, "BackGround", 1.f, false, true});
    return out;
}

// The table must keep the order of the YinXiao values: 金币 is 5 and gives "JinQian". A negative
// value becomes a huge index and fails the bound too.
std::string AudioManager::ClipOf(YinXiao yinxiao) {
    const auto i = static_cast<std::size_t>(yinxiao);
    return i < std::size(kYinXiaoClips) ? kYinXiaoClips[i] : std::string();
}

eng::Node& AudioManager::Create(eng::Node* parent) {
    eng::Node& n = parent ? parent->AddChild("AudioManager") : eng::NewNode("AudioManager");
    n.rect().sizeDelta = {0.f, 0.f};
    n.AddComponent<AudioManager>(DefaultSounds());
    return n;
}

bool AudioManager::IsBackground(const std::string& clip) { return clip.rfind("b_", 0) == 0; }

AudioManager* AudioManager::Live() { return instance.get(); }

void AudioManager::ForgetForTest() {
    instance.Reset();
    currPlayName_background.clear();
    allBackGroundYinYueNameList.clear();
}

void AudioManager::Awake() {
    if (Live()) return;  // a manager of a later scene stays inert and goes with its scene
    instance = eng::ComponentRef<AudioManager>(this);
    audiosDic.clear();
    for (const Sound& s : sounds) EnsureClipSound(s.clip);
    GetSoundDicList();
    // Only a whole top-level tree outlives its scene: the manager leaves whatever it was
    // placed under rather than taking that along.
    if (node().parent()) node().SetParent(nullptr, true);
    eng::DontDestroyOnLoad(node());
}

void AudioManager::Update(float) {
    if (Live() == this) FollowPlayerRecord();
}

void AudioManager::FollowPlayerRecord() {
    // Records are told apart by address alone, so settings edited within the same record are heard
    // only after ReLoadSoundDicList or SetYinLiang.
    const void* record = CunDangManager::currUserObj.get();
    if (!record) return;
    if (!built_) {
        GetSoundDicList();
    } else if (record != builtFor_) {
        ApplyVolumes();
    }
}

void AudioManager::GetSoundDicList() {
    if (!CunDangManager::currUserObj) return;
    if (built_) {  // sources exist already: one per clip, whatever the number of builds
        ApplyVolumes();
        return;
    }
    audiosDic.clear();
    // The list is static and may still hold an earlier manager's names.
    allBackGroundYinYueNameList.clear();
    for (const Sound& s : sounds) {
        if (audiosDic.count(s.clip)) {
            eng::Log::Warning("AudioManager: the sound " + s.clip + " is configured twice; the first one is kept");
            continue;
        }
        eng::Node& child = node().AddChild(s.clip);
        child.rect().sizeDelta = {0.f, 0.f};
        auto& src = child.AddComponent<eng::AudioSource>();
        src.clip = s.clip;
        src.outputGroup = s.outputGroup;
        src.loop = s.loop;
        if (IsBackground(s.clip)) allBackGroundYinYueNameList.push_back(s.clip);
        audiosDic[s.clip] = eng::ComponentRef<eng::AudioSource>(&src);
    }
    built_ = true;
    ApplyVolumes();
    // Starting waits until every source exists and has its volume, so nothing sounds at a default
    // level first.
    for (const Sound& s : sounds)
        if (s.playOnAwake)
            if (eng::AudioSource* src = SourceOf(s.clip)) src->Play();
}

void AudioManager::ApplyVolumes() {
    const auto& user = CunDangManager::currUserObj;
    if (!user) return;
    const auto& set = user->UGameSetObj;
    // Without settings music plays at 0.3 and effects at 0.5; a setting of 7 gives 0.7 and 12 is
    // held to 1.0.
    const float music = Tenths(set ? set->Vol_background : 3);
    const float effects = Tenths(set ? set->Vol_yinxiao : 5);
    for (auto& [name, ref] : audiosDic)
        if (eng::AudioSource* src = ref.get()) src->SetVolume(IsBackground(name) ? music : effects);
    builtFor_ = user.get();
}

eng::AudioSource* AudioManager::SourceOf(const std::string& name) const {
    auto it = audiosDic.find(name);
    return it == audiosDic.end() ? nullptr : it->second.get();
}

void AudioManager::ReLoadSoundDicList() {
    AudioManager* m = Live();
    if (!m) return;
    if (m->built_) {
        m->ApplyVolumes();
    } else {
        m->GetSoundDicList();
    }
}

void AudioManager::PlayYinXiao(YinXiao yinxiao, bool isWait) { PlayAudio(ClipOf(yinxiao), isWait); }

void AudioManager::PlayAudio(const std::string& name, bool isWait) {
    AudioManager* m = Live();
    if (!m) return;
    // The record may have changed since the last Update, and the sound must start at the new
    // volumes.
    m->FollowPlayerRecord();
    eng::AudioSource* src = m->SourceOf(name);
    if (!src) {
        MissingClip(name);
        return;
    }
    // With isWait a sound still playing is left to finish; without it Play is called again at
    // once.
    if (!isWait || !src->isPlaying()) src->Play();
}

void AudioManager::StopAudio(const std::string& name) {
    AudioManager* m = Live();
    if (!m) return;
    eng::AudioSource* src = m->SourceOf(name);
    if (!src) {
        MissingClip(name);
        return;
    }
    if (src->isPlaying()) src->Stop();
}

void AudioManager::SuiJiPlayBackground(const std::string& playType) {
    AudioManager* m = Live();
    if (!m) return;
    m->FollowPlayerRecord();
    std::vector<std::string> candidates;
    if (playType == "环境") {
        candidates = {"b_huanjing1", "b_huanjing2", "b_huanjing3", "b_huanjing4", "b_huanjing5"};
    } else if (playType == "探索") {
        candidates = {"b_tansuo"};
    } else {
        candidates = {"b_fire"};
    }
    std::string drawn;
    // With one candidate that is already current all 100 draws are rejected and drawn stays empty;
    // with five, a draw of the current piece is just repeated, and the limit keeps the loop
    // finite.
    for (int i = 0; i < 100 && drawn.empty(); ++i) {
        const int k = MyTool::RollDianOne(0, static_cast<int>(candidates.size()) - 1);
        const std::string& pick = candidates.at(static_cast<std::size_t>(k));
        if (pick != currPlayName_background) drawn = pick;
    }
    if (drawn.empty()) return;  // the music that is on stays on
    // The default music sources loop, so the old piece must be stopped or both would sound
    // together.
    for (const std::string& name : allBackGroundYinYueNameList)
        if (eng::AudioSource* src = m->SourceOf(name); src && src->isPlaying()) src->Stop();
    eng::AudioSource* src = m->SourceOf(drawn);
    if (!src) {
        MissingClip(drawn);
        return;  // nothing started: a later request may still start it
    }
    src->Play();
    currPlayName_background = drawn;
}

// Type 0 reaches the music and any other type the effects. The volume is passed on as given, not
// in tenths, and lasts until ApplyVolumes next runs.
void AudioManager::SetYinLiang(float vol, int type) {
    AudioManager* m = Live();
    if (!m) return;
    for (auto& [name, ref] : m->audiosDic) {
        eng::AudioSource* src = ref.get();
        if (src && IsBackground(name) == (type == 0)) src->SetVolume(vol);
    }
}
