// Shared by the skill factory tests: the real catalogue, a scripted game stream and the log
// lines written during one test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/BaseManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules/SkillManager.h"

namespace skilltest {

class SkillTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseManager::LoadBaseMessage();
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
    }
    void TearDown() override { eng::Log::SetEcho(true); }

    // Queues the next values of the game stream; each is clamped into the range it is drawn in.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random->Push(v);
    }

    bool Logged(eng::LogType type, const std::string& message) const {
        for (const auto& [t, m] : eng::Log::Recent())
            if (t == type && m == message) return true;
        return false;
    }

    std::shared_ptr<eng::ScriptedRandom> random = std::make_shared<eng::ScriptedRandom>();

private:
    eng::ScopedGameRandom guard_{random};
};

// The catalogue row itself, to check that lookups leave it alone.
inline Ref<Skill::Skill_ZhuDong> CatalogueRow(const std::string& name) {
    for (const auto& row : *BaseManager::list_Skill_ZhuDong)
        if (row->SName == name) return row;
    return nullptr;
}

}  // namespace skilltest
