/*
 * Runs a loaded script the way the board's loop() would, on a logical clock that catches up with
 * the time the caller sets. iterate() lets run() perform small actions until the clock passes that
 * time, the work allowance is used up, or a wait-until blocks. Each action moves the topmost frame
 * of a stack on by one phase; a frame is one call of a body, and the body's own state remembers
 * which step is due across passes. Steps put changes on the output channels, which update_channels
 * applies when their time comes. The condition and met flags of containers and functions decide
 * what is called and which groups must wait. Load first, then set time and inputs before each
 * iterate().
 */
#include "Machine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Cadence.h"
#include "Expression.h"
#include "Parser.h"

namespace vyn {
namespace {

// Logical times stay far below the int64 range whatever a script asks for.
constexpr double kLongestMilliseconds = 1e12;
// Later than any real time, so std::min replaces it with the first change that is scheduled.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// Halves away from zero, as llround, without its library call (every line of a pass rounds its
// times); for values well inside the range, which the callers clamp them to.
std::int64_t rounded(double value) { return static_cast<std::int64_t>(value < 0 ? value - 0.5 : value + 0.5); }

// Limits before rounding, so the cast cannot overflow. Between 0 and 100, 99.6 gives 100, 250
// gives 100 and -3 gives 0.
int whole(double value, int low, int high) {
    if (!(value > low)) return low;  // also NaN
    if (value >= high) return high;
    return static_cast<int>(rounded(value));
}

void copy3(const int from[3], int to[3]) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

}  // namespace

// Inputs are set here and not in reset_run(), so they survive loading and unloading a script.
Machine::Machine() {
    inputs_[input::kUltrasonic] = 999;
    inputs_[input::kInternalUltrasonic] = 999;
}

std::string Machine::load(std::string_view text) {
    std::string error = parse_script(text, program_);
    loaded_ = error.empty();
    // Has to follow the parsing, since it sizes the run state by the new program. After an error
    // loaded_ is false and iterate() does nothing.
    reset_run();
    return error;
}

void Machine::unload() {
    program_ = {};
    loaded_ = false;
    reset_run();
}

// Brings the run back to its start. The state arrays run parallel to the program's: containers_
// has an entry per statement, so a statement number indexes it directly. Clearing encoder_ also
// forgets the live wheel positions, and now_ returns to 0, so a new run may use earlier times than
// the last.
void Machine::reset_run() {
    started_ = false;
    finished_ = false;
    waiting_ = false;
    waiting_line_ = kNone;
    now_ = 0;
    clock_ = 0;
    program_start_ = 0;
    next_due_ = kNever;
    channels_ = {};
    robot_steps_.clear();
    encoder_ = {};
    encoder_start_line_ = kNone;
    variable_values_.assign(program_.variables.size(), 0.0);
    bodies_.assign(program_.bodies.size(), {});
    containers_.assign(program_.statements.size(), {});
    functions_.assign(program_.functions.size(), {});
    frames_.clear();
    frames_.reserve(kMaxNesting + 2);
    loop_phase_ = LoopPhase::Main;
    next_call_site_ = 0;
}

// Time only moves forward within a run; an earlier value is ignored.
void Machine::set_time(std::int64_t milliseconds) { now_ = std::max(now_, milliseconds); }

void Machine::set_input(int index, double value) {
    // An index out of range is ignored, so callers need no check of their own.
    if (index >= 0 && index < input::kCount) inputs_[static_cast<std::size_t>(index)] = value;
}

void Machine::set_colour(int first, double red, double green, double blue) {
    set_input(first, red);
    set_input(first + 1, green);
    set_input(first + 2, blue);
    // The fourth input is brightness, the mean of the three: 30, 60 and 90 give 60. The sensor
    // names ending in V read it.
    set_input(first + 3, (red + green + blue) / 3);
}

int Machine::output(int channel, int component) const {
    if (channel < 0 || channel >= channel::kCount || component < 0 || component > 2) return 0;
    // Returns what the output shows now; a change still waiting for its start is not visible here.
    return channels_[static_cast<std::size_t>(channel)].shown[component];
}

bool Machine::commanded(int channel) const {
    return channel >= 0 && channel < channel::kCount && channels_[static_cast<std::size_t>(channel)].commanded;
}

void Machine::set_live_position(int wheel, int clicks) {
    if (wheel == 0 || wheel == 1) encoder_.live_position[wheel] = clicks;
}

double Machine::variable_value(std::string_view name) const {
    auto it = program_.variable_index.find(std::string(name));
    return it == program_.variable_index.end() ? 0 : variable_values_[it->second];
}

// --- the iteration ---------------------------------------------------------------------------

bool Machine::iterate() {
    // Without a script there is nothing to run, which is reported like a finished program.
    if (!loaded_) return true;
    if (finished_) return true;
    // Limits the actions of one call, so a script with much to catch up on cannot hold the caller.
    // The clock then stays behind and the next call goes on from there.
    work_left_ = kWorkPerIteration;
    if (!started_) start_program();
    // An encoder move ends by wheel position, not by time, so it is checked once per call against
    // the positions last set.
    if (encoder_.state == 2 && encoder_move_over(encoder_.owner)) {
        encoder_.state = 0;
        encoder_.owner = kNone;
    }
    run(now_);
    return finished_;
}

void Machine::start_program() {
    started_ = true;
    program_start_ = now_;
    // Starting at the caller's time means that nothing before the first call is caught up on.
    clock_ = now_;
    // In order of declaration: an initial value sees the variables before it, while later ones
    // still read 0.
    for (std::size_t i = 0; i < program_.variables.size(); ++i) variable_values_[i] = eval(program_.variables[i].initial);
}

// Runs the board up to until: its actions in order, each at the board's time, with the outputs
// starting and ending in between as the controller library does while the sketch waits.
void Machine::run(std::int64_t until) {
    while (!finished_) {
        if (waiting_) {
            // The sketch's wait-until spins, and with it the whole board, until the condition holds.
            clock_ = std::max(clock_, until);
            update_channels(clock_);
            if (eval(program_.statements[waiting_line_].values[0]) == 0) break;
            waiting_ = false;
        }
        // An action due exactly at until still runs. If a pause took the clock from 1000 to 1100,
        // nothing more happens until the caller's time reaches 1100.
        if (clock_ > until || work_left_ <= 0) break;
        update_channels(clock_);
        --work_left_;
        act();
    }
    // The clock may already be past until, and outputs must not run ahead of the caller's time.
    // When the work ran out, the clock is the earlier of the two.
    if (!finished_) update_channels(std::min(until, clock_));
}

// Does one phase of the topmost frame. A body goes through Guard, Step, Members and Containers for
// each group and then Final; a group whose step is not due skips Members. Every pass starts again
// at group 0, and the body's step number decides which group issues its lines.
void Machine::act() {
    if (frames_.empty()) return loop_action();
    Frame& f = frames_.back();
    const Body& body = program_.bodies[f.body];
    switch (f.phase) {
        case Phase::Guard:
            // The groups after one that started containers or calls run only once those are done.
            if (f.group > 0 && !guard_open(program_.groups[body.first_group + f.group - 1])) {
                // The body ends early without its final step, so its step number stays and the
                // next pass tries the guard again.
                frames_.pop_back();
                return;
            }
            f.phase = f.group == body.group_count ? Phase::Final : Phase::Step;
            return;
        case Phase::Step:
            if (bodies_[f.body].step != f.group) {
                f.phase = Phase::Containers;
                f.item = 0;
                f.call = 0;
                return;
            }
            begin_step(f);
            // Members is a phase of its own so that a wait-until can resume in the middle of a
            // step without begin_step running twice.
            f.phase = Phase::Members;
            f.item = 0;
            return;
        case Phase::Members: {
            const Group& g = program_.groups[body.first_group + f.group];
            for (; f.item < g.count; ++f.item)
                if (!run_member(f.body, program_.members[g.first + f.item])) return;
            end_step(f);
            f.phase = Phase::Containers;
            f.item = 0;
            f.call = 0;
            return;
        }
        case Phase::Containers: {
            const Group& g = program_.groups[body.first_group + f.group];
            if (f.item == g.container_count) {
                ++f.group;
                f.phase = Phase::Guard;
                return;
            }
            return container_action(f);
        }
        case Phase::Final: {
            // Copied because pop_back destroys the frame that f refers to.
            const Frame done = f;
            frames_.pop_back();
            return final_step(done);
        }
    }
}

// One pass of loop(): the main program, then every called function once per call line, then a pause.
void Machine::loop_action() {
    // Runs when no frame is left. The phase and the call site are members, because run() may stop
    // between any two bodies of a pass.
    if (loop_phase_ == LoopPhase::Main) {
        loop_phase_ = LoopPhase::Functions;
        next_call_site_ = 0;
        frames_.push_back({program_.main_body});
        return;
    }
    while (next_call_site_ < program_.call_sites.size()) {
        const std::uint32_t function = called_function(program_.call_sites[next_call_site_++]);
        // Set when a step with a call line ends, and cleared when the function completes.
        // Functions thus run here, after the main program, and not at the place of the call.
        if (functions_[function].condition) {
            frames_.push_back({program_.functions[function].body});
            return;
        }
    }
    loop_phase_ = LoopPhase::Main;
    clock_ += cadence::kPassPauseMs;
}

// --- steps ----------------------------------------------------------------------------------

void Machine::begin_step(const Frame& f) {
    const Body& body = program_.bodies[f.body];
    // The containers and waiting calls of the group before are done: they are no longer active.
    if (f.group > 0) {
        const Group& before = program_.groups[body.first_group + f.group - 1];
        for (std::uint32_t i = 0; i < before.container_count; ++i) {
            const std::uint32_t c = program_.containers[before.first_container + i];
            // Parallel ones stay active beside the steps that follow.
            if (!program_.statements[c].parallel) set_condition(c, false);
        }
    }
    bodies_[f.body].t_total = 0;
    bodies_[f.body].encoder_line = kNone;
}

// Issues one line of a step; false while a wait-until holds the board.
bool Machine::run_member(std::uint32_t body, std::uint32_t s) {
    const Statement& st = program_.statements[s];
    BodyState& b = bodies_[body];
    switch (st.op) {
        // A step lasts as long as its longest line: one line of 2 s beside one with 1 s delay and
        // 3 s duration makes 4 s.
        case Op::Output: b.t_total = std::max(b.t_total, start_output(s)); break;
        case Op::EncoderMove: {
            const std::int64_t delay = milliseconds(st.delay);
            b.encoder_line = s;
            // Only the delay counts as time; the move itself holds the step through
            // encoder_idle().
            b.t_total = std::max(b.t_total, delay);
            if (delay == 0) {
                begin_encoder_move(s);
                break;
            }
            encoder_start_line_ = s;
            encoder_start_at_ = clock_ + delay;
            // Without this update_channels() would return early and miss the start.
            next_due_ = std::min(next_due_, encoder_start_at_);
            break;
        }
        case Op::Wait: b.t_total = std::max(b.t_total, milliseconds(st.duration)); break;
        case Op::Assign: {
            const Variable& v = program_.variables[st.variable];
            double value = eval(st.values[0]);
            // Cuts towards zero, so -2.7 is stored as -2. The value is stored at once, so later
            // lines of the same step already see it.
            if (v.type == VariableType::Whole) value = std::trunc(value);
            if (v.type == VariableType::Boolean) value = value != 0 ? 1 : 0;
            variable_values_[st.variable] = value;
            break;
        }
        case Op::WaitUntil:
            if (eval(st.values[0]) != 0) break;
            waiting_ = true;
            waiting_line_ = s;
            return false;
        default: break;  // containers and calls act after the step's lines
    }
    return true;
}

void Machine::end_step(const Frame& f) {
    const Body& body = program_.bodies[f.body];
    BodyState& b = bodies_[f.body];
    b.t_step = f.group;
    // No group has the number -1, so no step is issued again until final_step sets the next one.
    b.step = -1;
    b.timer = clock_;
    const Group& g = program_.groups[body.first_group + f.group];
    for (std::uint32_t i = 0; i < g.container_count; ++i) {
        const std::uint32_t c = program_.containers[g.first_container + i];
        const Statement& st = program_.statements[c];
        set_condition(c, true);
        // Makes the guard wait until the function completes and clears its flags. A parallel call
        // leaves met alone and so does not hold the next group by itself.
        if (st.op == Op::Call && !st.parallel) set_met(c, true);
        if (st.op == Op::RepeatDuration) containers_[c].duration_timer = clock_;
        if (st.op == Op::IfElse) containers_[c].met_once = false;
    }
}

// After the last group: the body is complete and tells its container or caller; before it, the
// running step ends once its time is up, and the next step starts on the next call.
void Machine::final_step(const Frame& f) {
    const Body& body = program_.bodies[f.body];
    BodyState& b = bodies_[f.body];
    if (b.step != body.group_count) {
        // With two groups, the end of step 0 sets 1, the end of step 1 sets 2, and the pass after
        // that finds the body complete. Even a step without duration therefore costs a pass.
        b.step = clock_ - b.timer >= b.t_total && encoder_idle(b) ? b.t_step + 1 : -1;
        return;
    }
    if (f.body == program_.main_body) return finish();
    // Ready to run from its first group when it is called again.
    b.step = 0;
    // Relies on the body having at least one group.
    const Group& last = program_.groups[body.first_group + body.group_count - 1];
    const Op owner = body.owner == kNone ? Op::Call : program_.statements[body.owner].op;
    auto for_last_containers = [&](auto act) {
        for (std::uint32_t i = 0; i < last.container_count; ++i) act(program_.containers[last.first_container + i]);
    };
    if (owner != Op::RepeatTimes) for_last_containers([&](std::uint32_t c) { set_condition(c, false); });
    if (body.owner == kNone) {
        // Clears condition and met together: the function is no longer called, and the groups
        // waiting for it may go on.
        functions_[body.function] = {};
        return;
    }
    ContainerState& c = containers_[body.owner];
    switch (owner) {
        case Op::If: c.met = false; break;
        case Op::IfElse:
            if (body.is_else) c.else_met = false;
            else c.met = c.met_once = false;
            break;
        case Op::RepeatTimes:
            // Counts complete runs of the body, not passes; container_test compares it with the
            // wanted number.
            c.count += 1;
            for_last_containers([&](std::uint32_t s) { set_met(s, false); });
            break;
        case Op::RepeatDuration: for_last_containers([&](std::uint32_t s) { set_met(s, false); }); break;
        default: break;  // while, until and forever bodies simply start again
    }
}

// The board halts when the main program is complete, with every output but the servos off.
void Machine::finish() {
    finished_ = true;
    // Clearing the whole channel also drops its pending changes and its commanded flag, while
    // servos keep theirs.
    for (int i = 0; i < channel::kCount; ++i)
        if (i < channel::kServo || i >= channel::kServo + kSlots) channels_[static_cast<std::size_t>(i)] = {};
    encoder_.state = 0;
    encoder_.owner = kNone;
    encoder_start_line_ = kNone;
}

// --- containers and calls ---------------------------------------------------------------------

void Machine::container_action(Frame& f) {
    const Group& g = program_.groups[program_.bodies[f.body].first_group + f.group];
    const std::uint32_t s = program_.containers[g.first_container + f.item];
    const Statement& st = program_.statements[s];
    auto next = [&] {
        ++f.item;
        f.call = 0;
    };
    auto call_after_pause = [&](std::uint32_t body, std::uint8_t after) {
        f.call = after;
        frames_.push_back({body});  // f is not used after this
    };
    switch (f.call) {
        case 0:
            // Calls are skipped since loop_action() runs their functions.
            if (st.op == Op::Call || !containers_[s].condition) return next();
            f.runs = container_test(s);
            f.call = 1;
            return;
        case 1:
            if (!f.runs) {
                f.call = 3;
                return;
            }
            if (st.op != Op::RepeatForever) clock_ += cadence::kBodyCallMs;
            f.call = 2;
            return;
        case 2: return call_after_pause(st.body, 3);
        case 3:
            if (st.op != Op::IfElse || !containers_[s].else_met) return next();
            clock_ += cadence::kBodyCallMs;
            f.call = 4;
            return;
        case 4: return call_after_pause(st.else_body, 5);
        default: return next();
    }
}

// The container's test on this pass; true when it calls its (first) body.
bool Machine::container_test(std::uint32_t s) {
    const Statement& st = program_.statements[s];
    ContainerState& c = containers_[s];
    switch (st.op) {
        case Op::If:
            // Once met, it stays met until the body completes, even if the condition turns false
            // meanwhile.
            if (eval(st.values[0]) != 0) c.met = true;
            return c.met;
        case Op::IfElse:
            // A true condition takes over even while the else body runs: that body is reset to its
            // first step and switched off, once, as else_off records. A false one does not
            // interrupt the first body, because met_once lasts until that body is complete.
            if (eval(st.values[0]) != 0) {
                c.met = c.met_once = true;
                c.else_met = false;
                bodies_[st.else_body].step = 0;
                if (!c.else_off) {
                    switch_off(st.else_body);
                    c.else_off = true;
                }
            } else if (!c.met_once) {
                c.else_met = true;
                c.else_off = false;
            }
            return c.met;
        case Op::While:
        case Op::RepeatUntil:
            // Tested on each pass, so the body is cut short when the condition fails. met_once
            // makes sure that the switching off happens once, and not at all if the body never
            // ran.
            if (holds(s)) {
                c.met = c.met_once = true;
            } else if (c.met_once) {
                switch_off(st.body);
                c.met = c.met_once = false;
                bodies_[st.body].step = 0;
            }
            return c.met;
        case Op::RepeatTimes:
            // The number is evaluated on each test and may have a fraction: 2.5 lets counts 0, 1
            // and 2 through, which is three runs; 0 gives none.
            if (c.count < eval(st.values[0])) return c.met = true;
            c.met = c.condition = false;
            c.count = 0;
            return false;
        case Op::RepeatDuration:
            // The value is in seconds and the timer was set when the step ended. The body is cut
            // off wherever it stands when the time is up.
            if (static_cast<double>(clock_ - c.duration_timer) < eval(st.values[0]) * 1000) return c.met = true;
            switch_off(st.body);
            c.met = c.condition = false;
            bodies_[st.body].t_total = 0;
            return false;
        // met is not cleared when the body completes, so the guard keeps the groups after it
        // closed.
        default: return c.met = true;  // RepeatForever
    }
}

// Tells whether the group has nothing left to wait for. For a call it looks at the function's
// flag, which all lines calling that function share.
bool Machine::guard_open(const Group& g) const {
    for (std::uint32_t i = 0; i < g.container_count; ++i) {
        const std::uint32_t s = program_.containers[g.first_container + i];
        const Statement& st = program_.statements[s];
        if (st.op == Op::Call) {
            const std::uint32_t function = called_function(s);
            // A call of no function, or of the function it stands in, does not hold the group.
            if (function != kNone && function != st.function && functions_[function].met) return false;
            continue;
        }
        const ContainerState& c = containers_[s];
        if (c.met || (st.op == Op::IfElse && c.else_met)) return false;
    }
    return true;
}

// Containers keep their flags per statement and calls per function, so these setters hide the
// difference; a call of no function is ignored.
void Machine::set_condition(std::uint32_t s, bool value) {
    if (program_.statements[s].op != Op::Call) {
        containers_[s].condition = value;
        return;
    }
    const std::uint32_t function = called_function(s);
    if (function != kNone) functions_[function].condition = value;
}

void Machine::set_met(std::uint32_t s, bool value) {
    if (program_.statements[s].op != Op::Call) {
        containers_[s].met = value;
        return;
    }
    const std::uint32_t function = called_function(s);
    if (function != kNone) functions_[function].met = value;
}

std::uint32_t Machine::called_function(std::uint32_t s) const {
    const std::uint32_t body = program_.statements[s].body;
    return body == kNone ? kNone : program_.bodies[body].function;
}

// --- outputs --------------------------------------------------------------------------------

// Sets the line's output as the controller library does, and returns how long it holds its step.
std::int64_t Machine::start_output(std::uint32_t s) {
    const Statement& st = program_.statements[s];
    std::int64_t duration = milliseconds(st.duration);
    const int on = st.off ? 0 : 1;
    int value[3] = {0, 0, 0};
    int second[3] = {0, 0, 0};
    switch (st.output) {
        case OutputKind::Led: value[0] = on; break;
        case OutputKind::Motor: value[0] = on * st.direction * whole(eval(st.values[0]), 0, 100); break;
        case OutputKind::Buzzer: value[0] = on * whole(eval(st.values[0]), 0, 65535); break;
        case OutputKind::Colour:
            for (int i = 0; i < 3; ++i) value[i] = on * whole(eval(st.values[i]), 0, 255);
            break;
        case OutputKind::Servo: value[0] = whole(eval(st.values[0]), 0, 180); break;
        case OutputKind::RobotDrive:
        case OutputKind::RobotStep: {
            const int speed = on * whole(eval(st.values[0]), 0, 100);
            value[0] = st.wheel_b * speed;
            second[0] = st.wheel_c * speed;
            if (st.output == OutputKind::RobotStep) {
                // Replaces the line's own duration: a value of 3 gives (3 + 7) * 0.03 = 0.3 s, so
                // 300 ms. Values below -7 are limited to 0.
                const double seconds = (eval(st.values[1]) + 7) * 0.03;
                duration = rounded(std::clamp(seconds * 1000, 0.0, kLongestMilliseconds));
            }
            break;
        }
    }
    const std::int64_t delay = milliseconds(st.delay);
    // A servo keeps its angle when its time is up.
    const std::int64_t shown_for = st.output == OutputKind::Servo ? 0 : duration;
    // A delayed robot step waits in its own list, so it leaves the wheels' current change and its
    // end alone until its time comes. Other delayed outputs replace the pending change at once.
    if (st.output == OutputKind::RobotStep && delay > 0 && st.channel != kNoPort) {
        robot_steps_.push_back({clock_ + delay, shown_for, st.channel, value[0], second[0]});
        next_due_ = std::min(next_due_, clock_ + delay);
    } else if (st.channel != kNoPort) {
        schedule(st.channel, value, delay, shown_for);
        if (st.channel_count == 2) schedule(st.channel + 1, second, delay, shown_for);
    }
    // A line without a port drives nothing but still takes its time in the step.
    return delay + (st.holds_step ? cadence::kHeldStepMs : duration);
}

// The library's one pending change per output: a new call replaces what the last one left pending,
// robot steps still waiting on that wheel included.
void Machine::schedule(int channel, const int value[3], std::int64_t delay, std::int64_t duration) {
    if (!robot_steps_.empty())
        std::erase_if(robot_steps_, [channel](const RobotStep& r) { return r.channel == channel || r.channel + 1 == channel; });
    set_pending(channel, value, clock_ + delay, duration);
    if (delay > 0) return;
    // Shown at once: only this output changes now.
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    // Nothing is left to start, but the end may still be pending. set_pending has lowered
    // next_due_ to now, so the next update looks at this channel and notes its end.
    c.pending_start = false;
    c.commanded = true;
    copy3(c.value, c.shown);
}

void Machine::set_pending(int channel, const int value[3], std::int64_t start_at, std::int64_t duration) {
    Channel& c = channels_[static_cast<std::size_t>(channel)];
    copy3(value, c.value);
    c.pending_start = true;
    c.start_at = start_at;
    // Duration 0 means no end: the output stays as it is. Any earlier end is overwritten, so what
    // shows now lasts until the new start.
    c.pending_end = duration > 0;
    c.end_at = start_at + duration;
    next_due_ = std::min(next_due_, start_at);
}

void Machine::update_channels(std::int64_t t) {
    // next_due_ is no later than the earliest pending change, so most calls end here. Whatever
    // schedules a change has to lower it.
    if (t < next_due_) return;
    // Robot steps become the wheels' pending change when their time comes, each in turn.
    std::size_t kept = 0;
    for (const RobotStep& r : robot_steps_) {
        if (t >= r.start_at) {
            const int b[3] = {r.b, 0, 0}, c[3] = {r.c, 0, 0};
            // Uses set_pending and not schedule, which would erase from the list this loop is
            // walking.
            set_pending(r.channel, b, r.start_at, r.duration);
            set_pending(r.channel + 1, c, r.start_at, r.duration);
        } else {
            robot_steps_[kept++] = r;
        }
    }
    robot_steps_.resize(kept);
    // Worked out afresh from what is still pending, now that the due robot steps have moved to
    // their channels.
    next_due_ = kNever;
    for (const RobotStep& r : robot_steps_) next_due_ = std::min(next_due_, r.start_at);
    for (Channel& c : channels_) {
        if (c.pending_start && t >= c.start_at) {
            c.pending_start = false;
            c.commanded = true;
            std::copy(std::begin(c.value), std::end(c.value), c.shown);
        }
        // Comes after the start, so a change whose start and end have both passed is switched on
        // and off in one update and shows 0.
        if (!c.pending_start && c.pending_end && t >= c.end_at) {
            c.pending_end = false;
            std::fill(std::begin(c.shown), std::end(c.shown), 0);
        }
        if (c.pending_start) next_due_ = std::min(next_due_, c.start_at);
        else if (c.pending_end) next_due_ = std::min(next_due_, c.end_at);
    }
    if (encoder_start_line_ != kNone) {
        if (t >= encoder_start_at_) begin_encoder_move(encoder_start_line_);
        else next_due_ = std::min(next_due_, encoder_start_at_);
    }
}

// The switch-off code of a body: every output its lines drive (servos keep their angle), and
// its nested if, if-else, while and until blocks back to their start.
void Machine::switch_off(std::uint32_t body) {
    static constexpr int kOff[3] = {0, 0, 0};
    const Body& b = program_.bodies[body];
    // A flat walk over the body's range of statements, without following st.body. Calls and the
    // repeat blocks by number, by duration and forever are left as they are.
    for (std::uint32_t s = b.first_statement; s < b.end_statement; ++s) {
        const Statement& st = program_.statements[s];
        ContainerState& c = containers_[s];
        switch (st.op) {
            case Op::Output:
                if (st.output == OutputKind::Servo || st.channel == kNoPort) break;
                // With no delay the output goes off now, and a change or robot step still waiting
                // for it is dropped too.
                for (int i = 0; i < st.channel_count; ++i) schedule(st.channel + i, kOff, 0, 0);
                break;
            case Op::EncoderMove: stop_encoder_move(s); break;
            case Op::If:
                c.met = false;
                bodies_[st.body].step = 0;
                break;
            case Op::IfElse:
                c.met = c.else_met = false;
                bodies_[st.body].step = 0;
                bodies_[st.else_body].step = 0;
                break;
            case Op::While:
            case Op::RepeatUntil:
                c.met = c.met_once = false;
                bodies_[st.body].step = 0;
                break;
            default: break;
        }
    }
}

// --- encoder moves --------------------------------------------------------------------------

void Machine::begin_encoder_move(std::uint32_t s) {
    const Statement& st = program_.statements[s];
    if (encoder_start_line_ == s) encoder_start_line_ = kNone;
    // The sign of the clicks is ignored, as direction comes from the wheel signs: from position
    // 100, 50 clicks at -1 aim for 50. The limit keeps a huge value from overflowing.
    const int clicks = whole(std::fabs(eval(st.values[0])), 0, 1 << 24);
    encoder_.state = 2;
    encoder_.command = st.encoder_command;
    encoder_.motion = whole(eval(st.values[1]), -(1 << 24), 1 << 24);
    encoder_.set_position[0] = encoder_.live_position[0] + st.wheel_b * clicks;
    encoder_.set_position[1] = encoder_.live_position[1] + st.wheel_c * clicks;
    // There is one move at a time. A new one takes over, and the line that owned the last one then
    // counts as idle.
    encoder_.owner = s;
    // The simulator drives the wheels itself only while the B motor is 0.
    for (int i = 0; i < 2; ++i) channels_[st.channel + i] = {};
}

void Machine::stop_encoder_move(std::uint32_t s) {
    if (encoder_start_line_ == s) encoder_start_line_ = kNone;
    // A move that another line started in the meantime keeps running.
    if (encoder_.owner != s) return;
    encoder_.state = 0;
    encoder_.owner = kNone;
}

bool Machine::encoder_move_over(std::uint32_t s) const {
    if (encoder_.owner != s || s == kNone) return true;
    const Statement& st = program_.statements[s];
    // Passing the target counts as reaching it, so a wheel going forward to 250 is done at 260.
    // Both wheels must be there.
    auto reached = [](int sign, int live, int target) { return sign > 0 ? live >= target : live <= target; };
    return reached(st.wheel_b, encoder_.live_position[0], encoder_.set_position[0]) &&
           reached(st.wheel_c, encoder_.live_position[1], encoder_.set_position[1]);
}

bool Machine::encoder_idle(const BodyState& b) const {
    if (b.encoder_line == kNone) return true;
    // Busy while the line's delayed start is waiting or its move is running.
    return encoder_start_line_ != b.encoder_line && !(encoder_.state == 2 && encoder_.owner == b.encoder_line);
}

// --- helpers --------------------------------------------------------------------------------

double Machine::eval(const Expr& e) const {
    // Most fields are plain numbers.
    if (e.count == 1 && program_.code[e.first].op == ExprOp::Constant) return program_.code[e.first].value;
    // Seconds come from the board's clock and not the caller's time, so a script catching up sees
    // the time at which each action belongs.
    const EvaluationContext context{variable_values_.data(), inputs_.data(), static_cast<double>(clock_ - program_start_) / 1000.0};
    return evaluate(program_, e, context);
}

bool Machine::holds(std::uint32_t s) const {
    const Statement& st = program_.statements[s];
    const bool value = eval(st.values[0]) != 0;
    // A repeat-until runs while its condition is false, so the value is turned round for it.
    return st.op == Op::RepeatUntil ? !value : value;
}

std::int64_t Machine::milliseconds(const Expr& seconds) const {
    const double ms = eval(seconds) * 1000;
    // Written this way round so that NaN gives 0 as well as negative times. The limit below is
    // applied before rounding: 1.5 gives 1500.
    if (!(ms > 0)) return 0;
    return rounded(std::min(ms, kLongestMilliseconds));
}

}  // namespace vyn
