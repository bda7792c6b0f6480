// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "dialogs/frmAbout.h"
#include "dialogs/frmLogin.h"
#include "dialogs/frmTables.h"
#include "drill/adaptive_practice.h"
#include "drill/answer_recorder.h"
#include "drill/drill_rules.h"
#include "help/context_help.h"
#include "help/topics.h"
#include "history/history.h"
#include "platform/text_number.h"
#include "progress/frmProgress.h"
#include "score_frame.h"
#include "spoken_problem.h"
#include "ui/activation.h"
#include "ui/control_fields.h"
#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <optional>

using drill::plainForm;
using drill::signedForm;
using ui::setLabelText;

namespace {

// The context in which the window's texts are translated: that of tr().
constexpr char context[] = "frmMain";

// Texts of the window.
constexpr char putANumberIn[] = QT_TRANSLATE_NOOP("frmMain", "Put a number in!");
constexpr char whoopsCaption[] = QT_TRANSLATE_NOOP("frmMain", "Whoops!");
constexpr char tipEnter[] = QT_TRANSLATE_NOOP("frmMain", "Click to enter your answer");
constexpr char tipTimed[] = QT_TRANSLATE_NOOP("frmMain", "Click to start a timed test");
constexpr char tipHighFrame[] = QT_TRANSLATE_NOOP("frmMain", "Click to see last score");
constexpr char tipLastFrame[] = QT_TRANSLATE_NOOP("frmMain", "Click to see high score");
// What a screen reader says during a timed test. Each count is a text of
// its own with the plural forms of the language (%n).
//: count of the seconds left in the timed test, said by a screen reader
constexpr char secondsLeft[] = QT_TRANSLATE_N_NOOP("frmMain", "%n seconds");
//: said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the
//: percent right, each written by a text of its own
constexpr char timeIsUp[] = QT_TRANSLATE_NOOP("frmMain", "Time is up! %1, %2, %3.");
//: count of the right answers of the timed test that just ended, said by a screen reader
constexpr char rightCount[] = QT_TRANSLATE_N_NOOP("frmMain", "%n right");
//: count of the wrong answers of the timed test that just ended, said by a screen reader
constexpr char wrongCount[] = QT_TRANSLATE_N_NOOP("frmMain", "%n wrong");
//: count of the percent right of the timed test that just ended, said by a screen reader
constexpr char percentCount[] = QT_TRANSLATE_N_NOOP("frmMain", "%n percent right");
constexpr char saveFailed[] = QT_TRANSLATE_NOOP("frmMain",
                                                "Your scores and options could not be saved.\n"
                                                "Kelvaro could not write to %1.");
constexpr char damagedCopyLost[] = QT_TRANSLATE_NOOP("frmMain",
                                                     "The file has damaged lines, and a copy of it as it was "
                                                     "could not be kept either.");
//: %1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own
constexpr char historyFailed[] = QT_TRANSLATE_NOOP("frmMain",
                                                   "Your practice history could not be saved.\n"
                                                   "Kelvaro could not write to %1.\n"
                                                   "Kept: %2 and %3 of this session.");
//: count of this session's answers (%n), of which %1 were kept (or reached the school's server)
constexpr char answersKept[] = QT_TRANSLATE_N_NOOP("frmMain", "%1 of the %n answers");
//: count of this session's timed tests (%n), of which %1 were kept (or reached the school's server)
constexpr char testsKept[] = QT_TRANSLATE_N_NOOP("frmMain", "%1 of the %n timed tests");
//: %1 the answers and %2 the timed tests the school's server has, each written by a text of its own
constexpr char historyOnServer[]
    = QT_TRANSLATE_NOOP("frmMain", "The school's server has %1 and %2 of this session.");
constexpr char historyNotKeptOnServer[]
    = QT_TRANSLATE_NOOP("frmMain",
                        "Your practice history was saved by a newer version of Kelvaro. This version leaves "
                        "it as it is, so the answers you give now are not kept on this computer. The "
                        "school's server keeps them.");
constexpr char historyKeptAside[] = QT_TRANSLATE_NOOP("frmMain",
                                                      "Your practice history could not be read.\n"
                                                      "Kelvaro kept it aside as %1 and started a new one.");

// The seconds left that a screen reader says, as the caption shows them;
// every second would drown the problems.
constexpr int spokenSeconds[] = {30, 10};

// The session's services, from the program's.
drill::Session::Services sessionServices(const platform::Services &services)
{
    return {[&random = services.random] {
                // Each factor is drawn after its own re-seed.
                random.reseedFromClock();
                return random.draw();
            },
            [&dates = services.dates] { return platform::recordDateText(dates.today()); }};
}

drill::Clock drillClock(const platform::DateSource &dates)
{
    return {[&dates] { return dates.now(); }, [&dates] { return dates.monotonicMilliseconds(); }};
}

// The keys of the two score records, the high one first.
struct RecordKeys
{
    store::Key right, wrong, percent, total, date;
};
const RecordKeys recordKeys[2] = {
    {store::HSRight, store::HSWrong, store::HSPercent, store::HSTotal, store::HSDate},
    {store::Right, store::Wrong, store::Percent, store::Total, store::Date},
};

using namespace ui::table;

} // namespace

