// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_model.h"

#include <algorithm>
#include <cmath>

namespace practice {

using namespace memory;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// How hard each table is, for difficulty(), beyond the tables a rule or a
// pattern answers: the problem-size effect, the 6s to 8s hardest.
constexpr int tableDifficulty[13] = {0, 0, 0, 2, 2, 0, 4, 5, 5, 3, 0, 0, 3};
constexpr int hardest = 10; // 7 x 8

bool byRule(qint16 factor)
{
    return factor == 1 || factor == 10;
}

bool byPattern(qint16 factor)
{
    return factor == 2 || factor == 5 || factor == 11;
}

double logOrMinusInfinity(double sum)
{
    return sum > 0 ? std::log(sum) : -infinity;
}

} // namespace

MemoryModel::MemoryModel(const MemorySettings &settings)
    : m_settings(settings)
{
    clear();
}

int MemoryModel::index(qint16 first, qint16 second)
{
    return (first - 1) * highest + (second - 1);
}

bool MemoryModel::inRange(qint16 first, qint16 second)
{
    return first >= 1 && first <= highest && second >= 1 && second <= highest;
}

int MemoryModel::difficulty(qint16 first, qint16 second)
{
    if (!inRange(first, second) || byRule(first) || byRule(second))
        return 0;
    if (byPattern(first) || byPattern(second))
        return byPattern(first) && byPattern(second) ? 1 : 2;
    const int score = tableDifficulty[first] + tableDifficulty[second];
    return first == second ? score - 1 : score;
}

double MemoryModel::priorAlpha(qint16 first, qint16 second)
{
    return alphaEasiest + (alphaHardest - alphaEasiest) * difficulty(first, second) / hardest;
}

int MemoryModel::digits(qint16 first, qint16 second)
{
    const int product = first * second;
    return product < 10 ? 1 : product < 100 ? 2 : 3;
}

void MemoryModel::clear()
{
    for (qint16 first = 1; first <= highest; ++first) {
        for (qint16 second = 1; second <= highest; ++second) {
            Fact &fact = m_facts[size_t(index(first, second))];
            fact = Fact {};
            fact.alpha = priorAlpha(first, second);
        }
    }
    for (size_t digits = 0; digits < m_typing.size(); ++digits) {
        m_typing[digits] = Typing {};
        m_typing[digits].estimate = typingStartSeconds[digits];
    }
    m_lastInstant = Answer::unknownInstant;
    m_lastPsychological = 0;
}

void MemoryModel::load(const std::vector<Answer> &answers)
{
    clear();
    for (const Answer &answer : answers)
        add(answer);
}

double MemoryModel::psychologicalAt(qint64 utcMs) const
{
    if (m_lastInstant == Answer::unknownInstant || utcMs <= m_lastInstant)
        return m_lastPsychological;
    const double gap = double(utcMs - m_lastInstant) / 1000;
    return m_lastPsychological + std::min(gap, sessionPauseSeconds)
        + betweenSessionsScale * std::max(0.0, gap - sessionPauseSeconds);
}

double MemoryModel::foldedSum(const Folded &folded, double at)
{
    if (folded.weight <= 0)
        return 0;
    const double d = folded.decay;
    const double oldest = std::max(shortestAgeSeconds, at - folded.first);
    const double newest = std::max(shortestAgeSeconds, at - folded.last);
    if (oldest - newest < 1)
        return folded.weight * std::pow(newest, -d);
    // The traces taken as spread evenly between the two ages: the mean of
    // age^-d over [newest, oldest].
    const double span = oldest - newest;
    if (std::abs(1 - d) < 1e-9)
        return folded.weight * (std::log(oldest) - std::log(newest)) / span;
    return folded.weight * (std::pow(oldest, 1 - d) - std::pow(newest, 1 - d)) / ((1 - d) * span);
}

