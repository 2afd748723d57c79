#pragma once
// The listeners of one widget event (a click, a value change, an end of edit). add returns an id
// that remove takes. A copied widget starts with no listeners, so a copy never calls into the
// original's handlers. A listener that throws is logged and the others still run. A removed
// listener leaves a hole, closed up once holes are half the list, so that removing every one
// of many listeners (each block's panel tabs) costs no shifting of the rest each time.
#include <algorithm>
#include <cstdint>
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
        clear();
        return *this;
    }

    ListenerId add(Listener listener) {
        listeners_.push_back({next_id_, std::move(listener)});
        return next_id_++;
    }
    // Ids grow with each add, so the list is in id order.
    void remove(ListenerId id) {
        auto it = std::lower_bound(listeners_.begin(), listeners_.end(), id,
                                   [](const Entry& e, ListenerId wanted) { return e.id < wanted; });
        if (it == listeners_.end() || it->id != id || it->removed) return;
        it->removed = true;
        it->fn = nullptr;
        if (++holes_ * 2 <= listeners_.size()) return;
        std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
        holes_ = 0;
    }
    void clear() {
        listeners_.clear();
        holes_ = 0;
    }
    std::size_t size() const { return listeners_.size() - holes_; }
    bool empty() const { return size() == 0; }

    // Listeners added or removed by a listener take effect from the next invoke.
    void invoke(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (entry.removed) continue;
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
        bool removed = false;
    };
    std::vector<Entry> listeners_;
    std::uint32_t holes_ = 0;
    ListenerId next_id_ = 1;
};

}  // namespace engine::ui