// The option toggles of the Options menu: each entry with the option it
// turns on and off, and what the change does at once.
struct frmMain::ToggleRow
{
    QAction *frmMain::*entry;
    store::Switch store::PlayerOptions::*option;
    // Timer Ding: the ding of a running test stays as it was when the test
    // started.
    bool keptDuringTest;
    void (frmMain::*changed)(bool on);
};

// The window's tables: each row with the field it fills. A friend of the
// window, so that the rows can name its private fields.
struct frmMainTables
{
    struct MenuRow
    {
        QAction *frmMain::*field;
        const char *name;
        const char *caption;
        std::optional<help::Topic> topic;
    };
    struct EntryRow
    {
        QAction *frmMain::*menu;
        QAction *frmMain::*field;
        const char *name;
        const char *caption;
        std::optional<help::Topic> topic;
        bool checkable;
        void (frmMain::*click)();
    };

    static const ui::FieldRow<frmMain> controls[12];
    static const ui::FieldRow<frmMain> scoreFrameControls[10];
    static const MenuRow menus[4];
    static const EntryRow entries[12];
    static const frmMain::ToggleRow toggles[4];
};

// The controls of the client area, in twips.
// clang-format off
const ui::FieldRow<frmMain> frmMainTables::controls[] = {
    // name            kind                text                                left  top   width height font           colour            background     alignment       auto-size
    {{"lblQuestion",     Kind::Label,         "",                                 156,  120, 3660, 804, fonts::question, colours::white,    colours::black, centred,        false}, &frmMain::lblQuestion},
    {{"cmdTimed",        Kind::PictureButton, "stopwatch",                       1440, 1080, 1092, 732, platformFont, none,     none,           {},             false}, &frmMain::cmdTimed},
    {{"lblRightLabel",   Kind::Label,         QT_TRANSLATE_NOOP("frmMain", "Right"), 120, 1200, 1212, 612, fonts::score, none,           none,           centred,        false}, &frmMain::lblRightLabel},
    {{"lblWrongLabel",   Kind::Label,         QT_TRANSLATE_NOOP("frmMain", "Wrong"), 2640, 1200, 1212, 612, fonts::score, none,          none,           centred,        false}, &frmMain::lblWrongLabel},
    {{"lblRight",        Kind::Label,         "0",                                540, 1800,  252, 552, fonts::score,    colours::green,    none,           centred,        true}, &frmMain::lblRight},
    {{"lblWrong",        Kind::Label,         "0",                               3180, 1824,  252, 552, fonts::score,    colours::red,      none,           centred,        true}, &frmMain::lblWrong},
    {{"txtAnswer",       Kind::TextBox,       "",                                1440, 1908, 1092, 504, fonts::answer,   none,              none,           Qt::AlignCenter, false}, &frmMain::txtAnswer},
    {{"cmdEnter",        Kind::PictureButton, "keypress",                        1440, 2520, 1092, 732, platformFont, none,     none,           {},             false}, &frmMain::cmdEnter},
    {{"lblPercentLabel", Kind::Label,         "%",                                120, 2520, 1092, 612, fonts::score,    none,              none,           centred,        false}, &frmMain::lblPercentLabel},
    {{"lblTotalLabel",   Kind::Label,         QT_TRANSLATE_NOOP("frmMain", "Total"), 2640, 2520, 1212, 612, fonts::score, none,          none,           centred,        false}, &frmMain::lblTotalLabel},
    {{"lblPercent",      Kind::Label,         "0",                                528, 3120,  252, 552, fonts::score,    colours::darkBlue, none,           centred,        true}, &frmMain::lblPercent},
    {{"lblTotal",        Kind::Label,         "0",                               3168, 3120,  252, 552, fonts::score,    colours::black,    none,           centred,        true}, &frmMain::lblTotal},
};

namespace {

// The two score frames, element 0 the high and element 1 the last timed
// score, at the same place.
const Control scoreFrames[2] = {
    {"fraScores", Kind::Custom, QT_TRANSLATE_NOOP("frmMain", "High Timed Score"), 120, 3840, 3732, 1692, fonts::frameTitle, none, none, {}, false},
    {"fraScores", Kind::Custom, QT_TRANSLATE_NOOP("frmMain", "Last Timed Score"), 120, 3840, 3732, 1692, fonts::frameTitle, none, none, {}, false},
};

} // namespace

