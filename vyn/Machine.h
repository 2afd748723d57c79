#pragma once
// Runs a compiled script against the run time and inputs the caller gives, one bounded iteration
// at a time, and offers the outputs, encoder values and variables. The meaning of every line and
// how time passes is written down in README.md.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Program.h"

namespace vyn {

// Work one iteration may do at most; what is left goes on in the next iteration.
constexpr int kWorkPerIteration = 20000;

struct Encoder {
    int state = 0;  // 2 while a move runs
    int command = 0;
    int motion = 0;
    int set_position[2] = {0, 0};   // wheels B and C
    int live_position[2] = {0, 0};
    std::uint32_t owner = kNone;
};

class Machine {
public:
    // Replaces the program and resets outputs, encoder and variables. Returns an empty text or the
    // error naming its line; after an error every iteration answers finished.
    std::string load(std::string_view text);
    // No program: every iteration answers finished.
    void unload();
    bool loaded() const { return loaded_; }

    void set_time(std::int64_t milliseconds);
    // One iteration at the time set last. Returns true when the program has finished.
    bool iterate();

    void set_input(int index, double value);
    // A colour input: red, green, blue, and their mean as brightness.
    void set_colour(int first, double red, double green, double blue);

    int output(int channel, int component = 0) const;
    const Encoder& encoder() const { return encoder_; }
    void set_live_position(int wheel, int clicks);

    const std::vector<Variable>& variables() const { return program_.variables; }
    double variable_value(std::string_view name) const;

    Machine();

private:
    struct StatementRun {
        std::uint32_t generation = 0;
        bool active = false;
        bool watching = false;
        bool encoder_started = false;
        std::int64_t start = 0;     // when it started; loops: when the current turn started
        std::int64_t deadline = 0;  // repeat for a duration
        double turns = 0;
        int value[3] = {0, 0, 0};   // output values; wheels: B and C
    };
    struct BodyRun {
        std::uint32_t generation = 0;
        bool active = false;
        std::uint32_t group = 0;
        std::uint32_t pending = 0;
        std::int64_t group_end = 0;
    };
    struct FunctionRun {
        bool running = false;
        std::vector<std::uint32_t> waiting_calls;
    };
    struct ChannelState {
        int value[3] = {0, 0, 0};
        std::uint32_t owner = kNone;
    };
    enum class EventKind : std::uint8_t { OutputOn, OutputOff, LineEnd, EncoderStart, RepeatDeadline };
    struct Event {
        std::uint32_t statement;
        std::uint32_t generation;
        EventKind kind;
    };
    // Events of one time, in the order they were scheduled. Lines started together mostly end
    // together, so one bucket takes a whole group's events.
    struct Bucket {
        std::int64_t time = 0;
        std::vector<Event> events;
        std::size_t next = 0;
    };
    struct Due {
        std::int64_t time;
        std::uint64_t order;
        std::uint32_t bucket;
    };
    // A body to carry on with: start its current group, or finish it after its last.
    struct Continuation {
        std::uint32_t body;
        std::uint32_t generation;
        std::int64_t time;
    };
    // A line as it was started; it no longer counts once the line has ended or started again.
    struct StartedLine {
        std::uint32_t statement;
        std::uint32_t generation;
    };

    void reset_run();
    void start_program();
    void drain();
    void poll_watchers();
    void restart_deferred_turns();

    void start_body(std::uint32_t body, std::int64_t t);
    void continue_body(const Continuation& c);
    void finish_body(std::uint32_t body, std::int64_t t);
    void stop_body(std::uint32_t body);
    void start_statement(std::uint32_t s, std::int64_t t);
    void stop_statement(std::uint32_t s);
    void statement_done(std::uint32_t s, std::int64_t t);
    void container_turn_done(std::uint32_t s, std::int64_t t);
    void next_turn(std::uint32_t s, std::int64_t t);
    void end_loop(std::uint32_t s, std::int64_t t);

    void start_output(std::uint32_t s, std::int64_t t);
    void output_on(std::uint32_t s);
    void output_off(std::uint32_t s);
    void start_call(std::uint32_t s, std::int64_t t);
    void begin_encoder_move(std::uint32_t s, std::int64_t t);
    bool encoder_move_over(std::uint32_t s) const;
    void switch_off(std::uint64_t channels);

    void schedule(std::int64_t time, std::uint32_t s, EventKind kind);
    void handle(const Event& e, std::int64_t time);
    void watch(std::uint32_t s);
    double eval(const Expr& e, std::int64_t t) const;
    bool holds(std::uint32_t s, std::int64_t t) const;  // while: its condition; until: its negation
    std::int64_t milliseconds(const Expr& seconds, std::int64_t t) const;

    Program program_;
    bool loaded_ = false;
    bool started_ = false;
    bool main_done_ = false;
    std::int64_t now_ = 0;
    std::int64_t program_start_ = 0;
    std::uint64_t event_order_ = 0;
    int work_left_ = 0;

    std::array<double, input::kCount> inputs_{};
    std::array<ChannelState, channel::kCount> channels_{};
    Encoder encoder_;
    std::vector<double> variable_values_;
    std::vector<StatementRun> statements_;
    std::vector<BodyRun> bodies_;
    std::vector<FunctionRun> functions_;
    std::vector<Bucket> buckets_;
    std::vector<std::uint32_t> free_buckets_;
    std::vector<Due> due_;  // a min-heap on (time, order) of the buckets in use
    std::uint32_t last_bucket_ = kNone;  // the bucket scheduled into last
    std::vector<Continuation> ready_;
    std::size_t ready_head_ = 0;
    std::vector<StartedLine> deferred_;  // loops whose next turn waits for the next iteration
    std::vector<StartedLine> deferred_now_;
    std::vector<StartedLine> watchers_;  // lines waiting on an input or an encoder, by generation
};

}  // namespace vyn
