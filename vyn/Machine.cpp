#include "Machine.h"

#include <algorithm>
#include <cmath>

#include "Expression.h"
#include "Parser.h"

namespace vyn {
namespace {

// Logical times stay far below the int64 range whatever a script asks for.
constexpr double kLongestMilliseconds = 1e12;

int whole(double value, int low, int high) {
    if (!(value > low)) return low;  // also NaN
    if (value >= high) return high;
    return static_cast<int>(std::lround(value));
}

bool later(const auto& a, const auto& b) { return a.time != b.time ? a.time > b.time : a.order > b.order; }

}  // namespace

Machine::Machine() {
    inputs_[input::kUltrasonic] = 999;
    inputs_[input::kInternalUltrasonic] = 999;
}

std::string Machine::load(std::string_view text) {
    std::string error = parse_script(text, program_);
    loaded_ = error.empty();
    reset_run();
    return error;
}

void Machine::unload() {
    program_ = {};
    loaded_ = false;
    reset_run();
}

void Machine::reset_run() {
    started_ = false;
    main_done_ = false;
    now_ = 0;
    program_start_ = 0;
    event_order_ = 0;
    channels_ = {};
    encoder_ = {};
    variable_values_.assign(program_.variables.size(), 0.0);
    statements_.assign(program_.statements.size(), {});
    bodies_.assign(program_.bodies.size(), {});
    functions_.assign(program_.functions.size(), {});
    for (std::size_t i = 0; i < functions_.size(); ++i) functions_[i].waiting_calls.reserve(program_.functions[i].call_sites);
    buckets_.clear();
    free_buckets_.clear();
    due_.clear();
    last_bucket_ = kNone;
    ready_.clear();
    ready_head_ = 0;
    deferred_.clear();
    deferred_now_.clear();
    watchers_.clear();
}

void Machine::set_time(std::int64_t milliseconds) { now_ = std::max(now_, milliseconds); }

void Machine::set_input(int index, double value) {
    if (index >= 0 && index < input::kCount) inputs_[static_cast<std::size_t>(index)] = value;
}

void Machine::set_colour(int first, double red, double green, double blue) {
    set_input(first, red);
    set_input(first + 1, green);
    set_input(first + 2, blue);
    set_input(first + 3, (red + green + blue) / 3);
}

int Machine::output(int channel, int component) const {
    if (channel < 0 || channel >= channel::kCount || component < 0 || component > 2) return 0;
    return channels_[static_cast<std::size_t>(channel)].value[component];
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
    if (!loaded_) return true;
    work_left_ = kWorkPerIteration;
    if (!started_) start_program();
    drain();
    restart_deferred_turns();
    drain();
    poll_watchers();
    drain();
    bool functions_running = false;
    for (const FunctionRun& f : functions_) functions_running = functions_running || f.running;
    return main_done_ && !functions_running;
}

void Machine::start_program() {
    started_ = true;
    program_start_ = now_;
    for (std::size_t i = 0; i < program_.variables.size(); ++i) {
        const Variable& v = program_.variables[i];
        variable_values_[i] = eval(v.initial, now_);
    }
    start_body(program_.main_body, now_);
}

// Carries on with bodies and timed events in the order of their times, up to now.
void Machine::drain() {
    for (;;) {
        while (ready_head_ < ready_.size()) {
            if (work_left_ <= 0) return;
            --work_left_;
            const Continuation c = ready_[ready_head_++];
            continue_body(c);
        }
        ready_.clear();
        ready_head_ = 0;
        if (due_.empty() || due_.front().time > now_ || work_left_ <= 0) return;
        const std::uint32_t slot = due_.front().bucket;
        // Events handled now are scheduled later than this bucket's time, never into it.
        if (last_bucket_ == slot) last_bucket_ = kNone;
        Bucket& bucket = buckets_[slot];
        if (bucket.next < bucket.events.size()) {
            --work_left_;
            const Event e = bucket.events[bucket.next++];
            handle(e, bucket.time);
            continue;
        }
        std::pop_heap(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return later(a, b); });
        due_.pop_back();
        free_buckets_.push_back(slot);
    }
}