// The controls inside each score frame, created once for each element.
const ui::FieldRow<frmMain> frmMainTables::scoreFrameControls[] = {
    // name              kind         text                                    left  top   width height font                  colour              background alignment auto-size
    {{"lblHSRight",        Kind::Label, "0",                                     324,  360,  192, 384, fonts::recordValue,   colours::green,      none, centred, true}, &frmMain::lblHSRight},
    {{"lblHSWrong",        Kind::Label, "0",                                    1272,  360,  204, 384, fonts::recordValue,   colours::red,        none, centred, true}, &frmMain::lblHSWrong},
    {{"lblHSPercent",      Kind::Label, "0",                                    2244,  360,  204, 384, fonts::recordValue,   colours::darkBlue,   none, centred, true}, &frmMain::lblHSPercent},
    {{"lblHSTotal",        Kind::Label, "0",                                    3204,  360,  204, 384, fonts::recordValue,   none,                none, centred, true}, &frmMain::lblHSTotal},
    {{"lblHSRightLabel",   Kind::Label, QT_TRANSLATE_NOOP("frmMain", "Right"),   228,  840,  516, 228, fonts::recordCaption, none,                none, centred, true}, &frmMain::lblHSRightLabel},
    {{"lblHSWrongLabel",   Kind::Label, QT_TRANSLATE_NOOP("frmMain", "Wrong"),  1056,  840,  660, 228, fonts::recordCaption, none,                none, centred, true}, &frmMain::lblHSWrongLabel},
    {{"lblHSPercentLabel", Kind::Label, QT_TRANSLATE_NOOP("frmMain", "Percent"), 2028, 840,  756, 228, fonts::recordCaption, none,                none, centred, true}, &frmMain::lblHSPercentLabel},
    {{"lblHSTotallabel",   Kind::Label, QT_TRANSLATE_NOOP("frmMain", "Total"),  3060,  840,  492, 228, fonts::recordCaption, none,                none, centred, true}, &frmMain::lblHSTotallabel},
    {{"lblWhenLabel",      Kind::Label, QT_TRANSLATE_NOOP("frmMain", "When:"),   240, 1320,  612, 252, fonts::recordCaption, none,                none, left,    false}, &frmMain::lblWhenLabel},
    {{"lblHSDate",         Kind::Label, "",                                     1080, 1320, 2532, 252, fonts::recordCaption, colours::dateColour, none, left,    false}, &frmMain::lblHSDate},
};

// The menu bar: each menu with its help topic, then its entries with their
// help topics, whether they carry a check mark (on at first), and their
// Click handlers.
constexpr std::optional<help::Topic> noTopic;
using help::Topic;
const frmMainTables::MenuRow frmMainTables::menus[] = {
    {&frmMain::mnuFile,    "mnuFile",    QT_TRANSLATE_NOOP("frmMain", "&File"),    Topic::FileMenu},
    {&frmMain::mnuOptions, "mnuOptions", QT_TRANSLATE_NOOP("frmMain", "&Options"), Topic::OptionsMenu},
    {&frmMain::mnuReview,  "mnuReview",  QT_TRANSLATE_NOOP("frmMain", "Re&view"),  Topic::ReviewMenu},
    {&frmMain::mnuHelp,    "mnuHelp",    QT_TRANSLATE_NOOP("frmMain", "&Help"),    noTopic},
};
const frmMainTables::EntryRow frmMainTables::entries[] = {
    {&frmMain::mnuFile,    &frmMain::mnuExit,         "mnuExit",         QT_TRANSLATE_NOOP("frmMain", "&Exit"),              Topic::Commands,   false, &frmMain::mnuExitClick},
    {&frmMain::mnuOptions, &frmMain::mnuDing,         "mnuDing",         QT_TRANSLATE_NOOP("frmMain", "&Timer Ding"),        Topic::Commands,   true,  &frmMain::mnuDingClick},
    {&frmMain::mnuOptions, &frmMain::mnuShowTips,     "mnuShowTips",     QT_TRANSLATE_NOOP("frmMain", "&Show Tips"),         Topic::Commands,   true,  &frmMain::mnuShowTipsClick},
    {&frmMain::mnuOptions, &frmMain::mnuRemoveOnes,   "mnuRemoveOnes",   QT_TRANSLATE_NOOP("frmMain", "R&emove 1's"),        noTopic,           true,  &frmMain::mnuRemoveOnesClick},
    {&frmMain::mnuOptions, &frmMain::mnuReset,        "mnuReset",        QT_TRANSLATE_NOOP("frmMain", "&Reset"),             Topic::Commands,   false, &frmMain::mnuResetClick},
    {&frmMain::mnuOptions, &frmMain::mnuPickTables,   "mnuPickTables",   QT_TRANSLATE_NOOP("frmMain", "&Pick Table..."),     Topic::Commands,   false, &frmMain::mnuPickTablesClick},
    // After a separator: an option of Kelvaro's own, beyond the first ones.
    {&frmMain::mnuOptions, &frmMain::mnuAdaptive,     "mnuAdaptive",     QT_TRANSLATE_NOOP("frmMain", "Practise What I &Miss"), Topic::OptionsMenu, true, &frmMain::mnuAdaptiveClick},
    {&frmMain::mnuReview,  &frmMain::mnuTry,          "mnuTry",          QT_TRANSLATE_NOOP("frmMain", "&Try Again"),         Topic::Commands,   true,  &frmMain::mnuTryClick},
    {&frmMain::mnuReview,  &frmMain::mnuClearReview,  "mnuClearReview",  QT_TRANSLATE_NOOP("frmMain", "Clear"),              Topic::Commands,   false, &frmMain::mnuClearReviewClick},
    {&frmMain::mnuReview,  &frmMain::mnuProgress,     "mnuProgress",     QT_TRANSLATE_NOOP("frmMain", "&Progress..."),       Topic::Progress,   false, &frmMain::mnuProgressClick},
    {&frmMain::mnuHelp,    &frmMain::mnuHelpContents, "mnuHelpContents", QT_TRANSLATE_NOOP("frmMain", "&Contents && Index"), Topic::MainWindow, false, &frmMain::mnuHelpContentsClick},
    {&frmMain::mnuHelp,    &frmMain::mnuHelpAbout,    "mnuHelpAbout",    QT_TRANSLATE_NOOP("frmMain", "&About..."),          noTopic,           false, &frmMain::mnuHelpAboutClick},
};
// clang-format on

