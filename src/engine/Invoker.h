// The queue of delayed calls. Each call belongs to a component and dies with it; calls run
// by due time, then in the order they were asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Clock.h"
#include "engine/Handles.h"

namespace eng {

class Invoker {
public:
    // The shortest repeat rate accepted; shorter ones are refused with std::invalid_argument.
    static constexpr Micros kMinRepeatUs = 10;

    void Schedule(const Component& owner, std::string_view name, Micros dueUs, Micros periodUs,
                  std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    bool IsPendingAny(const Component& owner) const;
    std::size_t Size() const { return queue_.size(); }
    // The due time of the earliest call waiting; none when none waits.
    std::optional<Micros> NextDueUs() const {
        return queue_.empty() ? std::nullopt : std::optional<Micros>(queue_.begin()->first.first);
    }

    // Runs every call due at `nowUs`. Calls asked for while this runs wait for the next frame
    // (so a call that re-arms itself at zero delay cannot stall the frame); a repeating call
    // catches up on every period that fell due. `run` wraps each call (the hook guard).
    using Runner = std::function<void(Component& owner, const std::string& name, const std::function<void()>& fn)>;
    void RunDue(Micros nowUs, const Runner& run);

private:
    struct Entry {
        std::shared_ptr<LifeCell<Component>> owner;
        std::string name;
        Micros periodUs = 0;
        std::function<void()> fn;
        std::uint64_t passBlocked = 0;  // the pass during which it was asked for; it may not run in it
    };
    using Key = std::pair<Micros, std::uint64_t>;  // due time, then the order asked

    bool FindRunnable(Micros nowUs, Key& key) const;
    static bool Owns(const Entry& e, const Component& owner);

    std::map<Key, Entry> queue_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t pass_ = 0;      // the number of the running pass, 0 between passes
    std::uint64_t passCount_ = 0;
    // The call running now, so cancelling it from inside stops its repeat.
    const Component* runningOwner_ = nullptr;
    std::string runningName_;
    bool runningRepeats_ = false;
    bool runningCancelled_ = false;
};

}  // namespace eng