double MemoryModel::recentSum(const Fact &fact, double at, int before)
{
    double sum = 0;
    for (int i = 0; i < before; ++i) {
        const Trace &trace = fact.traces[size_t(i)];
        sum += trace.weight * std::pow(std::max(shortestAgeSeconds, at - trace.at), -trace.decay);
    }
    return sum;
}

double MemoryModel::sum(const Fact &fact, double at) const
{
    return recentSum(fact, at, fact.traceCount) + foldedSum(fact.folded, at);
}

double MemoryModel::activationAt(int fact, double psychological) const
{
    return logOrMinusInfinity(sum(m_facts[size_t(fact)], psychological));
}

void MemoryModel::layTrace(Fact &fact, double at, double weight, double seconds)
{
    const double m = logOrMinusInfinity(sum(fact, at));
    const double decay = decayScale * std::exp(m) + fact.alpha;
    if (fact.traceCount == exactTraces) {
        // The oldest exact trace joins the folded term.
        const Trace &oldest = fact.traces[0];
        Folded &folded = fact.folded;
        if (folded.weight <= 0) {
            folded = Folded {oldest.weight, oldest.at, oldest.at, oldest.decay, oldest.decay, oldest.decay};
        } else {
            folded.decay = (folded.decay * folded.weight + oldest.decay * oldest.weight)
                / (folded.weight + oldest.weight);
            folded.weight += oldest.weight;
            folded.last = oldest.at;
            folded.decayLeast = std::min(folded.decayLeast, oldest.decay);
            folded.decayMost = std::max(folded.decayMost, oldest.decay);
        }
        std::move(fact.traces.begin() + 1, fact.traces.end(), fact.traces.begin());
        --fact.traceCount;
    }
    fact.traces[size_t(fact.traceCount++)] = Trace {at, weight, decay, seconds};
}

double MemoryModel::ceilingSeconds(double t0) const
{
    return t0 + latencyFactor * std::exp(-retrievalThreshold);
}

void MemoryModel::fit(Fact &fact, double t0)
{
    // The exact traces from the fifth latest answer of the fact's own on.
    std::array<int, fitEncounters> own {};
    int owns = 0;
    for (int i = fact.traceCount - 1; i >= 0 && owns < fitEncounters; --i) {
        if (fact.traces[size_t(i)].seconds >= 0)
            own[size_t(fitEncounters - 1 - owns++)] = i;
    }
    if (owns < 2)
        return;
    const int *window = own.data() + (fitEncounters - owns);
    const int start = window[0];

    // What does not hang on alpha: at each answer of the window, the sum of
    // the traces before the window and of the commuted fact's traces in it.
    std::array<double, fitEncounters> fixed {};
    std::array<std::array<double, fitEncounters>, fitEncounters> logAge {};
    const double ceiling = ceilingSeconds(t0);
    for (int j = 0; j < owns; ++j) {
        const Trace &at = fact.traces[size_t(window[j])];
        double sum = recentSum(fact, at.at, start) + foldedSum(fact.folded, at.at);
        for (int i = start; i < window[j]; ++i) {
            const Trace &trace = fact.traces[size_t(i)];
            if (trace.seconds < 0)
                sum += trace.weight * std::pow(std::max(shortestAgeSeconds, at.at - trace.at), -trace.decay);
        }
        fixed[size_t(j)] = sum;
        for (int i = 0; i < j; ++i) {
            const double age = std::max(shortestAgeSeconds, at.at - fact.traces[size_t(window[i])].at);
            logAge[size_t(j)][size_t(i)] = std::log(age);
        }
    }

    std::array<double, fitEncounters> decays {};
    const auto misfit = [&](double alpha) {
        double squares = 0;
        for (int j = 0; j < owns; ++j) {
            double sum = fixed[size_t(j)];
            for (int i = 0; i < j; ++i)
                sum += std::exp(-decays[size_t(i)] * logAge[size_t(j)][size_t(i)]);
            const double m = logOrMinusInfinity(sum);
            decays[size_t(j)] = decayScale * std::exp(m) + alpha;
            const double predicted = std::min(ceiling, t0 + latencyFactor * std::exp(-m));
            const double difference = predicted - fact.traces[size_t(window[j])].seconds;
            squares += difference * difference;
        }
        return squares;
    };

    double low = std::max(alphaLowest, fact.alpha - fitReach);
    double high = std::min(alphaHighest, fact.alpha + fitReach);
    for (int step = 0; step < fitSteps; ++step) {
        const double middle = (low + high) / 2;
        const double quarter = (high - low) / 4;
        const double below = misfit(middle - quarter);
        const double above = misfit(middle + quarter);
        // A tie (every prediction at the ceiling, say) is no evidence
        // either way: the search closes in on the middle.
        if (below < above) {
            high = middle;
        } else if (above < below) {
            low = middle;
        } else {
            low = middle - quarter;
            high = middle + quarter;
        }
    }
    fact.alpha = (low + high) / 2;
    misfit(fact.alpha);
    for (int j = 0; j < owns; ++j)
        fact.traces[size_t(window[j])].decay = decays[size_t(j)];
}