frmMain::frmMain(platform::Services services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_answers(new drill::AnswerRecorder(drillClock(services.dates), this))
    , m_practice(new drill::AdaptivePractice(
          *m_answers,
          [&random = services.random]() -> platform::RandomSource & {
              random.reseedFromClock();
              return random;
          },
          drillClock(services.dates), this))
    , m_session(sessionServices(services), m_practice)
    , strShowAbout(m_options.showAbout.text())
    , intMult1(m_session.firstFactor())
    , intMult2(m_session.secondFactor())
    , blnRandomNumbers(m_session.randomNumbers())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    help::setTopic(this, help::Topic::MainWindow);
    setWindowIcon(ui::picture(QStringLiteral("notebook")));

    new help::ContextHelp(m_services.help, this);
    // The dialogs' activation comes from this window, too.
    new ui::ActivationWatch(this);
    createHistory();
}

// The controls, the menus and the window's place. Built once the Login
// dialog has been painted, so that its first paint does not wait for
// them, and at the latest when the Login ends.
void frmMain::buildWindow()
{
    if (m_built)
        return;
    m_built = true;
    createControls();
    createMenus();

    // A fixed window whose client area below the menu bar opens at its
    // designed place on the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    QRect frame = geometry();
    frame.moveTopLeft(QPoint(ui::twips(4128), ui::twips(1584) - menuBar()->sizeHint().height()));
    setGeometry(frame);
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_login && event->type() == QEvent::Paint) {
        m_login->removeEventFilter(this);
        QTimer::singleShot(0, this, &frmMain::buildWindow);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// History

void frmMain::createHistory()
{
    m_history = new history::History(history::History::defaultPath(), m_services.dates, this);
    // The history is the outbox of a school's server where the libpq
    // service "kelvaro" names one.
    m_history->sendToSchool(true);
    connect(m_answers, &drill::AnswerRecorder::answered, this,
            [this](const drill::AnswerEvent &answer) { m_history->record(strName, answer); });
    connect(m_history, &history::History::playerCleared, m_practice, &drill::AdaptivePractice::forget);
    // Comes after the window is painted, so after the login.
    connect(m_history, &history::History::keptAside, this,
            [this](const QString &file) { m_services.messages.show(this, tr(historyKeptAside).arg(file)); });
    connect(m_history, &history::History::notKept, this, [this](const QString &, bool onSchoolServer) {
        m_services.messages.show(this,
                                 onSchoolServer
                                     ? tr(historyNotKeptOnServer)
                                     : QCoreApplication::translate("history", history::notKeptText));
    });
}

bool frmMain::event(QEvent *event)
{
    // The history is opened once the window is on screen: the paint goes
    // first, then the file's opening on the writer's thread.
    if (event->type() == QEvent::Paint && !m_historyOpened) {
        m_historyOpened = true;
        QTimer::singleShot(0, m_history, &history::History::open);
        // Then the player's answers, for Practise What I Miss.
        QTimer::singleShot(0, this, [this] {
            m_practice->load(
                strName,
                [history
                 = m_history](const QString &player, QObject *context,
                              std::function<void(const drill::AdaptivePractice::Memory &, bool)> done) {
                    history->readMemory(
                        player, context,
                        [done = std::move(done)](const history::ReadResult<history::PlayerMemory> &read) {
                            done(read ? drill::AdaptivePractice::Memory(read->chooser) : std::nullopt,
                                 read.reading == history::Reading::Busy);
                        });
                });
        });
    }
    return QMainWindow::event(event);
}

void frmMain::finishHistory()
{
    const history::Outcome outcome = m_history->finish();
    if (outcome.whole() || outcome.newerFile)
        return;
    QString failure
        = tr(historyFailed)
              .arg(m_history->path(), tr(answersKept, nullptr, outcome.answers).arg(outcome.answersKept),
                   tr(testsKept, nullptr, outcome.tests).arg(outcome.testsKept));
    // Where a school's server was reached, what it has of them.
    if (outcome.schoolReached)
        failure += u'\n'
            + tr(historyOnServer)
                  .arg(tr(answersKept, nullptr, outcome.answers).arg(outcome.answersOnServer),
                       tr(testsKept, nullptr, outcome.tests).arg(outcome.testsOnServer));
    tellSaveFailure(failure);
}

frmMain::~frmMain()
{
    delete m_about;
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ui::twipsSize(3984, 5652));
    setCentralWidget(client);

    ui::createControls(*this, frmMainTables::controls, client, context);
    // What a screen reader calls the controls that show no text of their own.
    cmdTimed->setAccessibleName(tr("Start a timed test"));
    txtAnswer->setAccessibleName(tr("Answer"));
    cmdEnter->setAccessibleName(tr("Enter your answer"));
    m_spoken = new SpokenProblem(txtAnswer);

    help::setTopic(cmdTimed, help::Topic::TimedTest);
    for (QPushButton *button : {cmdTimed, cmdEnter}) {
        button->setFocusPolicy(Qt::StrongFocus);
        // Enter on a focused button clicks it, as in a dialog.
        button->setAutoDefault(true);
    }

    for (int k = 0; k < 2; ++k) {
        auto *frame = new ScoreFrame(client);
        ui::applyRow(frame, scoreFrames[k], k);
        frame->setTitle(tr(scoreFrames[k].text));
        frame->setAccessibleName(frame->title());
        fraScores[k] = frame;
        ui::createControls(*this, frmMainTables::scoreFrameControls, frame, context, k);
        connect(frame, &ScoreFrame::clicked, this, [this, k] { fraScoresClick(qint16(k)); });
    }
    fraScores[0]->hide();

    // Only the answer box and the two buttons take the focus, in this order.
    setTabOrder(txtAnswer, cmdEnter);
    setTabOrder(cmdEnter, cmdTimed);

    tmrTimedTest = new QTimer(this);
    tmrTimedTest->setObjectName(QStringLiteral("tmrTimedTest"));
    tmrTimedTest->setInterval(1000);

    dlgCommon = new help::CommonDialog(m_services.help, this);
    dlgCommon->setObjectName(QStringLiteral("dlgCommon"));

    connect(cmdEnter, &QPushButton::clicked, this, &frmMain::cmdEnterClick);
    // A main window has no default button of its own: Enter in the answer
    // box clicks the Enter button, and does nothing while answering is
    // locked (the button is disabled then).
    connect(txtAnswer, &QLineEdit::returnPressed, this, [this] {
        if (m_session.acceptsAnswers())
            cmdEnter->click();
    });
    connect(cmdTimed, &QPushButton::clicked, this, &frmMain::cmdTimedClick);
    connect(tmrTimedTest, &QTimer::timeout, this, &frmMain::tmrTimedTestTimer);
}

