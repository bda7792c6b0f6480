// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_chooser.h"

#include "platform/random_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace practice {

namespace {

constexpr int highest = MemoryModel::highest;

Problem problemAt(int fact)
{
    return Problem {qint16(fact / highest + 1), qint16(fact % highest + 1)};
}

} // namespace

ModelChooser::ModelChooser(const MemorySettings &settings)
    : m_model(settings)
{
    forgetAsked();
}

void ModelChooser::forgetAsked()
{
    m_previous = -1;
    m_asked = 0;
    m_askedAt.fill(std::numeric_limits<long long>::min() / 2);
    m_missedThisSitting.fill(false);
    m_rightThisSitting.fill(false);
    m_sittingLast = noInstant;
    m_newAt = 0;
    m_safeKnown.fill(false);
    m_tomorrowKnown.fill(false);
}

void ModelChooser::clear()
{
    m_model.clear();
    forgetAsked();
}

void ModelChooser::load(const std::vector<Answer> &answers)
{
    MemoryModel model(m_model.settings());
    model.load(answers);
    load(model);
}

void ModelChooser::load(const MemoryModel &model)
{
    m_model = model;
    forgetAsked();
}

void ModelChooser::changed(int fact)
{
    m_safeKnown[size_t(fact)] = false;
    m_tomorrowKnown[size_t(fact)] = false;
}

void ModelChooser::record(const Answer &answer)
{
    m_model.add(answer);
    if (!MemoryModel::inRange(answer.first, answer.second))
        return;
    m_previous = MemoryModel::index(answer.first, answer.second);
    m_askedAt[size_t(m_previous)] = ++m_asked;
    // An answer with an unreadable instant says nothing of the sitting.
    if (answer.utcMs != Answer::unknownInstant) {
        newSittingAt(answer.utcMs);
        m_sittingLast = std::max(m_sittingLast, answer.utcMs);
    }
    // A miss undoes "answered right in this sitting": the fact is weak
    // again, and rule 1 may bring it back when the model says.
    m_rightThisSitting[size_t(m_previous)] = answer.right;
    m_missedThisSitting[size_t(m_previous)] = !answer.right;
    changed(m_previous);
    changed(MemoryModel::index(answer.second, answer.first));
}

void ModelChooser::newSittingAt(qint64 utcMs)
{
    if (m_sittingLast != noInstant && double(utcMs - m_sittingLast) > memory::sessionPauseSeconds * 1000) {
        m_rightThisSitting.fill(false);
        m_missedThisSitting.fill(false);
    }
}

double ModelChooser::safeUntil(int fact)
{
    if (m_safeKnown[size_t(fact)])
        return m_safeUntil[size_t(fact)];
    m_safeKnown[size_t(fact)] = true;
    double &until = m_safeUntil[size_t(fact)];
    const double from = m_model.psychologicalAt(m_model.latestInstant());
    const double threshold = m_model.settings().chooserThreshold;
    if (!(m_model.activationAt(fact, from) >= threshold))
        return until = -std::numeric_limits<double>::infinity();
    // The activation falls nearly linearly in the logarithm of the time
    // ahead (exactly so for one trace): a few secant steps in u = ln(ahead),
    // then back off until the activation there is surely at or above the
    // threshold; an early answer only means looking again sooner.
    const auto above = [&](double u) { return m_model.activationAt(fact, from + std::exp(u)) - threshold; };
    double u0 = 0;
    double f0 = above(u0);
    double u1 = 5;
    double f1 = above(u1);
    for (int step = 0; step < 6 && std::abs(f1 - f0) > 1e-12 && std::abs(f1) > 1e-4; ++step) {
        const double u2 = std::clamp(u1 - f1 * (u1 - u0) / (f1 - f0), 0.0, 40.0);
        u0 = u1;
        f0 = f1;
        u1 = u2;
        f1 = above(u1);
    }
    double u = u1 - 0.01;
    while (u > 0 && above(u) < 0)
        u -= 0.25;
    return until = u > 0 ? from + std::exp(u) : from;
}

