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
#include "rules_test_support.h"

namespace skilltest {

using SkillTest = rulestest::CatalogueTest;

// The catalogue row itself, to check that lookups leave it alone.
inline Ref<Skill::Skill_ZhuDong> CatalogueRow(const std::string& name) {
    for (const auto& row : *BaseManager::list_Skill_ZhuDong)
        if (row->SName == name) return row;
    return nullptr;
}

}  // namespace skilltest