void MemoryModel::add(const Answer &answer)
{
    if (!inRange(answer.first, answer.second) || answer.utcMs == Answer::unknownInstant
        || !answer.localDate.isValid() || answer.milliseconds < 0)
        return;
    const double at = psychologicalAt(answer.utcMs);
    m_lastPsychological = at;
    m_lastInstant = std::max(m_lastInstant, answer.utcMs);

    const double seconds = double(answer.milliseconds) / 1000;
    Typing &typing = m_typing[size_t(digits(answer.first, answer.second) - 1)];
    if (answer.right) {
        typing.seconds[size_t(typing.count % typingSample)] = seconds;
        ++typing.count;
        const int taken = std::min(typing.count, typingSample);
        if (taken >= typingSampleLeast) {
            std::array<double, typingSample> sorted = typing.seconds;
            const auto nth = sorted.begin() + int(typingPercentile * (taken - 1));
            std::nth_element(sorted.begin(), nth, sorted.begin() + taken);
            typing.estimate = *nth;
        }
    }
    const double t0 = typing.estimate;
    const double ceiling = ceilingSeconds(t0);

    Fact &fact = m_facts[size_t(index(answer.first, answer.second))];
    const double weight = answer.right ? 1 : m_settings.missWeight;
    layTrace(fact, at, weight, answer.right ? std::min(seconds, ceiling) : ceiling);
    if (answer.first != answer.second)
        layTrace(m_facts[size_t(index(answer.second, answer.first))], at, weight * commutedShare, -1);

    ++fact.answers;
    fact.lastRight = answer.right;
    if (answer.right)
        fact.lastRightDay = std::max(fact.lastRightDay, answer.localDate);
    else
        fact.lastMissDay = std::max(fact.lastMissDay, answer.localDate);
    if (answer.right) {
        if (!fact.firstRightDay.isValid())
            fact.firstRightDay = answer.localDate;
        else if (answer.localDate != fact.firstRightDay)
            fact.rightOnTwoDays = true;
    }
    if (m_settings.fitAlpha && fact.answers >= fitFromEncounter)
        fit(fact, t0);
}

int MemoryModel::answers(qint16 first, qint16 second) const
{
    return inRange(first, second) ? m_facts[size_t(index(first, second))].answers : 0;
}

double MemoryModel::alpha(qint16 first, qint16 second) const
{
    return inRange(first, second) ? m_facts[size_t(index(first, second))].alpha : 0;
}

double MemoryModel::activation(qint16 first, qint16 second, qint64 utcMs) const
{
    if (!inRange(first, second))
        return -infinity;
    return activationAt(index(first, second), psychologicalAt(utcMs));
}

