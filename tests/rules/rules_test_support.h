// The base of the rule tests: the real catalogue, the log quiet and read back, and a game
// stream the test scripts so each draw can be steered.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "content/BaseManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace rulestest {

class CatalogueTest : public ::testing::Test {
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
    static bool Logged(eng::LogType type, const std::string& message) {
        for (const auto& [t, m] : eng::Log::Recent())
            if (t == type && m == message) return true;
        return false;
    }

    std::shared_ptr<eng::ScriptedRandom> random = std::make_shared<eng::ScriptedRandom>();

private:
    eng::ScopedGameRandom guard_{random};
};

}  // namespace rulestest