void Machine::restart_deferred_turns() {
    deferred_now_.swap(deferred_);
    for (const StartedLine& d : deferred_now_) {
        StatementRun& run = statements_[d.statement];
        if (!run.active || run.generation != d.generation) continue;
        run.start = now_;
        start_body(program_.statements[d.statement].body, now_);
    }
    deferred_now_.clear();
}

void Machine::poll_watchers() {
    const std::size_t count = watchers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t s = watchers_[i].statement;
        if (!statements_[s].watching || statements_[s].generation != watchers_[i].generation) continue;
        const Statement& st = program_.statements[s];
        switch (st.op) {
            case Op::WaitUntil:
                if (eval(st.values[0], now_) != 0) statement_done(s, now_);
                break;
            case Op::While:
            case Op::RepeatUntil:
                if (!holds(s, now_)) {
                    stop_body(st.body);
                    end_loop(s, now_);
                }
                break;
            default:  // EncoderMove
                if (encoder_move_over(s)) {
                    if (encoder_.owner == s) {
                        encoder_.state = 0;
                        encoder_.owner = kNone;
                    }
                    statement_done(s, now_);
                }
                break;
        }
    }
    std::erase_if(watchers_, [this](const StartedLine& w) {
        const StatementRun& run = statements_[w.statement];
        return !run.watching || run.generation != w.generation;
    });
}

// --- bodies and groups ----------------------------------------------------------------------

void Machine::start_body(std::uint32_t body, std::int64_t t) {
    BodyRun& run = bodies_[body];
    ++run.generation;
    run.active = true;
    run.group = 0;
    ready_.push_back({body, run.generation, t});
}

void Machine::continue_body(const Continuation& c) {
    BodyRun& run = bodies_[c.body];
    if (!run.active || run.generation != c.generation) return;
    const Body& body = program_.bodies[c.body];
    if (run.group >= body.group_count) return finish_body(c.body, c.time);
    const Group& group = program_.groups[body.first_group + run.group];
    // One more than the members, so that members ending at once cannot finish the group early.
    run.pending = group.count + 1;
    run.group_end = c.time;
    for (std::uint32_t i = 0; i < group.count; ++i) start_statement(program_.members[group.first + i], c.time);
    if (--run.pending == 0) {
        ++run.group;
        ready_.push_back({c.body, run.generation, run.group_end});
    }
}

void Machine::finish_body(std::uint32_t body, std::int64_t t) {
    bodies_[body].active = false;
    const Body& b = program_.bodies[body];
    if (b.owner != kNone) return container_turn_done(b.owner, t);
    if (b.function == kNone) {
        main_done_ = true;
        return;
    }
    FunctionRun& f = functions_[b.function];
    f.running = false;
    for (std::uint32_t call : f.waiting_calls) statement_done(call, t);
    f.waiting_calls.clear();
}

void Machine::stop_body(std::uint32_t body) {
    BodyRun& run = bodies_[body];
    if (!run.active) return;
    run.active = false;
    ++run.generation;
    const Body& b = program_.bodies[body];
    if (run.group >= b.group_count) return;
    const Group& group = program_.groups[b.first_group + run.group];
    for (std::uint32_t i = 0; i < group.count; ++i) stop_statement(program_.members[group.first + i]);
}

// --- statements -----------------------------------------------------------------------------

