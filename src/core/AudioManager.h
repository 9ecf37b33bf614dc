// The game's one sound player: the configured sounds become audio sources under the manager,
// effects are played by AudioManager::YinXiao value and background music by kind, at the
// volumes of the current player record's settings (0 to 10, in tenths of full volume).
//
// The first manager made becomes the instance and survives scene changes; later ones stay
// inert. Its sources are built as soon as a player record exists, and their volumes are taken
// again whenever another player record becomes current (a slot start), so the slot in play is
// heard at its own settings.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Node;
}

class AudioManager : public eng::Component {
    ENG_COMPONENT(AudioManager)

public:
    enum class YinXiao {
        包裹 = 0, 翻书, 传送, 打造, 技能, 金币, 进组, 攻击暴击, 攻击普通, 攻击闪避,
        升级, 工作完成, 隐身, 鱼人, 点击, 恢复, 倒地, 扣血, 加血,
    };

    struct Sound {
        std::string clip;         // the clip's name, the key of the source
        std::string outputGroup;  // the mixer group (one output for all)
        float volume = 1.f;       // not used: volumes come from the settings
        bool playOnAwake = false;
        bool loop = false;
    };

    AudioManager() = default;
    explicit AudioManager(std::vector<Sound> configured) : sounds(std::move(configured)) {}
    AudioManager(const AudioManager& other) : Component(other), sounds(other.sounds) {}

    static inline eng::ComponentRef<AudioManager> instance;
    std::vector<Sound> sounds;
    std::map<std::string, eng::ComponentRef<eng::AudioSource>> audiosDic;
    static inline std::string currPlayName_background;
    static inline std::vector<std::string> allBackGroundYinYueNameList;

    // The 19 effects and the music clips "b_huanjing1".."b_huanjing5", "b_tansuo", "b_fire".
    static std::vector<Sound> DefaultSounds();
    // The clip name of an effect; "" for a value outside the table.
    static std::string ClipOf(YinXiao yinxiao);
    // A manager node with the default sounds under `parent` (or at the top of the scene).
    static eng::Node& Create(eng::Node* parent = nullptr);

    void GetSoundDicList();
    static void ReLoadSoundDicList();
    static void PlayYinXiao(YinXiao yinxiao, bool isWait);
    static void PlayAudio(const std::string& name, bool isWait);
    static void StopAudio(const std::string& name);
    static void SuiJiPlayBackground(const std::string& playType);
    static void SetYinLiang(float vol, int type);

    // The source of a clip, or null (for screens and tests that look at a source).
    eng::AudioSource* SourceOf(const std::string& name) const;
    // Forgets the instance and the music state (tests start each case afresh).
    static void ForgetForTest();

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    static AudioManager* Live();
    // Builds the sources once a player record exists, and re-reads the volumes when another
    // record has become current since.
    void FollowPlayerRecord();
    void ApplyVolumes();
    static bool IsBackground(const std::string& clip);

    bool built_ = false;
    const void* builtFor_ = nullptr;  // the player record the volumes were taken from
};
