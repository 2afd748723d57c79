#pragma once
// Runs a compiled script against the run time and inputs the caller gives, one bounded iteration
// at a time, and offers the outputs, encoder values and variables. It keeps the board's time: the
// program runs in the passes of the board's loop, with the state the board's timed sketch keeps.
// The meaning of every line and how time passes is written down in README.md.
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
    // Whether a line of this run has set the output yet.
    bool commanded(int channel) const;
    const Encoder& encoder() const { return encoder_; }
    void set_live_position(int wheel, int clicks);

    const std::vector<Variable>& variables() const { return program_.variables; }
    double variable_value(std::string_view name) const;

    Machine();

private:
    // A body's step machine: the step it is in (-1 while the step's time runs), the step whose
    // time runs, when that step started and how long it lasts.
    struct BodyState {
        std::int64_t step = 0;
        std::int64_t t_step = 0;
        std::int64_t timer = 0;
        std::int64_t t_total = 0;
        std::uint32_t encoder_line = kNone;  // an encoder move of the running step, which holds it
    };
    // A container: active (its group started it), its body running, and the flags of the
    // if-else, while and repeat kinds.
    struct ContainerState {
        bool condition = false;
        bool met = false;
        bool met_once = false;      // while and until: the condition held; if-else: the if body runs
        bool else_met = false;      // if-else: the else body runs
        bool else_off = false;      // if-else: the else body's outputs are off for this if branch
        double count = 0;           // repeat: turns completed
        std::int64_t duration_timer = 0;
    };
    struct FunctionState {
        bool condition = false;  // called: the board's loop runs it
        bool met = false;        // a waiting call holds its group
    };
    // One output as the controller library keeps it: what it shows, and the one change pending.
    struct Channel {
        int shown[3] = {0, 0, 0};
        int value[3] = {0, 0, 0};
        bool commanded = false;
        bool pending_start = false;
        bool pending_end = false;
        std::int64_t start_at = 0;
        std::int64_t end_at = 0;
    };
    // A robot step waiting for its delay. Each keeps its own change of both wheels, so that the
    // steps of one block, started together with growing delays, run one after the other.
    struct RobotStep {
        std::int64_t start_at;
        std::int64_t duration;
        int channel;  // wheel B; wheel C is the next
        int b, c;
    };
    enum class Phase : std::uint8_t { Guard, Step, Members, Containers, Final };
    // A body function being run: where in it the board is.
    struct Frame {
        std::uint32_t body;
        std::uint32_t group = 0;
        std::uint32_t item = 0;     // member, or container of the group
        Phase phase = Phase::Guard;
        std::uint8_t call = 0;      // where in the container's code
        bool runs = false;          // the container calls its body on this pass
    };
    enum class LoopPhase : std::uint8_t { Main, Functions };

    void reset_run();
    void start_program();
    void run(std::int64_t until);
    void act();
    void loop_action();
    void container_action(Frame& f);
    bool container_test(std::uint32_t s);
    void begin_step(const Frame& f);
    bool run_member(std::uint32_t body, std::uint32_t s);
    void end_step(const Frame& f);
    void final_step(const Frame& f);
    void finish();

    bool guard_open(const Group& g) const;
    void set_condition(std::uint32_t s, bool value);
    void set_met(std::uint32_t s, bool value);
    std::uint32_t called_function(std::uint32_t s) const;  // kNone: no function chosen

    std::int64_t start_output(std::uint32_t s);
    void schedule(int channel, const int value[3], std::int64_t delay, std::int64_t duration);
    void update_channels(std::int64_t t);
    void set_pending(int channel, const int value[3], std::int64_t start_at, std::int64_t duration);
    void switch_off(std::uint32_t body);

    void begin_encoder_move(std::uint32_t s);
    void stop_encoder_move(std::uint32_t s);
    bool encoder_move_over(std::uint32_t s) const;
    bool encoder_idle(const BodyState& b) const;

    double eval(const Expr& e) const;
    bool holds(std::uint32_t s) const;  // while: its condition; until: its negation
    std::int64_t milliseconds(const Expr& seconds) const;

    Program program_;
    bool loaded_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool waiting_ = false;      // a wait-until line holds the board
    std::uint32_t waiting_line_ = kNone;
    std::int64_t now_ = 0;
    std::int64_t clock_ = 0;    // the board's time where its run stands
    std::int64_t program_start_ = 0;
    std::int64_t next_due_ = 0;  // the earliest pending output change or encoder start
    int work_left_ = 0;

    std::array<double, input::kCount> inputs_{};
    std::array<Channel, channel::kCount> channels_{};
    std::vector<RobotStep> robot_steps_;  // in the order they were started
    Encoder encoder_;
    std::uint32_t encoder_start_line_ = kNone;  // a move waiting for its delay
    std::int64_t encoder_start_at_ = 0;
    std::vector<double> variable_values_;
    std::vector<BodyState> bodies_;
    std::vector<ContainerState> containers_;  // by statement
    std::vector<FunctionState> functions_;
    std::vector<Frame> frames_;
    LoopPhase loop_phase_ = LoopPhase::Main;
    std::size_t next_call_site_ = 0;
};

}  // namespace vyn
