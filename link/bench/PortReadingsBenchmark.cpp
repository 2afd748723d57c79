// Decoding one live-readings reply with every port occupied, by the largest entries the
// controller sends (colour and motion sensors), as the poll brings one several times a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "link/PortReadings.h"

namespace {

std::vector<std::uint8_t> full_reply() {
    std::vector<std::uint8_t> payload;
    auto add = [&](std::uint8_t type, std::size_t values) {
        payload.push_back(type);
        for (std::size_t i = 0; i < values; ++i) payload.push_back(static_cast<std::uint8_t>(i * 7));
    };
    add(0x09, 2);   // motor on A
    add(0x01, 2);   // IR obstacle on B
    add(0x0A, 2);   // servo 360 on C
    add(0x05, 11);  // colour on 1
    add(0x06, 20);  // motion on 3
    add(0x04, 2);   // ultrasonic on 2
    add(0x07, 1);   // servo 180 on 4
    payload.push_back(0xFB);
    payload.push_back(0x00);
    return payload;
}

void DecodeEveryPort(benchmark::State& state) {
    const std::vector<std::uint8_t> payload = full_reply();
    for (auto _ : state) {
        PortReadingsReply reply = Port_Readings::Decode(payload, true, false);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(DecodeEveryPort);

}  // namespace

BENCHMARK_MAIN();
