// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace platform {

// A pseudo-random source of single-precision draws in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes the system clock's reading into the generator's state.
    virtual void reseedFromClock() = 0;
    // The next draw r with 0 <= r < 1.
    virtual float draw() = 0;
};

// The program's generator. Re-seeding mixes the clock reading with the next
// output of the current state, so two re-seeds with the same reading, one
// right after the other, still lead to different draws.
class ClockMixedRandom final : public RandomSource
{
public:
    using ClockReading = std::function<std::uint64_t()>;

    // Reads the system clock in nanoseconds unless told otherwise.
    explicit ClockMixedRandom(ClockReading clock = {});

    void reseedFromClock() override;
    float draw() override;

private:
    ClockReading m_clock;
    std::mt19937_64 m_engine;
};

} // namespace platform
