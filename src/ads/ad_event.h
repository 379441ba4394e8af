#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace QuillonStudio {

// An event with any number of handlers. A handler that lives shorter than the facade removes
// itself by the id it got.
class AdEvent {
public:
    using Id = int;

    Id add(std::function<void()> handler) {
        handlers_.emplace_back(next_, std::move(handler));
        return next_++;
    }
    void remove(Id id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
    // On a copy, so that a handler may add or remove handlers.
    void raise() const {
        const auto list = handlers_;
        for (const auto& h : list) h.second();
    }

private:
    std::vector<std::pair<Id, std::function<void()>>> handlers_;
    Id next_ = 1;
};

}  // namespace QuillonStudio
