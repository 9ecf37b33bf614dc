// Listener lists for widget events that carry a value (a toggle's state, a slider's value, a
// field's text). Like UiEvent, listeners run in the order added and a listener that changes
// the list affects the next invocation only.
#pragma once

#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class UiEventOf {
public:
    void AddListener(std::function<void(Args...)> fn) {
        if (fn) listeners_.push_back(std::move(fn));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& fn : snapshot) fn(args...);
    }
    std::size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace eng
