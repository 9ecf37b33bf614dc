// The monster manager. This file holds the monster-kind factory; the operations that build
// monsters from a kind live in other files.
#pragma once

#include "core/BaseClass.h"
#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"

class GuaiWuManager : public BaseClass<GuaiWuManager> {
public:
    // A new kind record for a monster key, or null when the key names no kind; logs nothing.
    // The key is a bare kind key or "kind|race|size" (further parts ignored): a non-empty race
    // replaces the kind's family, and the size fills only a kind that has no size of its own.
    // Every call builds a record and lists of its own, so callers may change what they get.
    static Ref<GuaiWu::GuaiWu_Base> GetGuaiWu_BaseByName(const Str& gName);

private:
    friend class BaseClass<GuaiWuManager>;
    GuaiWuManager() = default;
};
