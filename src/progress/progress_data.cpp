// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_data.h"

#include <algorithm>

namespace progress {

QDate weekStart(const QDate &today, const QLocale &locale)
{
    const int back = (today.dayOfWeek() - int(locale.firstDayOfWeek()) + 7) % 7;
    return today.addDays(-back);
}

std::optional<qint64> median(QList<qint64> milliseconds)
{
    if (milliseconds.isEmpty())
        return std::nullopt;
    const auto middle = milliseconds.begin() + (milliseconds.size() - 1) / 2;
    std::nth_element(milliseconds.begin(), middle, milliseconds.end());
    return *middle;
}

int ProgressData::index(int first, int second)
{
    return (first - lowestFactor) * highestFactor + (second - lowestFactor);
}

static bool inGrid(int factor)
{
    return factor >= lowestFactor && factor <= highestFactor;
}

void ProgressData::add(const drill::AnswerEvent &answer)
{
    m_answers.append({answer.when.date(), answer.milliseconds});
    if (!inGrid(answer.first) || !inGrid(answer.second))
        return;
    Fact &fact = m_facts[std::size_t(index(answer.first, answer.second))];
    fact.summary.first = answer.first;
    fact.summary.second = answer.second;
    fact.summary.add(answer.right, answer.milliseconds, answer.when);
    fact.times.append(answer.milliseconds);
}

const practice::FactSummary &ProgressData::summary(int first, int second) const
{
    return m_facts[std::size_t(index(first, second))].summary;
}

std::optional<qint64> ProgressData::medianMilliseconds(int first, int second) const
{
    return median(m_facts[std::size_t(index(first, second))].times);
}

int ProgressData::known(const QDate &today) const
{
    return int(std::count_if(m_facts.begin(), m_facts.end(), [&](const Fact &fact) {
        return practice::factState(fact.summary, today) == practice::FactState::Known;
    }));
}

int ProgressData::asked() const
{
    return int(std::count_if(m_facts.begin(), m_facts.end(), [](const Fact &fact) { return fact.summary.asked() > 0; }));
}

Week ProgressData::week(const QDate &today, const QLocale &locale) const
{
    const QDate start = weekStart(today, locale);
    const QDate end = start.addDays(6);
    Week week;
    for (const Dated &answer : m_answers) {
        if (answer.date < start || answer.date > end)
            continue;
        ++week.answers;
        week.milliseconds += std::clamp<qint64>(answer.milliseconds, 0, practiceCapMilliseconds);
    }
    return week;
}

QList<QByteArray> csvHeader()
{
    return {"date and time", "player",       "first factor", "second factor", "answer",
            "right",         "milliseconds", "source",       "timed"};
}

QByteArray csvField(const QString &text)
{
    QByteArray field = text.toUtf8();
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    field.replace("\"", "\"\"");
    return '"' + field + '"';
}

QByteArray csvFile(const QString &player, const QList<drill::AnswerEvent> &answers)
{
    static constexpr char lineEnd[] = "\r\n";
    QByteArray file = "\xEF\xBB\xBF" + csvHeader().join(',') + lineEnd;
    const QByteArray name = csvField(player);
    for (const drill::AnswerEvent &answer : answers) {
        const QList<QByteArray> fields = {
            answer.when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1(),
            name,
            QByteArray::number(answer.first),
            QByteArray::number(answer.second),
            qIsFinite(answer.typed) ? QByteArray::number(answer.typed, 'g', 15) : QByteArray(),
            answer.right ? "1" : "0",
            QByteArray::number(answer.milliseconds),
            history::sourceName(answer.source).toUtf8(),
            answer.timed ? "1" : "0",
        };
        file += fields.join(',') + lineEnd;
    }
    return file;
}

ChartData chartData(QList<history::TimedTest> tests)
{
    std::stable_sort(tests.begin(), tests.end(),
                     [](const history::TimedTest &a, const history::TimedTest &b) { return a.when < b.when; });
    ChartData data;
    int most = -1;
    for (const history::TimedTest &test : std::as_const(tests)) {
        if (test.highScore)
            data.highScore = int(data.points.size());
        data.points.append({test.when, test.right});
    }
    if (data.highScore < 0) {
        for (int i = 0; i < data.points.size(); ++i) {
            if (data.points[i].right > most) {
                most = data.points[i].right;
                data.highScore = i;
            }
        }
    }
    return data;
}

} // namespace progress
