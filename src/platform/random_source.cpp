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

void ClockMixedRandom::reseedFromClock()
{
    const std::uint64_t reading = m_clock();
    const std::uint64_t carried = m_engine();
    std::seed_seq seeds{std::uint32_t(reading), std::uint32_t(reading >> 32),
                        std::uint32_t(carried), std::uint32_t(carried >> 32)};
    m_engine.seed(seeds);
}

float ClockMixedRandom::draw()
{
    // The top 24 bits give every float of the form k / 2^24 with equal
    // chance, and never 1.
    return float(m_engine() >> 40) * 0x1p-24f;
}

} // namespace platform
