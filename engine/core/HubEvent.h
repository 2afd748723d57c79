#pragma once
// One event of the hub: an ordered list of handlers that is never changed in place. Every change
// builds a new list and installs it with a compare-and-swap, so subscribing is safe from any thread
// and a raise walks the list it read, unaffected by changes made by its own handlers.
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/core/Log.h"

template <class... Args>
class HubEvent {
public:
    using Handler = std::function<void(Args...)>;

    explicit HubEvent(const char* name) : name_(name) {}
    HubEvent(const HubEvent&) = delete;
    HubEvent& operator=(const HubEvent&) = delete;

    // Appends the handler; it stays subscribed while the returned subscription lives.
    [[nodiscard]] EventSubscription add(Handler handler) {
        const std::uint64_t id = next_id_.fetch_add(1) + 1;
        change([&](const List* current) {
            auto next = std::make_shared<List>(current ? *current : List{});
            next->push_back({id, handler});
            return next;
        });
        return EventSubscription([this, id] { remove(id); });
    }

    // Calls every handler subscribed when the raise began, in subscription order. A handler that
    // throws is logged and the others still run, so one faulty listener cannot silence the rest.
    void raise(Args... args) const {
        const std::shared_ptr<const List> handlers = list_.load();
        if (!handlers) return;
        for (const Entry& entry : *handlers) {
            try {
                entry.handler(args...);
            } catch (const std::exception& error) {
                engine::Log::error(std::string("A handler of ") + name_ + " failed: " + error.what());
            } catch (...) {
                engine::Log::error(std::string("A handler of ") + name_ + " failed");
            }
        }
    }

    std::size_t subscriber_count() const {
        const auto handlers = list_.load();
        return handlers ? handlers->size() : 0;
    }
    const char* name() const { return name_; }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    void remove(std::uint64_t id) {
        change([&](const List* current) -> std::shared_ptr<const List> {
            if (!current) return nullptr;
            auto next = std::make_shared<List>(*current);
            for (auto it = next->rbegin(); it != next->rend(); ++it)
                if (it->id == id) {
                    next->erase(std::next(it).base());
                    break;
                }
            // An event without subscribers holds no list at all.
            if (next->empty()) return nullptr;
            return next;
        });
    }

    template <class Build>
    void change(Build build) {
        std::shared_ptr<const List> current = list_.load();
        for (;;) {
            std::shared_ptr<const List> next = build(current.get());
            if (list_.compare_exchange_weak(current, next)) return;
        }
    }

    const char* name_;
    std::atomic<std::shared_ptr<const List>> list_{};
    std::atomic<std::uint64_t> next_id_{0};
};