void frmMain::createMenus()
{
    for (const frmMainTables::MenuRow &row : frmMainTables::menus) {
        QAction *menu = menuBar()->addMenu(tr(row.caption))->menuAction();
        menu->setObjectName(QLatin1String(row.name));
        if (row.topic)
            help::setTopic(menu, *row.topic);
        this->*row.field = menu;
    }

    for (const frmMainTables::EntryRow &row : frmMainTables::entries) {
        if (row.field == &frmMain::mnuAdaptive)
            (this->*row.menu)->menu()->addSeparator();
        QAction *entry = (this->*row.menu)->menu()->addAction(tr(row.caption));
        entry->setObjectName(QLatin1String(row.name));
        this->*row.field = entry;
        if (row.topic)
            help::setTopic(entry, *row.topic);
        entry->setCheckable(row.checkable);
        entry->setChecked(row.checkable);
        // A checkable entry changes its own check mark before `triggered`
        // arrives; the handlers decide from the mark as it stood when the
        // entry was chosen, so that mark is put back first.
        connect(entry, &QAction::triggered, this, [this, entry, click = row.click](bool checked) {
            if (entry->isCheckable())
                entry->setChecked(!checked);
            (this->*click)();
        });
    }
}

// ---------------------------------------------------------------------------
// Start and stop