void Machine::start_statement(std::uint32_t s, std::int64_t t) {
    StatementRun& run = statements_[s];
    const Statement& st = program_.statements[s];
    ++run.generation;
    run.active = true;
    run.watching = false;
    run.encoder_started = false;
    run.start = t;
    switch (st.op) {
        case Op::Output: return start_output(s, t);
        case Op::EncoderMove: {
            const std::int64_t at = t + milliseconds(st.delay, t);
            if (at == t) return begin_encoder_move(s, t);
            return schedule(at, s, EventKind::EncoderStart);
        }
        case Op::Wait: {
            const std::int64_t end = t + milliseconds(st.duration, t);
            if (end == t) return statement_done(s, t);
            return schedule(end, s, EventKind::LineEnd);
        }
        case Op::Assign: {
            const Variable& v = program_.variables[st.variable];
            double value = eval(st.values[0], t);
            if (v.type == VariableType::Whole) value = std::trunc(value);
            if (v.type == VariableType::Boolean) value = value != 0 ? 1 : 0;
            variable_values_[st.variable] = value;
            return statement_done(s, t);
        }
        case Op::WaitUntil:
            if (eval(st.values[0], t) != 0) return statement_done(s, t);
            return watch(s);
        case Op::Call: return start_call(s, t);
        case Op::If:
            if (eval(st.values[0], t) != 0) return start_body(st.body, t);
            return statement_done(s, t);
        case Op::IfElse: return start_body(eval(st.values[0], t) != 0 ? st.body : st.else_body, t);
        case Op::While:
        case Op::RepeatUntil:
            if (!holds(s, t)) return statement_done(s, t);
            watch(s);
            return start_body(st.body, t);
        case Op::RepeatTimes:
            run.turns = 0;
            if (!(eval(st.values[0], t) > 0)) return statement_done(s, t);
            return start_body(st.body, t);
        case Op::RepeatDuration:
            run.deadline = t + milliseconds(st.values[0], t);
            if (run.deadline == t) return statement_done(s, t);
            schedule(run.deadline, s, EventKind::RepeatDeadline);
            return start_body(st.body, t);
        case Op::RepeatForever: return start_body(st.body, t);
    }
}

void Machine::stop_statement(std::uint32_t s) {
    StatementRun& run = statements_[s];
    if (!run.active) return;
    run.active = false;
    run.watching = false;
    ++run.generation;
    const Statement& st = program_.statements[s];
    switch (st.op) {
        case Op::Call:
            if (st.body != kNone) std::erase(functions_[program_.bodies[st.body].function].waiting_calls, s);
            break;
        case Op::EncoderMove:
            if (encoder_.owner == s) {
                encoder_.state = 0;
                encoder_.owner = kNone;
            }
            break;
        case Op::If:
        case Op::IfElse:
        case Op::While:
        case Op::RepeatUntil:
        case Op::RepeatTimes:
        case Op::RepeatDuration:
        case Op::RepeatForever:
            stop_body(st.body);
            if (st.else_body != kNone) stop_body(st.else_body);
            break;
        default: break;
    }
}

void Machine::statement_done(std::uint32_t s, std::int64_t t) {
    StatementRun& run = statements_[s];
    if (!run.active) return;
    run.active = false;
    run.watching = false;
    ++run.generation;
    const std::uint32_t body = program_.statements[s].parent_body;
    BodyRun& parent = bodies_[body];
    parent.group_end = std::max(parent.group_end, t);
    if (--parent.pending == 0) {
        ++parent.group;
        ready_.push_back({body, parent.generation, parent.group_end});
    }
}

void Machine::container_turn_done(std::uint32_t s, std::int64_t t) {
    StatementRun& run = statements_[s];
    if (!run.active) return;
    const Statement& st = program_.statements[s];
    switch (st.op) {
        case Op::While:
        case Op::RepeatUntil:
            if (holds(s, t)) return next_turn(s, t);
            return end_loop(s, t);
        case Op::RepeatTimes:
            run.turns += 1;
            if (run.turns < eval(st.values[0], t)) return next_turn(s, t);
            return statement_done(s, t);
        case Op::RepeatDuration:
            if (t < run.deadline) return next_turn(s, t);
            return statement_done(s, t);
        case Op::RepeatForever: return next_turn(s, t);
        default: return statement_done(s, t);  // If, IfElse
    }
}

// A turn that took no time waits for the next iteration, so a loop of instant lines cannot spin.
void Machine::next_turn(std::uint32_t s, std::int64_t t) {
    StatementRun& run = statements_[s];
    if (t == run.start) {
        deferred_.push_back({s, run.generation});
        return;
    }
    run.start = t;
    start_body(program_.statements[s].body, t);
}

