/*
 * Keeps delayed calls in a map sorted by due time and sequence number, from which RunDue extracts
 * them one at a time. A call being run is therefore not in the queue, so its owner, name and
 * repeat state are mirrored in the running fields, which the cancel and pending methods check as
 * well. Each entry reaches its component through a shared cell, whose target is tested before and
 * after the call.
 */
#include "engine/Invoker.h"

#include <stdexcept>

#include "engine/Component.h"

namespace eng {

bool Invoker::Owns(const Entry& e, const Component& owner) { return e.owner && e.owner->target == &owner; }

void Invoker::Schedule(const Component& owner, std::string_view name, Micros dueUs, Micros periodUs,
                       std::function<void()> fn) {
    if (periodUs < 0) periodUs = 0;
    if (periodUs > 0 && periodUs < kMinRepeatUs)
        throw std::invalid_argument("InvokeRepeating: repeat rate of " + std::string(name) + " is too small");
    // pass_ is 0 outside RunDue, so only calls asked for during a pass are held back from it.
    Entry e{CellOf(&owner), std::string(name), periodUs, std::move(fn), pass_};
    queue_.emplace(Key{dueUs, nextSeq_++}, std::move(e));
}

void Invoker::Cancel(const Component& owner, std::string_view name) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (Owns(it->second, owner) && it->second.name == name) {
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    if (runningOwner_ == &owner && runningName_ == name) runningCancelled_ = true;
}

void Invoker::CancelAll(const Component& owner) {
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (Owns(it->second, owner)) {
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    if (runningOwner_ == &owner) runningCancelled_ = true;
}

bool Invoker::IsPending(const Component& owner, std::string_view name) const {
    if (runningOwner_ == &owner && runningName_ == name && runningRepeats_ && !runningCancelled_) return true;
    for (const auto& [key, e] : queue_)
        if (Owns(e, owner) && e.name == name) return true;
    return false;
}

bool Invoker::IsPendingAny(const Component& owner) const {
    if (runningOwner_ == &owner && runningRepeats_ && !runningCancelled_) return true;
    for (const auto& [key, e] : queue_)
        if (Owns(e, owner)) return true;
    return false;
}

bool Invoker::FindRunnable(Micros nowUs, Key& key) const {
    for (const auto& [k, e] : queue_) {
        // Keys ascend by due time, so the first one in the future ends the search.
        if (k.first > nowUs) return false;
        if (e.passBlocked == pass_) continue;
        key = k;
        return true;
    }
    return false;
}

void Invoker::RunDue(Micros nowUs, const Runner& run) {
    pass_ = ++passCount_;
    Key key;
    while (FindRunnable(nowUs, key)) {
        auto node = queue_.extract(key);
        Entry& e = node.mapped();
        Component* owner = e.owner ? e.owner->target : nullptr;
        if (!owner) continue;  // its component is gone: the call died with it
        runningOwner_ = owner;
        runningName_ = e.name;
        runningRepeats_ = e.periodUs > 0;
        runningCancelled_ = false;
        run(*owner, e.name, e.fn);
        // The call may have cancelled itself or ended its component, so both are checked before it
        // is queued again.
        const bool again = runningRepeats_ && !runningCancelled_ && e.owner->target;
        runningOwner_ = nullptr;
        if (again) {
            // Unblocked, and with the next due time counted from the old one, it can run again in
            // this pass: due 100, period 10, now 125 runs for 100, 110 and 120, then waits for
            // 130.
            e.passBlocked = 0;
            queue_.emplace(Key{key.first + e.periodUs, nextSeq_++}, std::move(e));
        }
    }
    pass_ = 0;
}

}  // namespace eng