bool frmMain::load()
{
    m_login = new frmLogin(strName, this);
    m_login->installEventFilter(this);
    m_startDialog = m_login;
    m_login->exec();
    m_startDialog = nullptr;
    buildWindow();
    if (m_login->programEnded() || m_unloaded)
        return false;

    setWindowTitle(strName);
    GetRegistry();
    SetOptions();
    m_recordsLoaded = true;
    m_session.pickRandom();
    m_session.reset();
    m_session.clearReview();
    showReviewState();
    Clear();
    ShowProblem();
    if (m_options.showAbout.isOn()) {
        auto *about = new frmAbout(m_options.showAbout, this);
        m_startDialog = about;
        about->exec();
        m_startDialog = nullptr;
    }
    // Told to end while the start was still going on.
    if (m_unloaded)
        return false;
    txtAnswer->setFocus();
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        // A test still running is abandoned without a score.
        if (tmrTimedTest)
            tmrTimedTest->stop();
        m_session.abandonTimedTest();
        // Told to end (by a signal, say) before a name was given, there is
        // nothing to save: the start ends as if no name had been typed.
        if (m_recordsLoaded)
            SaveRegistry();
        finishHistory();
        if (m_startDialog)
            m_startDialog->close();
        if (m_about)
            m_about->close();
    }
    event->accept();
    emit unloaded();
}

void frmMain::endNow()
{
    // There may be nobody to close a box: a failed save goes to the error
    // output only.
    m_mayShowSaveFailure = [] { return false; };
    close();
}

void frmMain::commitData(const std::function<bool()> &mayShowFailure)
{
    // Before the records are loaded there is nothing to save; after the
    // window closed, they are saved.
    if (!m_recordsLoaded || m_unloaded)
        return;
    m_mayShowSaveFailure = mayShowFailure;
    SaveRegistry();
    m_mayShowSaveFailure = nullptr;
    m_history->flush();
}

void frmMain::mnuExitClick()
{
    close();
}

void frmMain::mnuHelpContentsClick()
{
    dlgCommon->setHelpFile(QString::fromLatin1(help::helpFileName));
    dlgCommon->setHelpCommand(help::HelpFinder);
    dlgCommon->showHelp();
}

void frmMain::mnuHelpAboutClick()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    m_about = new frmAbout(m_options.showAbout, nullptr);
    m_about->show();
}

// ---------------------------------------------------------------------------
// Problems

void frmMain::ShowProblem()
{
    m_session.nextProblem();
    lblQuestion->setText(drill::questionText(m_session.first(), m_session.second(), tr(drill::questionForm),
                                             layoutDirection()));
    m_answers->problemShown(m_session.first(), m_session.second(), m_session.source());
    m_spoken->pose(lblQuestion->text());
}

void frmMain::Clear()
{
    m_session.clear();
    for (QLabel *count : {lblRight, lblWrong, lblPercent, lblTotal})
        setLabelText(count, plainForm(0));
}

// ---------------------------------------------------------------------------
// Answers

void frmMain::cmdEnterClick()
{
    if (txtAnswer->text().isEmpty()) {
        txtAnswer->setText(QStringLiteral("0"));
        m_services.messages.show(this, tr(putANumberIn));
        // The timed test may have ended while the box was open; its score
        // is taken, and this answer comes too late to count. Or the program
        // was told to end, and has saved.
        if (!m_session.acceptsAnswers() || m_unloaded)
            return;
    }

    const std::optional<double> answer = platform::readNumber(txtAnswer->text(), platform::answerLocales());
    if (!answer) {
        // Not a number: nothing is counted and the problem stays, so the
        // player can put it right.
        m_services.messages.show(this, tr(putANumberIn));
        txtAnswer->setFocus();
        txtAnswer->selectAll();
        return;
    }

    const bool right = m_session.answer(*answer);
    // Told before the box of a wrong answer opens, so that what happens
    // while it is open comes after the answer.
    m_answers->record(*answer, right, m_session.timedTestRunning());
    if (!right) {
        setLabelText(lblWrong, signedForm(m_session.wrong()));
        // A miss makes Try Again available.
        showReviewState();
        if (m_session.showsCorrections())
            m_services.messages.show(this,
                                     drill::correctionText(m_session.first(), m_session.second(),
                                                           m_session.product(), tr(drill::correctionForm),
                                                           layoutDirection()),
                                     tr(whoopsCaption));
    } else {
        setLabelText(lblRight, plainForm(m_session.right()));
    }
    setLabelText(lblTotal, plainForm(m_session.total()));
    setLabelText(lblPercent, plainForm(m_session.percent()));
    ShowProblem();
    txtAnswer->clear();
    txtAnswer->setFocus();
}