void Machine::end_loop(std::uint32_t s, std::int64_t t) {
    switch_off(program_.bodies[program_.statements[s].body].switch_off);
    statement_done(s, t);
}

// --- outputs --------------------------------------------------------------------------------

void Machine::start_output(std::uint32_t s, std::int64_t t) {
    const Statement& st = program_.statements[s];
    StatementRun& run = statements_[s];
    std::int64_t duration = milliseconds(st.duration, t);
    bool holds_forever = !st.off && duration == 0;
    const int on = st.off ? 0 : 1;
    switch (st.output) {
        case OutputKind::Led: run.value[0] = on; break;
        case OutputKind::Motor: run.value[0] = on * st.direction * whole(eval(st.values[0], t), 0, 100); break;
        case OutputKind::Buzzer: run.value[0] = on * whole(eval(st.values[0], t), 0, 65535); break;
        case OutputKind::Colour:
            for (int i = 0; i < 3; ++i) run.value[i] = st.off ? 0 : whole(eval(st.values[i], t), 0, 255);
            break;
        case OutputKind::Servo:
            run.value[0] = whole(eval(st.values[0], t), 0, 180);
            holds_forever = false;
            break;
        case OutputKind::RobotDrive:
        case OutputKind::RobotStep: {
            const int speed = on * whole(eval(st.values[0], t), 0, 100);
            run.value[0] = st.wheel_b * speed;
            run.value[1] = st.wheel_c * speed;
            if (st.output == OutputKind::RobotStep) {
                const double seconds = (eval(st.values[1], t) + 7) * 0.03;
                duration = std::llround(std::clamp(seconds * 1000, 0.0, kLongestMilliseconds));
                holds_forever = false;
            }
            break;
        }
    }
    const std::int64_t on_at = t + milliseconds(st.delay, t);
    if (on_at == t) output_on(s);
    else schedule(on_at, s, EventKind::OutputOn);
    if (holds_forever) return;  // ends only when a loop around it stops it
    const std::int64_t end = on_at + duration;
    const bool switches_off = !st.off && st.output != OutputKind::Servo;
    if (end == t) return statement_done(s, t);
    schedule(end, s, switches_off ? EventKind::OutputOff : EventKind::LineEnd);
}

void Machine::output_on(std::uint32_t s) {
    const Statement& st = program_.statements[s];
    const StatementRun& run = statements_[s];
    if (st.channel == kNoPort) return;
    if (st.channel_count == 2) {
        for (int i = 0; i < 2; ++i) {
            ChannelState& c = channels_[st.channel + i];
            c.value[0] = run.value[i];
            c.owner = s;
        }
        return;
    }
    ChannelState& c = channels_[st.channel];
    std::copy(std::begin(run.value), std::end(run.value), c.value);
    c.owner = s;
}

void Machine::output_off(std::uint32_t s) {
    const Statement& st = program_.statements[s];
    if (st.channel == kNoPort) return;
    for (int i = 0; i < st.channel_count; ++i) {
        ChannelState& c = channels_[st.channel + i];
        if (c.owner != s) continue;
        c = {};
    }
}

void Machine::switch_off(std::uint64_t channels) {
    for (int i = 0; i < channel::kCount; ++i)
        if (channels & (std::uint64_t{1} << i)) channels_[static_cast<std::size_t>(i)] = {};
}

// --- calls and encoder moves ------------------------------------------------------------------

void Machine::start_call(std::uint32_t s, std::int64_t t) {
    const Statement& st = program_.statements[s];
    if (st.body == kNone) return statement_done(s, t);  // no function chosen
    const std::uint32_t function = program_.bodies[st.body].function;
    FunctionRun& f = functions_[function];
    if (!f.running) {
        f.running = true;
        start_body(st.body, t);
    }
    // A function that calls itself would wait for its own end.
    if (st.parallel || st.function == function) return statement_done(s, t);
    f.waiting_calls.push_back(s);
}

