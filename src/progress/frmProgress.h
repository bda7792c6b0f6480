// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"
#include "progress_data.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace grid {
class FactsGrid;
class FactsKey;
} // namespace grid

namespace history {
class History;
}

// The Progress window of the player logged in when it opened: the facts
// grid, the chart of timed tests and this week's summary, brought up to date
// with each answer while it is open, and the player's history saved as CSV
// or cleared. Modeless: the child goes on answering beside it.
class frmProgress final : public QDialog
{
    Q_OBJECT

public:
    // The window of `player`, beside `main` (the main window, its parent),
    // with the ones shown or not as Remove 1's says.
    frmProgress(QWidget &main, const QString &player, bool removeOnes, history::History &history,
                platform::Services services);

    QString player() const { return m_player; }
    // Remove 1's was turned on or off in the main window.
    void setRemoveOnes(bool on);
    // Places the window beside the main window, where it covers none of it.
    void placeBesideMain();
    // Reads the player's history afresh.
    void reload();
    // Whether the history has been read (or found unreadable) since the
    // last reload(). Answers bring a reading of their own a moment later,
    // which changes nothing shown but the medians.
    bool isLoaded() const { return m_loaded; }
    // Whether the medians of the last reading have come (a moment after
    // the rest).
    bool hasMedians() const { return m_data.hasMedians(); }
    // The answers the window has taken in.
    int answerCount() const { return m_data.answerCount(); }
    // The memory model the grid's states come from, and whether a reading
    // of the history is under way.
    const practice::MemoryModel &model() const { return m_data.model(); }
    bool isReading() const { return m_underway; }

    // Asks for the CSV file's name; a seam for the tests. An empty name
    // means the player cancelled.
    std::function<QString(QWidget *parent, const QString &suggested)> chooseCsvFile;

    void cmdSaveCsvClick();
    void cmdClearClick();

    // The text of the fact first x second as the main window writes it.
    static QString factText(int first, int second);
    // How sure Kelvaro is that a fact is remembered tomorrow, in words, from
    // the model's chance of it (practice::MemoryModel::confidenceTomorrow).
    static QString confidenceText(double chance);
    // How often the open grid is worked out again as time passes (after
    // each answer, too), by the timer named "tmrRecompute".
    static constexpr int recomputeMilliseconds = 60'000;
    // A state in words, as a cell's name and the legend say it.
    static QString stateName(practice::FactState state);
    // The symbol that shows a state besides its colour.
    static QString stateSymbol(practice::FactState state);

private:
    // An answer or timed test recorded while a reading was under way, with
    // how many the history had recorded by then (its place in the order of
    // recording).
    template<typename Record>
    struct Recorded
    {
        int place;
        Record record;
    };

    void createControls();
    // With `withModel`, the history loads the memory model afresh from
    // every answer; without, the window keeps its own, fed answer by answer.
    void read(bool withModel = true);
    void take(const drill::AnswerEvent &answer);
    void takeTimedTest(const history::TimedTest &test);
    void readProgress(const std::optional<history::PlayerProgress> &progress,
                      const history::ProgressQuery &week);
    // Whether the window's model takes in every answer so far, so that a
    // reading for the medians need not load it again.
    bool m_modelFed = false;
    void showAll();
    void showGrid();
    void showSummary();
    void showChart();

    QWidget &m_main;
    history::History &m_history;
    platform::Services m_services;
    QString m_player;
    bool m_removeOnes = false;

    progress::ProgressData m_data;
    QList<history::TimedTest> m_tests;
    // What was recorded while the history was being read: what the reading
    // did not hold is added once it is done.
    QList<Recorded<drill::AnswerEvent>> m_waitingAnswers;
    QList<Recorded<history::TimedTest>> m_waitingTests;
    bool m_loaded = false;
    bool m_unreadable = false;
    // The history is a newer Kelvaro's: what is shown is this session's.
    bool m_notKept = false;
    // How long after a busy reading the history is read again.
    static constexpr int busyRetryMilliseconds = 500;
    int m_reading = 0; // the reading whose results are awaited
    bool m_underway = false; // a reading is under way
    // After answers, the history is read again, for the medians.
    QTimer *m_refresh = nullptr;
    // While the window is open, the grid is worked out again each minute:
    // a fact known now may be forgotten by tomorrow as days pass.
    QTimer *m_recompute = nullptr;

    QLabel *lblSummary = nullptr;
    QLabel *lblNote = nullptr;
    grid::FactsGrid *grdFacts = nullptr;
    grid::FactsKey *fraLegend = nullptr;
    QLabel *lblTimedHeading = nullptr;
    QLabel *lblNoTests = nullptr;
    QVBoxLayout *m_chartPlace = nullptr;
    QPointer<QWidget> m_chart;
    QPushButton *cmdSaveCsv = nullptr;
    QPushButton *cmdClear = nullptr;
    QPushButton *cmdClose = nullptr;
};