// ---------------------------------------------------------------------------
// Review list

void frmMain::showReviewState()
{
    mnuTry->setEnabled(m_session.tryAgainAvailable());
    mnuTry->setChecked(m_session.tryAgain());
}

void frmMain::mnuTryClick()
{
    m_session.toggleTryAgain();
    showReviewState();
    Clear();
    ShowProblem();
}

void frmMain::mnuClearReviewClick()
{
    m_session.clearReview();
    showReviewState();
    Clear();
    ShowProblem();
}

// ---------------------------------------------------------------------------
// The history of answers

void frmMain::mnuProgressClick()
{
    // The window belongs to the player logged in.
    if (m_progress && m_progress->player() != strName) {
        m_progress->close();
        m_progress = nullptr;
    }
    if (!m_progress) {
        m_progress = new frmProgress(*this, strName, m_options.removeOnes.isOn(), *m_history, m_services);
        m_progress->placeBesideMain();
    }
    m_progress->show();
    m_progress->raise();
    m_progress->activateWindow();
}

// ---------------------------------------------------------------------------
// Timed test and score records

void frmMain::cmdTimedClick()
{
    m_session.startTimedTest();
    cmdTimed->setEnabled(false);
    tmrTimedTest->start();
    Clear();
    ShowProblem();
    m_spoken->notify(tr(secondsLeft, nullptr, drill::Session::secondsPerTest));
    // A test started after an earlier one ended locked (possible when Reset
    // came during that test) unlocks answering, so it can be taken at all.
    cmdEnter->setEnabled(true);
    txtAnswer->setEnabled(true);
    txtAnswer->setFocus();
}

void frmMain::tmrTimedTestTimer()
{
    const drill::Tick tick = m_session.tick();
    setWindowTitle(plainForm(tick.shown));
    if (std::find(std::begin(spokenSeconds), std::end(spokenSeconds), tick.shown) != std::end(spokenSeconds))
        m_spoken->notify(tr(secondsLeft, nullptr, tick.shown));
    if (tick.beep)
        m_services.sound.beep();
    if (!tick.ended)
        return;
    cmdEnter->setEnabled(false);
    tmrTimedTest->stop();
    setWindowTitle(strName);
    txtAnswer->setEnabled(false);
    Score();
    const drill::Record &last = m_session.record(drill::Session::Last);
    m_spoken->notify(tr(timeIsUp).arg(tr(rightCount, nullptr, last.right),
                                      tr(wrongCount, nullptr, last.wrong),
                                      tr(percentCount, nullptr, last.percent)));
}

void frmMain::Score()
{
    const bool highScore = m_session.score();
    const drill::Record &last = m_session.record(drill::Session::Last);
    history::TimedTest test;
    test.player = strName;
    test.right = last.right;
    test.wrong = last.wrong;
    test.total = last.right + last.wrong;
    test.when = m_services.dates.now();
    test.highScore = highScore;
    m_history->recordTimedTest(test);

    if (highScore)
        showRecord(drill::Session::High);
    showRecord(drill::Session::Last);
}

void frmMain::showRecord(drill::Session::RecordIndex which)
{
    const drill::Record &record = m_session.record(which);
    setLabelText(lblHSRight[which], plainForm(record.right));
    setLabelText(lblHSWrong[which], plainForm(record.wrong));
    setLabelText(lblHSPercent[which], plainForm(record.percent));
    setLabelText(lblHSTotal[which], plainForm(record.total));
    setLabelText(lblHSDate[which], record.date);
}

void frmMain::fraScoresClick(qint16 index)
{
    if (index == 0) {
        fraScores[0]->hide();
        fraScores[1]->show();
    } else if (index == 1) {
        fraScores[1]->hide();
        fraScores[0]->show();
    }
}

// ---------------------------------------------------------------------------
// Options

void frmMain::setTips(bool on)
{
    cmdEnter->setToolTip(on ? tr(tipEnter) : QString());
    cmdTimed->setToolTip(on ? tr(tipTimed) : QString());
    fraScores[0]->setToolTip(on ? tr(tipHighFrame) : QString());
    fraScores[1]->setToolTip(on ? tr(tipLastFrame) : QString());
}

// clang-format off
const frmMain::ToggleRow frmMainTables::toggles[] = {
    // entry                 option                               kept during a test  what it does at once
    {&frmMain::mnuDing,       &store::PlayerOptions::ding,       true,  nullptr},
    {&frmMain::mnuShowTips,   &store::PlayerOptions::tips,       false, &frmMain::setTips},
    {&frmMain::mnuRemoveOnes, &store::PlayerOptions::removeOnes, false, &frmMain::removeOnesChanged},
    // From the next problem on: the one on screen stays.
    {&frmMain::mnuAdaptive,   &store::PlayerOptions::adaptive,   false, nullptr},
};
// clang-format on

