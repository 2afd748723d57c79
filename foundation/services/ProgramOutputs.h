#pragma once
// Whether the generated program files hold the current program. The generators know; the links,
// which must not send an outdated program, sit below them and ask here. The shell installs the
// query when it builds the editor; without one the outputs count as current.
#include <functional>
#include <optional>
#include <string>

class ProgramOutputs {
public:
    // The reason the outputs are outdated, naming the block that could not be written; empty
    // when they are current.
    using StaleQuery = std::function<std::optional<std::string>()>;

    static void set_stale_query(StaleQuery query) { query_() = std::move(query); }
    static std::optional<std::string> stale_reason() { return query_() ? query_()() : std::nullopt; }

private:
    static StaleQuery& query_() {
        static StaleQuery query;
        return query;
    }
};