void Machine::begin_encoder_move(std::uint32_t s, std::int64_t t) {
    const Statement& st = program_.statements[s];
    StatementRun& run = statements_[s];
    const int clicks = whole(std::fabs(eval(st.values[0], t)), 0, 1 << 24);
    encoder_.state = 2;
    encoder_.command = st.encoder_command;
    encoder_.motion = whole(eval(st.values[1], t), -(1 << 24), 1 << 24);
    encoder_.set_position[0] = encoder_.live_position[0] + st.wheel_b * clicks;
    encoder_.set_position[1] = encoder_.live_position[1] + st.wheel_c * clicks;
    encoder_.owner = s;
    // The simulator drives the wheels itself only while the B motor is 0.
    for (int i = 0; i < 2; ++i) {
        channels_[st.channel + i] = {};
        channels_[st.channel + i].owner = s;
    }
    run.encoder_started = true;
    watch(s);
}

bool Machine::encoder_move_over(std::uint32_t s) const {
    if (!statements_[s].encoder_started) return false;
    if (encoder_.owner != s) return true;  // a later move took over
    const Statement& st = program_.statements[s];
    auto reached = [](int sign, int live, int target) { return sign > 0 ? live >= target : live <= target; };
    return reached(st.wheel_b, encoder_.live_position[0], encoder_.set_position[0]) &&
           reached(st.wheel_c, encoder_.live_position[1], encoder_.set_position[1]);
}

// --- events and helpers -----------------------------------------------------------------------

void Machine::schedule(std::int64_t time, std::uint32_t s, EventKind kind) {
    const Event e{s, statements_[s].generation, kind};
    if (last_bucket_ != kNone && buckets_[last_bucket_].time == time) {
        buckets_[last_bucket_].events.push_back(e);
        return;
    }
    if (free_buckets_.empty()) {
        free_buckets_.push_back(static_cast<std::uint32_t>(buckets_.size()));
        buckets_.emplace_back();
    }
    last_bucket_ = free_buckets_.back();
    free_buckets_.pop_back();
    Bucket& bucket = buckets_[last_bucket_];
    bucket.time = time;
    bucket.events.clear();
    bucket.next = 0;
    bucket.events.push_back(e);
    due_.push_back({time, event_order_++, last_bucket_});
    std::push_heap(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return later(a, b); });
}

void Machine::handle(const Event& e, std::int64_t time) {
    const StatementRun& run = statements_[e.statement];
    if (!run.active || run.generation != e.generation) return;
    switch (e.kind) {
        case EventKind::OutputOn: return output_on(e.statement);
        case EventKind::OutputOff:
            output_off(e.statement);
            return statement_done(e.statement, time);
        case EventKind::LineEnd: return statement_done(e.statement, time);
        case EventKind::EncoderStart: return begin_encoder_move(e.statement, time);
        case EventKind::RepeatDeadline:
            stop_body(program_.statements[e.statement].body);
            return end_loop(e.statement, time);
    }
}

void Machine::watch(std::uint32_t s) {
    statements_[s].watching = true;
    watchers_.push_back({s, statements_[s].generation});
}

double Machine::eval(const Expr& e, std::int64_t t) const {
    // Most fields are plain numbers.
    if (e.count == 1 && program_.code[e.first].op == ExprOp::Constant) return program_.code[e.first].value;
    const EvaluationContext context{variable_values_.data(), inputs_.data(), static_cast<double>(t - program_start_) / 1000.0};
    return evaluate(program_, e, context);
}

bool Machine::holds(std::uint32_t s, std::int64_t t) const {
    const Statement& st = program_.statements[s];
    const bool value = eval(st.values[0], t) != 0;
    return st.op == Op::RepeatUntil ? !value : value;
}

std::int64_t Machine::milliseconds(const Expr& seconds, std::int64_t t) const {
    const double ms = eval(seconds, t) * 1000;
    if (!(ms > 0)) return 0;
    return std::llround(std::min(ms, kLongestMilliseconds));
}

}  // namespace vyn