void frmMain::SetOptions()
{
    for (const ToggleRow &row : frmMainTables::toggles)
        (this->*row.entry)->setChecked((m_options.*row.option).isOn());
    setTips(m_options.tips.isOn());
    optionsToSession();
}

void frmMain::optionsToSession()
{
    m_session.setOptions({m_options.ding.isOn(), m_options.removeOnes.isOn(), m_options.adaptive.isOn()});
}

void frmMain::toggle(const ToggleRow &row)
{
    if (row.keptDuringTest && !m_session.mayChangeDing())
        return;
    store::Switch &option = m_options.*row.option;
    option.set(!option.isOn());
    (this->*row.entry)->setChecked(option.isOn());
    optionsToSession();
    if (row.changed)
        (this->*row.changed)(option.isOn());
}

void frmMain::removeOnesChanged(bool on)
{
    if (m_progress)
        m_progress->setRemoveOnes(on);
    Clear();
    ShowProblem();
}

void frmMain::mnuDingClick()
{
    toggle(frmMainTables::toggles[0]);
}

void frmMain::mnuShowTipsClick()
{
    toggle(frmMainTables::toggles[1]);
}

void frmMain::mnuRemoveOnesClick()
{
    toggle(frmMainTables::toggles[2]);
}

void frmMain::mnuAdaptiveClick()
{
    toggle(frmMainTables::toggles[3]);
}

void frmMain::mnuResetClick()
{
    cmdEnter->setEnabled(true);
    cmdTimed->setEnabled(true);
    txtAnswer->setEnabled(true);
    txtAnswer->clear();
    txtAnswer->setFocus();
    m_session.reset();
    Clear();
    ShowProblem();
}

void frmMain::mnuPickTablesClick()
{
    if (!m_tables)
        m_tables = new frmTables(m_session, this);
    // OK hides the dialog and keeps its choice; the close button destroys
    // it, so the next opening starts afresh.
    if (m_tables->exec() != QDialog::Accepted)
        delete m_tables;
    m_session.restartTable();
    ShowProblem();
}

// ---------------------------------------------------------------------------
// Player store

void frmMain::GetRegistry()
{
    const store::SettingsStore settings;
    const QString records = store::recordsSection(strName);
    for (const auto which : {drill::Session::High, drill::Session::Last}) {
        const RecordKeys &keys = recordKeys[which];
        // Each count as stored, and its label shows the text as it was. A
        // damaged one (not a number, or outside the range of a count)
        // reads as 0, and its label then shows that 0, so that what the
        // player sees is what is compared and saved.
        const auto count = [&](const store::Key &key, QLabel *label) {
            const QString text = settings.getSetting(records, key);
            const std::optional<qint16> value = store::recordValue(text);
            setLabelText(label, value ? text : plainForm(0));
            return value.value_or(0);
        };
        drill::Record record;
        record.right = count(keys.right, lblHSRight[which]);
        record.wrong = count(keys.wrong, lblHSWrong[which]);
        record.percent = count(keys.percent, lblHSPercent[which]);
        record.total = count(keys.total, lblHSTotal[which]);
        record.date = settings.getSetting(records, keys.date);
        setLabelText(lblHSDate[which], record.date);
        m_session.setRecord(which, record);
    }
    m_options = store::PlayerOptions::read(settings, store::optionsSection(strName));
}

void frmMain::SaveRegistry()
{
    store::SettingsStore settings;
    const QString records = store::recordsSection(strName);
    for (const auto which : {drill::Session::High, drill::Session::Last}) {
        const RecordKeys &keys = recordKeys[which];
        const drill::Record &record = m_session.record(which);
        settings.saveSetting(records, keys.right, plainForm(record.right));
        settings.saveSetting(records, keys.wrong, plainForm(record.wrong));
        settings.saveSetting(records, keys.percent, plainForm(record.percent));
        settings.saveSetting(records, keys.total, plainForm(record.total));
        settings.saveSetting(records, keys.date, record.date);
    }
    m_options.write(settings, store::optionsSection(strName));

    if (!settings.commit()) {
        QString failure = tr(saveFailed).arg(settings.location());
        if (settings.damagedCopyLost())
            failure += QLatin1Char('\n') + tr(damagedCopyLost);
        tellSaveFailure(failure);
    }
}

void frmMain::tellSaveFailure(const QString &failure)
{
    // Asking may run an event loop, in which the question can change.
    const std::function<bool()> mayShow = m_mayShowSaveFailure;
    if (!mayShow || mayShow())
        m_services.messages.show(this, failure);
    else
        qWarning().noquote() << failure;
}
