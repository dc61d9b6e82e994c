#pragma once
// A list of handlers run in the order they were added (a button's click event).
#include <functional>
#include <utility>
#include <vector>

namespace hh {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    /// Adds a handler; returns an id for RemoveListener.
    int AddListener(Handler h) {
        handlers_.emplace_back(nextId_, std::move(h));
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { handlers_.clear(); }
    int Count() const { return int(handlers_.size()); }
    /// Runs every handler in registration order (a copy: handlers may change the list).
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, h] : copy) h(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int nextId_ = 1;
};

}  // namespace hh
