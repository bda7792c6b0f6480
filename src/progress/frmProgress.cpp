// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmProgress.h"

#include "drill/drill_rules.h"
#include "grid/facts_grid.h"
#include "grid/facts_key.h"
#include "help/topics.h"
#include "history/history.h"
#include "platform/plugins.h"
#include "platform/translations.h"
#include "school/status.h"
#include "timed_chart.h"
#include "ui/place_beside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <future>

namespace {

// How long after an answer the history is read again for the medians: the
// writer's own pace, so that the reading costs it no extra write.
constexpr int refreshMilliseconds = 1000;
// Both sizes leave out the window frame; placeBesideMain() adds the frame's margins before it
// looks for room.
constexpr QSize preferredSize(760, 720);
constexpr QSize leastSize(420, 360);

// The chart plugin, loaded once: beside the program in the build tree, in
// Kelvaro's library folder when installed. Loading it (Qt Charts and OpenGL
// with it) is the slow part, so the first Progress window starts it on a
// thread of its own while it reads the history; the plugin's object is
// made on the window's thread when the chart is first drawn.
std::shared_future<QString> chartPluginFile()
{
    static const std::shared_future<QString> file
        = std::async(std::launch::async, [folders = platform::pluginFolders()] {
              return platform::loadPlugin(QStringLiteral("kelvaro_timed_chart"), folders);
          }).share();
    return file;
}

// Waits for the loading thread if it is still at work, then makes the plugin's object once. A null
// result is kept as well: if no file loaded, or its object is not a TimedChart, later calls return
// null without trying again, and showChart() puts a message in the chart's place.
progress::TimedChart *timedChart()
{
    static progress::TimedChart *chart = [] {
        const QString file = chartPluginFile().get();
        if (file.isEmpty())
            return static_cast<progress::TimedChart *>(nullptr);
        QPluginLoader loader(file);
        return qobject_cast<progress::TimedChart *>(loader.instance());
    }();
    return chart;
}

QString durationText(qint64 milliseconds)
{
    // Rounding comes before the split into minutes, so the seconds stay between 0 and 59: 119,600
    // ms become 120 s and read "2 min 0 s", where rounding the remainder alone would give "1 min
    // 60 s".
    const qint64 seconds = (milliseconds + 500) / 1000;
    return frmProgress::tr("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

frmProgress::frmProgress(QWidget &main, const QString &player, bool removeOnes, history::History &history,
                         platform::Services services)
    : QDialog(&main, Qt::Window)
    , m_main(main)
    , m_history(history)
    , m_services(services)
    , m_player(player)
    , m_removeOnes(removeOnes)
{
    setObjectName(QStringLiteral("frmProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    help::setTopic(this, help::Topic::Progress);
    setWindowTitle(tr("Progress of %1").arg(m_player));
    chooseCsvFile = [](QWidget *parent, const QString &suggested) {
        return QFileDialog::getSaveFileName(parent, tr("Save as CSV"), suggested, tr("CSV files (*.csv)"));
    };
    createControls();

    // Answers and timed tests come as they are recorded, whether or not the
    // history has written them yet.
    connect(&history, &history::History::answerRecorded, this,
            [this](const QString &player, const drill::AnswerEvent &answer) {
                if (player == m_player)
                    take(answer);
            });
    connect(&history, &history::History::timedTestRecorded, this, [this](const history::TimedTest &test) {
        if (test.player == m_player)
            takeTimedTest(test);
    });
    // The chart's plugin loads while the history is read.
    chartPluginFile();
    m_refresh = new QTimer(this);
    m_refresh->setObjectName(QStringLiteral("tmrRefresh"));
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(refreshMilliseconds);
    // The medians' reading: the window's model has every answer already.
    connect(m_refresh, &QTimer::timeout, this, [this] { read(!m_modelFed); });
    m_recompute = new QTimer(this);
    m_recompute->setObjectName(QStringLiteral("tmrRecompute"));
    m_recompute->setInterval(recomputeMilliseconds);
    connect(m_recompute, &QTimer::timeout, this, [this] {
        showGrid();
        showSummary();
    });
    m_recompute->start();
    reload();
}

void frmProgress::createControls()
{
    auto *layout = new QVBoxLayout(this);
    // The summary is a plain label: read, not edited or selected, and told
    // to a screen reader with the grid it sums up.
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::NoTextInteraction);
    lblSummary->setTextFormat(Qt::PlainText);
    layout->addWidget(lblSummary);

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    layout->addWidget(lblNote);

    // Whether the answers reach the school's server, and why not.
    auto *lblSchool = new QLabel(this);
    lblSchool->setObjectName(QStringLiteral("lblSchool"));
    lblSchool->setWordWrap(true);
    layout->addWidget(lblSchool);
    const auto showSchool = [lblSchool](school::Status status) {
        lblSchool->setText(school::statusLine(status));
        lblSchool->setVisible(!lblSchool->text().isEmpty());
    };
    showSchool(m_history.schoolStatus());
    connect(&m_history, &history::History::schoolStatusChanged, lblSchool, showSchool);

    // The grid and, beside it, its key: the key on the side where a line
    // ends, the right one but where the window runs right to left.
    auto *facts = new QHBoxLayout;
    grdFacts = new grid::FactsGrid(this);
    grdFacts->setObjectName(QStringLiteral("grdFacts"));
    grdFacts->setAccessibleName(tr("Facts"));
    facts->addWidget(grdFacts, 1);
    fraLegend = new grid::FactsKey(this);
    fraLegend->setObjectName(QStringLiteral("fraLegend"));
    fraLegend->setLeftOutShown(m_removeOnes);
    facts->addWidget(fraLegend, 0, Qt::AlignTop);
    layout->addLayout(facts, 3);

    lblTimedHeading = new QLabel(tr("Timed tests: right answers by date"), this);
    lblTimedHeading->setObjectName(QStringLiteral("lblTimedHeading"));
    layout->addWidget(lblTimedHeading);
    lblNoTests = new QLabel(tr("No timed tests yet: each timed test will show here."), this);
    lblNoTests->setObjectName(QStringLiteral("lblNoTests"));
    lblNoTests->setWordWrap(true);
    layout->addWidget(lblNoTests);
    m_chartPlace = new QVBoxLayout;
    layout->addLayout(m_chartPlace, 2);

    auto *buttons = new QHBoxLayout;
    cmdSaveCsv = new QPushButton(tr("Save as &CSV..."), this);
    cmdSaveCsv->setObjectName(QStringLiteral("cmdSaveCsv"));
    cmdClear = new QPushButton(tr("Clear &History..."), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    cmdSaveCsv->setAutoDefault(false);
    cmdClear->setAutoDefault(false);
    buttons->addWidget(cmdSaveCsv);
    buttons->addWidget(cmdClear);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdSaveCsv, &QPushButton::clicked, this, &frmProgress::cmdSaveCsvClick);
    connect(cmdClear, &QPushButton::clicked, this, &frmProgress::cmdClearClick);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    resize(preferredSize);
}

QString frmProgress::factText(int first, int second)
{
    return grid::factText(first, second, QGuiApplication::layoutDirection());
}

QString frmProgress::confidenceText(double chance)
{
    // Three bands, so that a parent reads a judgement, not a figure the
    // model cannot vouch for: a chance of at least one half is what
    // "known" asks of the 24-hour prediction (the retrieval threshold), and
    // nine in ten is the share the simulation's children recall of facts
    // the grid calls known.
    if (chance >= 0.9)
        return tr("Kelvaro is almost sure it will be remembered tomorrow.");
    if (chance >= 0.5)
        return tr("Kelvaro is fairly sure it will be remembered tomorrow.");
    return tr("Kelvaro is not sure yet that it will be remembered tomorrow.");
}

QString frmProgress::stateName(practice::FactState state)
{
    return grid::shadeWord(grid::shadeOf(state));
}

QString frmProgress::stateSymbol(practice::FactState state)
{
    return grid::statePalette(grid::shadeOf(state)).mark;
}

void frmProgress::placeBesideMain()
{
    ui::placeBeside(*this, m_main, preferredSize, leastSize);
}

// Clearing m_loaded makes the show methods return early and take() only queue answers until the
// results arrive. The refresh timer calls read() directly instead, so the window keeps showing its
// figures and goes on taking answers meanwhile.
void frmProgress::reload()
{
    m_loaded = false;
    m_unreadable = false;
    lblNote->setText(tr("Reading the history..."));
    lblNote->show();
    read();
}

void frmProgress::read(bool withModel)
{
    const int reading = ++m_reading;
    m_underway = true;
    m_waitingAnswers.clear();
    m_waitingTests.clear();
    const QDate weekStart = progress::weekStart(m_services.dates.today(), QLocale());
    const history::ProgressQuery week {weekStart, weekStart.addDays(6), progress::practiceCapMilliseconds,
                                       withModel};
    m_history.readProgress(
        m_player, week, this,
        [this, reading, week, withModel](const history::ReadResult<history::PlayerProgress> &progress) {
            if (reading != m_reading)
                return;
            // Another program held the file a moment longer than the
            // history waits: read again, not shown as unreadable.
            if (progress.reading == history::Reading::Busy) {
                QTimer::singleShot(busyRetryMilliseconds, this, [this, reading, withModel] {
                    if (reading == m_reading)
                        read(withModel);
                });
                return;
            }
            m_notKept = progress.reading == history::Reading::NotKept;
            readProgress(progress, week);
        },
        [this, reading](const std::optional<QList<history::FactMedian>> &medians) {
            if (reading != m_reading || !medians)
                return;
            m_data.setMedians(*medians);
            showGrid();
        });
}

void frmProgress::readProgress(const std::optional<history::PlayerProgress> &progress,
                               const history::ProgressQuery &week)
{
    m_underway = false;
    // A reading without the model keeps the window's, which has taken in
    // every answer, those of this reading's unwritten part too.
    const bool keepModel = !week.withModel && m_modelFed;
    const practice::MemoryModel model = keepModel ? m_data.model() : practice::MemoryModel();
    m_data = {};
    m_tests.clear();
    m_unreadable = !progress;
    m_modelFed = bool(progress);
    if (progress) {
        m_data.load(*progress, week);
        if (keepModel)
            m_data.setModel(model);
        m_tests = progress->kept.timedTests + progress->unwrittenTests;
        // The history's model has the unwritten answers already.
        for (const drill::AnswerEvent &answer : progress->unwrittenAnswers)
            m_data.add(answer, false);
        // What was recorded after the reading took its view of the history.
        for (const Recorded<drill::AnswerEvent> &waiting : std::as_const(m_waitingAnswers)) {
            if (waiting.place > progress->answersHeld)
                m_data.add(waiting.record, !keepModel);
        }
        for (const Recorded<history::TimedTest> &waiting : std::as_const(m_waitingTests)) {
            if (waiting.place > progress->testsHeld)
                m_tests.append(waiting.record);
        }
    }
    m_waitingAnswers.clear();
    m_waitingTests.clear();
    m_loaded = true;
    showAll();
}

// During a refresh an answer goes two ways: into the queue for the coming data, and into the
// present data so that it shows at once. The second copy vanishes when readProgress() replaces the
// data. During a reload() it is only queued.
void frmProgress::take(const drill::AnswerEvent &answer)
{
    // The history counted this answer as it recorded it.
    if (m_underway)
        m_waitingAnswers.append({m_history.outcome().answers, answer});
    if (!m_loaded || m_unreadable)
        return;
    m_data.add(answer);
    showGrid();
    showSummary();
    // A running timer is left alone rather than restarted, so a quick run of answers shares one
    // reading and cannot keep putting it off.
    if (!m_refresh->isActive())
        m_refresh->start();
}

// Follows the same two ways as take(), but starts no refresh, since a timed test has no median to
// wait for.
void frmProgress::takeTimedTest(const history::TimedTest &test)
{
    if (m_underway)
        m_waitingTests.append({m_history.outcome().tests, test});
    if (!m_loaded || m_unreadable)
        return;
    m_tests.append(test);
    showChart();
}

// Hides what has no meaning without a history and disables saving and clearing. The summary and
// the chart's labels are hidden or shown by the methods called at the end.
void frmProgress::showAll()
{
    grdFacts->setVisible(!m_unreadable);
    fraLegend->setVisible(!m_unreadable);
    lblTimedHeading->setVisible(!m_unreadable);
    cmdSaveCsv->setEnabled(!m_unreadable);
    cmdClear->setEnabled(!m_unreadable);
    showGrid();
    showSummary();
    showChart();
}

void frmProgress::setRemoveOnes(bool on)
{
    if (on == m_removeOnes)
        return;
    m_removeOnes = on;
    fraLegend->setLeftOutShown(on);
    showGrid();
}

void frmProgress::showGrid()
{
    if (!m_loaded)
        return;
    const qint64 now = m_services.dates.now().toMSecsSinceEpoch();
    const bool withoutOnes = m_removeOnes;
    // Each fact reads left to right, isolated from the texts round it where
    // they run right to left.
    const Qt::LayoutDirection direction = grdFacts->layoutDirection();
    QList<grid::Cell> cells;
    cells.reserve(progress::highestFactor * progress::highestFactor);
    for (int first = progress::lowestFactor; first <= progress::highestFactor; ++first) {
        for (int second = progress::lowestFactor; second <= progress::highestFactor; ++second) {
            const practice::FactSummary &summary = m_data.summary(first, second);
            const practice::FactState state = m_data.state(first, second, now);
            const bool leftOut = withoutOnes && (first == 1 || second == 1);
            grid::Cell cell;
            cell.shade = leftOut ? grid::Shade::LeftOut : grid::shadeOf(state);
            cell.text = QString::number(first * second);
            QString name = grid::factName(first, second, grid::shadeOf(state), direction);
            QString tip;
            if (summary.asked() == 0) {
                tip = name;
            } else {
                //: A fact's tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each
                //: written by a text of its own, %4 the date of its last answer
                tip = tr("%1: %2, %3\nLast answered: %4")
                          .arg(name, tr("%n right", "count of a fact's right answers", summary.right),
                               tr("%n wrong", "count of a fact's wrong answers", summary.wrong),
                               platform::uiText(summary.lastWhen.date(), QLocale::ShortFormat));
                // Answers whose time cannot be read tell the model nothing.
                const qint16 one = qint16(first);
                const qint16 other = qint16(second);
                if (m_data.model().answers(one, other) > 0)
                    tip += QLatin1Char('\n')
                        + confidenceText(m_data.model().confidenceTomorrow(one, other, now));
                // The medians come a moment after the rest.
                if (const std::optional<qint64> median = m_data.medianMilliseconds(first, second))
                    tip += QLatin1Char('\n')
                        + tr("Median time: %1 s").arg(platform::uiText(double(*median) / 1000.0, 'f', 1));
            }
            if (leftOut) {
                name = tr("%1, left out").arg(name);
                tip += QLatin1Char('\n') + tr("Left out while Remove 1's is on");
            }
            cell.accessibleName = name;
            cell.toolTip = tip;
            cells.append(cell);
        }
    }
    grdFacts->setCells(cells);
}

void frmProgress::showSummary()
{
    if (!m_loaded)
        return;
    if (m_unreadable) {
        lblSummary->clear();
        lblSummary->hide();
        lblNote->setText(tr("The history of answers cannot be read, so there is nothing to show. "
                            "The practice goes on without it."));
        return;
    }
    lblSummary->show();
    const progress::Week week = m_data.week();
    //: The summary under the grid: %1 the facts known, %2 this week's answers, %3 this week's
    //: time, each written by a text of its own
    lblSummary->setText(tr("%1. %2. %3.")
                            .arg(tr("Facts known: %1 of %n asked", "count of the facts asked", m_data.asked())
                                     .arg(m_data.known(m_services.dates.now().toMSecsSinceEpoch())),
                                 tr("Answers this week: %n", "count of this week's answers", week.answers),
                                 tr("Time practised this week: %1").arg(durationText(week.milliseconds))));
    // What a screen reader says of the grid, after its name.
    grdFacts->setAccessibleDescription(lblSummary->text());
    if (m_notKept)
        lblNote->setText(QCoreApplication::translate("history", history::notKeptText));
    else
        lblNote->setText(m_data.answerCount() == 0 ? tr("No answers yet: every fact is not yet asked, "
                                                        "and practice fills the grid.")
                                                   : QString());
    lblNote->setVisible(!lblNote->text().isEmpty());
}

void frmProgress::showChart()
{
    if (!m_loaded)
        return;
    delete m_chart;
    lblNoTests->setVisible(!m_unreadable && m_tests.isEmpty());
    if (m_unreadable || m_tests.isEmpty())
        return;
    progress::TimedChart *chart = timedChart();
    if (!chart) {
        lblNoTests->setText(tr("The chart of timed tests cannot be shown: its part of Kelvaro is missing."));
        lblNoTests->show();
        return;
    }
    const progress::ChartData data = progress::chartData(m_tests);
    // The dates in the texts' language, with Western digits.
    const auto dateText
        = [](const QDateTime &when) { return platform::uiText(when.date(), QLocale::ShortFormat); };
    const progress::ChartTexts texts {tr("Timed tests"),   tr("Right answers"), tr("Date"),
                                      tr("Right answers"), tr("High score"),    dateText};
    m_chart = chart->create(data, texts, this);
    const progress::ChartPoint &best = data.points[data.highScore];
    //: the chart's description for a screen reader: %1 the timed tests, %2 the high score's right
    //: answers, each written by a text of its own, %3 the high score's date
    m_chart->setAccessibleDescription(
        tr("%1. The high score: %2 on %3.")
            .arg(tr("%n timed tests", "count of the timed tests in the chart", int(data.points.size())),
                 tr("%n right", "count of the high score's right answers", best.right),
                 platform::uiText(best.when.date(), QLocale::ShortFormat)));
    m_chart->setMinimumHeight(200);
    m_chartPlace->addWidget(m_chart);
}

void frmProgress::cmdSaveCsvClick()
{
    QString name = tr("%1 answers.csv").arg(m_player);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString file = chooseCsvFile(this, QDir::home().filePath(name));
    if (file.isEmpty())
        return;
    m_history.readAnswers(
        m_player, this, [this, file](const std::optional<QList<drill::AnswerEvent>> &answers) {
            if (!answers) {
                m_services.messages.show(this,
                                         tr("The history of answers cannot be read, so nothing was saved."));
                return;
            }
            QSaveFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(progress::csvFile(m_player, *answers)) < 0
                || !out.commit())
                m_services.messages.show(
                    this, tr("The answers could not be saved in %1.").arg(QDir::toNativeSeparators(file)));
        });
}

void frmProgress::cmdClearClick()
{
    if (!m_services.messages.ask(this,
                                 tr("Remove every answer and timed test of %1 from the history? "
                                    "The high scores stay.")
                                     .arg(m_player)))
        return;
    m_history.clearPlayer(m_player, this, [this](bool cleared, history::History::ServerClear server) {
        if (!cleared)
            m_services.messages.show(this, tr("The history could not be cleared."));
        else if (server == history::History::ServerClear::Owed)
            m_services.messages.show(this,
                                     tr("The history was cleared on this computer, but not yet on the "
                                        "school's server. Kelvaro tries again later."));
        reload();
    });
}