std::pair<double, double> MemoryModel::activationBounds(qint16 first, qint16 second, qint64 utcMs) const
{
    if (!inRange(first, second))
        return {-infinity, -infinity};
    const Fact &fact = m_facts[size_t(index(first, second))];
    const double at = psychologicalAt(utcMs);
    const double recent = recentSum(fact, at, fact.traceCount);
    const Folded &folded = fact.folded;
    if (folded.weight <= 0)
        return {logOrMinusInfinity(recent), logOrMinusInfinity(recent)};
    const double oldest = std::max(shortestAgeSeconds, at - folded.first);
    const double newest = std::max(shortestAgeSeconds, at - folded.last);
    return {std::log(recent + folded.weight * std::pow(oldest, -folded.decayMost)),
            std::log(recent + folded.weight * std::pow(newest, -folded.decayLeast))};
}

double MemoryModel::recallChance(qint16 first, qint16 second, qint64 utcMs) const
{
    const double m = activation(first, second, utcMs);
    return std::isinf(m) ? 0 : 1 / (1 + std::exp((retrievalThreshold - m) / recallNoise));
}

double MemoryModel::typingSeconds(int digits) const
{
    return m_typing[size_t(std::clamp(digits, 1, 3) - 1)].estimate;
}

double MemoryModel::fluencySeconds(qint16 first, qint16 second) const
{
    return typingSeconds(digits(first, second)) + fluencyMarginSeconds;
}

double MemoryModel::ceilingSeconds(qint16 first, qint16 second) const
{
    return ceilingSeconds(typingSeconds(digits(first, second)));
}

double MemoryModel::expectedSeconds(qint16 first, qint16 second, qint64 utcMs) const
{
    const double m = activation(first, second, utcMs);
    return typingSeconds(digits(first, second)) + latencyFactor * std::exp(-m);
}

bool MemoryModel::knownAt(const Fact &fact, qint64 nowUtcMs) const
{
    const double ahead = psychologicalAt(std::max(nowUtcMs, m_lastInstant) + masteryAheadMs);
    if (m_settings.knownAfterMissDay && fact.lastMissDay.isValid() && fact.lastRightDay <= fact.lastMissDay)
        return false;
    return fact.rightOnTwoDays && logOrMinusInfinity(sum(fact, ahead)) >= m_settings.masteryThreshold;
}

FactState MemoryModel::state(qint16 first, qint16 second, qint64 nowUtcMs) const
{
    if (!inRange(first, second))
        return FactState::NotYetAsked;
    const Fact &fact = m_facts[size_t(index(first, second))];
    if (fact.answers == 0)
        return FactState::NotYetAsked;
    if (!fact.lastRight || activation(first, second, nowUtcMs) < retrievalThreshold)
        return FactState::NeedsPractice;
    return knownAt(fact, nowUtcMs) ? FactState::Known : FactState::Learning;
}

std::optional<qint64> MemoryModel::knownUntil(qint16 first, qint16 second, qint64 nowUtcMs) const
{
    if (state(first, second, nowUtcMs) != FactState::Known)
        return std::nullopt;
    const Fact &fact = m_facts[size_t(index(first, second))];
    // Without practice the prediction only falls: the first second at which
    // it is below the threshold, by bisection.
    const qint64 from = std::max(nowUtcMs, m_lastInstant);
    qint64 known = from;
    qint64 unknown = from + 10LL * 366 * 24 * 60 * 60 * 1000;
    if (knownAt(fact, unknown))
        return unknown;
    while (unknown - known > 1000) {
        const qint64 middle = known + (unknown - known) / 2;
        if (knownAt(fact, middle))
            known = middle;
        else
            unknown = middle;
    }
    return unknown;
}

double MemoryModel::confidenceTomorrow(qint16 first, qint16 second, qint64 nowUtcMs) const
{
    return recallChance(first, second, std::max(nowUtcMs, m_lastInstant) + masteryAheadMs);
}

} // namespace practice