Problem ModelChooser::next(platform::RandomSource &random, bool removeOnes, qint64 nowUtcMs)
{
    const int spacing = std::max(1, m_model.settings().spacingProblems);
    const int chosen = choose(random, removeOnes, nowUtcMs, spacing);
    // Fewer facts allowed than the spacing asks for: only never twice in a
    // row.
    return problemAt(chosen >= 0 ? chosen : choose(random, removeOnes, nowUtcMs, 1));
}

int ModelChooser::choose(platform::RandomSource &random, bool removeOnes, qint64 nowUtcMs, int spacing)
{
    const qint16 lowest = removeOnes ? 2 : 1;
    // A clock put back counts as standing at the latest answer.
    const qint64 now = std::max(nowUtcMs, m_model.latestInstant());
    const MemorySettings &settings = m_model.settings();
    const double soon = m_model.psychologicalAt(now) + settings.lookAheadSeconds;
    // A fact missed in this sitting may come after missSpacing other
    // problems, any other after `spacing`; never twice in a row.
    const int missSpacing = settings.missSpacing > 0 ? std::min(spacing, settings.missSpacing) : spacing;
    const auto eachAllowed = [&](auto &&visit) {
        for (qint16 first = lowest; first <= highest; ++first) {
            for (qint16 second = lowest; second <= highest; ++second) {
                const int fact = MemoryModel::index(first, second);
                const int least = m_missedThisSitting[size_t(fact)] ? missSpacing : spacing;
                if (m_asked - m_askedAt[size_t(fact)] >= least)
                    visit(first, second, fact);
            }
        }
    };

    newSittingAt(now);

    // 1. The seen fact lowest under the chooser's threshold, soon, of those
    // not yet answered right in this sitting; with missFirst, one missed in
    // this sitting and under it before any other (0.).
    int chosen = -1;
    double lowestActivation = settings.chooserThreshold;
    int missed = -1;
    double lowestMissed = settings.chooserThreshold;
    bool anyNew = false;
    eachAllowed([&](qint16 first, qint16 second, int fact) {
        if (m_model.answers(first, second) == 0) {
            anyNew = true;
            return;
        }
        if ((settings.onceASitting && m_rightThisSitting[size_t(fact)]) || safeUntil(fact) > soon)
            return;
        const double m = m_model.activationAt(fact, soon);
        if (m < lowestActivation) {
            lowestActivation = m;
            chosen = fact;
        }
        if (m_missedThisSitting[size_t(fact)] && m < lowestMissed) {
            lowestMissed = m;
            missed = fact;
        }
    });
    if (settings.missFirst && missed >= 0)
        return missed;
    // A new fact at least every newFactEvery problems while there are any.
    if (anyNew && settings.newFactEvery > 0 && m_asked - m_newAt >= settings.newFactEvery)
        chosen = -1;

    // 2. A new fact, the easiest first.
    if (chosen < 0 && anyNew) {
        std::array<int, highest * highest> easiest {};
        int count = 0;
        int least = std::numeric_limits<int>::max();
        eachAllowed([&](qint16 first, qint16 second, int fact) {
            if (m_model.answers(first, second) != 0)
                return;
            const int difficulty = MemoryModel::difficulty(first, second);
            if (difficulty < least) {
                least = difficulty;
                count = 0;
            }
            if (difficulty == least)
                easiest[size_t(count++)] = fact;
        });
        chosen = easiest[size_t(std::min(int(random.draw() * float(count)), count - 1))];
        m_newAt = m_asked;
    }

    // 3. The lowest 24-hour prediction.
    if (chosen < 0) {
        const double tomorrow = m_model.psychologicalAt(now + memory::masteryAheadMs);
        if (std::abs(tomorrow - m_tomorrowAt) > 60) {
            m_tomorrowKnown.fill(false);
            m_tomorrowAt = tomorrow;
        }
        double lowestTomorrow = std::numeric_limits<double>::infinity();
        eachAllowed([&](qint16, qint16, int fact) {
            if (!m_tomorrowKnown[size_t(fact)]) {
                m_tomorrow[size_t(fact)] = m_model.activationAt(fact, m_tomorrowAt);
                m_tomorrowKnown[size_t(fact)] = true;
            }
            const double m = m_tomorrow[size_t(fact)];
            if (chosen < 0 || m < lowestTomorrow) {
                lowestTomorrow = m;
                chosen = fact;
            }
        });
    }
    return chosen;
}

} // namespace practice
