// Every monster key that the world's distributions name must be one the kind factory builds.
#include <gtest/gtest.h>

#include <set>

#include "content/GuaiWuManager.h"
#include "test_maps_world.h"

using namespace maptest;

// Gathers the leading key of each entry in region and point distributions, then asks the factory
// for each distinct key once. Kinds are counted from points alone.
TEST(MapIntegrity, EveryDistributionEntryNamesAKindTheFactoryBuilds) {
    std::set<std::string> keys, pointKinds;
    auto collect = [&](const std::string& distribution, bool ofPoint) {
        for (const auto& entry : Entries(distribution)) {
            const std::string key = SplitAt(entry, '_')[0];
            keys.insert(key);
            // A key is either plain or has exactly three non-empty pieces joined by a bar. The
            // factory receives the whole key, while the kind count uses its first piece.
            const auto parts = SplitAt(key, '|');
            if (parts.size() > 1) {
                EXPECT_EQ(parts.size(), 3u) << key;
                for (const auto& p : parts) EXPECT_FALSE(p.empty()) << key;
            }
            if (ofPoint) pointKinds.insert(parts[0]);
        }
    };
    for (const auto& m : World())
        for (const auto& q : *m->MQuYuList) {
            collect(q->QGuaiWuFenBu, false);
            for (const auto& t : *q->QTanSuoObjList) collect(t->QGuaiWuFenBuStr, true);
        }
    EXPECT_EQ(pointKinds.size(), 99u);
    for (const auto& key : keys) EXPECT_NE(GuaiWuManager::GetGuaiWu_BaseByName(key), nullptr) << key;
}
