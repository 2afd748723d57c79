/*
 * Turns hook calls into text entries that tests can compare as plain lists, and filters such a
 * list by prefix when a test cares about one object or one hook.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace core_tests {

using Journal = std::vector<std::string>;

class Recorder : public engine::Copyable<Recorder> {
public:
    // The journal pointer is shared, so a copy made by instantiate writes to the same journal
    // under the same label as its original.
    Recorder(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}

    void on_startup() override { note("startup"); }
    void on_enable() override { note("enable"); }
    void on_first_frame() override { note("first_frame"); }
    void on_frame() override { note("frame"); }
    void on_late_frame() override { note("late"); }
    void on_fixed_step() override { note("fixed"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_quit() override { note("quit"); }

private:
    void note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    std::shared_ptr<Journal> journal_;
    std::string label_;
};

// Entries of journal that start with prefix, in order.
inline Journal only(const Journal& journal, const std::string& prefix) {
    // A prefix such as "a:" should include the colon, or the label "ab" would match as well.
    Journal out;
    for (auto& e : journal)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace core_tests
