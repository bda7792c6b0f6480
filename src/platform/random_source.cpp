// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

#include <chrono>

namespace platform {

static std::uint64_t systemClockNanoseconds()
{
    using namespace std::chrono;
    return std::uint64_t(duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count());
}

ClockMixedRandom::ClockMixedRandom(ClockReading clock)
    : m_clock(clock ? std::move(clock) : ClockReading(systemClockNanoseconds))
    , m_engine(m_clock())
{
}

// SplitMix64's finaliser: spreads every bit of the input over the output.
static std::uint64_t mix(std::uint64_t value)
{
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

void ClockMixedRandom::reseedFromClock()
{
    // The next output of the current state goes into the new seed with the
    // reading, so the same reading twice in a row still gives new draws.
    const std::uint64_t carried = m_engine();
    m_engine.seed(mix(m_clock() ^ carried));
}

float ClockMixedRandom::draw()
{
    // The top 24 bits give every float of the form k / 2^24 with equal
    // chance, and never 1.
    return float(m_engine() >> 40) * 0x1p-24f;
}

} // namespace platform
