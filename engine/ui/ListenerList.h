#pragma once
// The listeners of one widget event (a click, a value change, an end of edit). add returns an id
// that remove takes. A copied widget starts with no listeners, so a copy never calls into the
// original's handlers. A listener that throws is logged and the others still run.
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

using ListenerId = int;

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) {
        listeners_.clear();
        return *this;
    }

    ListenerId add(Listener listener) {
        listeners_.push_back({next_id_, std::move(listener)});
        return next_id_++;
    }
    void remove(ListenerId id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }

    // Listeners added or removed by a listener take effect from the next invoke.
    void invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            try {
                entry.fn(args...);
            } catch (const std::exception& e) {
                Log::error(std::string("UI event listener failed: ") + e.what());
            } catch (...) {
                Log::error("UI event listener failed with an unknown error");
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    ListenerId next_id_ = 1;
};

}  // namespace engine::ui
