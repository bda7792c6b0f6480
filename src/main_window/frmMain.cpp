#include "frmMain.h"

#include "dialogs/frmAbout.h"
#include "dialogs/frmLogin.h"
#include "dialogs/frmTables.h"
#include "drill_rules.h"
#include "platform/text_number.h"
#include "platform/twips.h"
#include "player_store/player_store.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <limits>

using drill::plainForm;
using drill::signedForm;
using platform::makeFont;
using platform::place;

namespace {

const QString comicSans = QStringLiteral("Comic Sans MS");
const QString arial = QStringLiteral("Arial");

// Texts of the window.
const QString putANumberIn = QStringLiteral("Put a number in!");
const QString whoopsCaption = QStringLiteral("Whoops!");
const QString tipEnter = QStringLiteral("Click to enter your answer");
const QString tipTimed = QStringLiteral("Click to start a timed test");
const QString tipHighFrame = QStringLiteral("Click to see last score");
const QString tipLastFrame = QStringLiteral("Click to see high score");
const QString optionOn = QStringLiteral("on");
const QString optionOff = QStringLiteral("off");
const QString aboutShow = QStringLiteral("Show");

constexpr int secondsPerTest = 60;
constexpr int countLimit = std::numeric_limits<qint16>::max();

// Colours, 0x00BBGGRR.
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 black = 0x00000000;
constexpr quint32 green = 0x00008000;
constexpr quint32 red = 0x000000C0;
constexpr quint32 darkBlue = 0x00800000;
constexpr quint32 dateColour = 0x00404080;

// An auto-sized label takes the size of its text and keeps its left and top.
constexpr char autoSizeProperty[] = "autoSize";

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int left, int top, int width,
                  int height, const QFont &font, Qt::Alignment alignment, bool autoSize)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    place(label, left, top, width, height);
    label->setProperty(autoSizeProperty, autoSize);
    if (autoSize)
        label->adjustSize();
    return label;
}

QPushButton *makePictureButton(QWidget *parent, const char *name, const QString &picture,
                               const QString &accessibleName, int left, int top)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(platform::picture(picture));
    button->setIconSize(QSize(32, 32));
    button->setAccessibleName(accessibleName);
    button->setFocusPolicy(Qt::StrongFocus);
    // Enter on a focused button clicks it, as in a dialog.
    button->setAutoDefault(true);
    place(button, left, top, 1092, 732);
    return button;
}

// A checkable entry changes its own check mark before `triggered` arrives;
// the handlers decide from the mark as it stood when the entry was chosen,
// so that mark is put back first.
template<typename Handler>
void onClick(QAction *entry, frmMain *window, Handler handler)
{
    QObject::connect(entry, &QAction::triggered, window, [entry, window, handler](bool checked) {
        if (entry->isCheckable())
            entry->setChecked(!checked);
        (window->*handler)();
    });
}

QAction *addEntry(QMenu *menu, const char *name, const QString &caption, int helpTopic,
                  bool checkable = false)
{
    QAction *entry = menu->addAction(caption);
    entry->setObjectName(QLatin1String(name));
    if (helpTopic)
        entry->setProperty(platform::helpTopicProperty, helpTopic);
    if (checkable) {
        entry->setCheckable(true);
        entry->setChecked(true);
    }
    return entry;
}

} // namespace

namespace {

// A score frame as assistive tools see it: a group that can be pressed.
class ScoreFrameAccessible final : public QAccessibleWidget
{
public:
    explicit ScoreFrameAccessible(QWidget *frame)
        : QAccessibleWidget(frame, QAccessible::Grouping)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const ScoreFrame *>(widget())->title();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<ScoreFrame *>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *scoreFrameAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("ScoreFrame") && object && object->isWidgetType())
        return new ScoreFrameAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

ScoreFrame::ScoreFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(scoreFrameAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void ScoreFrame::mousePressEvent(QMouseEvent *event)
{
    // A press on one of the labels inside reaches the frame too, as labels
    // pass mouse presses on; only a press on the frame itself is a click.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        emit clicked();
    QGroupBox::mousePressEvent(event);
}

frmMain::frmMain(platform::Services services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setProperty(platform::helpTopicProperty, 1);
    setWindowIcon(platform::picture(QStringLiteral("notebook")));

    createControls();
    createMenus();

    // A fixed window whose client area below the menu bar opens at its
    // designed place on the screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    QRect frame = geometry();
    frame.moveTopLeft(QPoint(platform::twips(4128), platform::twips(1584) - menuBar()->sizeHint().height()));
    setGeometry(frame);

    new platform::ContextHelp(m_services.help, this);
}

frmMain::~frmMain()
{
    delete m_about;
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(platform::twipsSize(3984, 5652));
    setCentralWidget(client);

    const Qt::Alignment centred = Qt::AlignHCenter;
    const QFont big = makeFont(comicSans, 19.8);

    lblQuestion = makeLabel(client, "lblQuestion", QString(), 156, 120, 3660, 804, makeFont(comicSans, 28.2),
                            centred, false);
    platform::setTextColor(lblQuestion, white);
    platform::setBackgroundColor(lblQuestion, black);

    cmdTimed = makePictureButton(client, "cmdTimed", QStringLiteral("stopwatch"),
                                 QStringLiteral("Start a timed test"), 1440, 1080);
    cmdTimed->setProperty(platform::helpTopicProperty, 5);

    lblRightLabel = makeLabel(client, "lblRightLabel", QStringLiteral("Right"), 120, 1200, 1212, 612, big,
                              centred, false);
    lblWrongLabel = makeLabel(client, "lblWrongLabel", QStringLiteral("Wrong"), 2640, 1200, 1212, 612, big,
                              centred, false);
    lblRight = makeLabel(client, "lblRight", QStringLiteral("0"), 540, 1800, 252, 552, big, centred, true);
    platform::setTextColor(lblRight, green);
    lblWrong = makeLabel(client, "lblWrong", QStringLiteral("0"), 3180, 1824, 252, 552, big, centred, true);
    platform::setTextColor(lblWrong, red);

    txtAnswer = new QLineEdit(client);
    txtAnswer->setObjectName(QStringLiteral("txtAnswer"));
    txtAnswer->setFont(makeFont(arial, 16.2));
    txtAnswer->setAlignment(Qt::AlignCenter);
    txtAnswer->setMaxLength(std::numeric_limits<int>::max());
    txtAnswer->setAccessibleName(QStringLiteral("Answer"));
    place(txtAnswer, 1440, 1908, 1092, 504);

    cmdEnter = makePictureButton(client, "cmdEnter", QStringLiteral("keypress"),
                                 QStringLiteral("Enter your answer"), 1440, 2520);

    lblPercentLabel = makeLabel(client, "lblPercentLabel", QStringLiteral("%"), 120, 2520, 1092, 612, big,
                                centred, false);
    lblTotalLabel = makeLabel(client, "lblTotalLabel", QStringLiteral("Total"), 2640, 2520, 1212, 612, big,
                              centred, false);
    lblPercent
        = makeLabel(client, "lblPercent", QStringLiteral("0"), 528, 3120, 252, 552, big, centred, true);
    platform::setTextColor(lblPercent, darkBlue);
    lblTotal = makeLabel(client, "lblTotal", QStringLiteral("0"), 3168, 3120, 252, 552, big, centred, true);
    platform::setTextColor(lblTotal, black);

    const QString frameTitles[2] = {QStringLiteral("High Timed Score"), QStringLiteral("Last Timed Score")};
    const QFont value = makeFont(arial, 16.2);
    const QFont caption = makeFont(arial, 10.2, true);
    for (int k = 0; k < 2; ++k) {
        auto *frame = new ScoreFrame(frameTitles[k], client);
        frame->setObjectName(QStringLiteral("fraScores_%1").arg(k));
        frame->setAccessibleName(frameTitles[k]);
        frame->setFont(makeFont(comicSans, 10.2));
        place(frame, 120, 3840, 3732, 1692);
        fraScores[k] = frame;

        const auto name
            = [k](const char *base) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(k); };
        const auto label = [&](const char *base, const QString &text, int left, int top, int width,
                               int height, const QFont &font, Qt::Alignment alignment, bool autoSize) {
            const QByteArray objectName = name(base).toLatin1();
            return makeLabel(frame, objectName.constData(), text, left, top, width, height, font, alignment,
                             autoSize);
        };
        lblHSRight[k] = label("lblHSRight", QStringLiteral("0"), 324, 360, 192, 384, value, centred, true);
        platform::setTextColor(lblHSRight[k], green);
        lblHSWrong[k] = label("lblHSWrong", QStringLiteral("0"), 1272, 360, 204, 384, value, centred, true);
        platform::setTextColor(lblHSWrong[k], red);
        lblHSPercent[k]
            = label("lblHSPercent", QStringLiteral("0"), 2244, 360, 204, 384, value, centred, true);
        platform::setTextColor(lblHSPercent[k], darkBlue);
        lblHSTotal[k] = label("lblHSTotal", QStringLiteral("0"), 3204, 360, 204, 384, value, centred, true);
        label("lblHSRightLabel", QStringLiteral("Right"), 228, 840, 516, 228, caption, centred, true);
        label("lblHSWrongLabel", QStringLiteral("Wrong"), 1056, 840, 660, 228, caption, centred, true);
        label("lblHSPercentLabel", QStringLiteral("Percent"), 2028, 840, 756, 228, caption, centred, true);
        label("lblHSTotallabel", QStringLiteral("Total"), 3060, 840, 492, 228, caption, centred, true);
        label("lblWhenLabel", QStringLiteral("When:"), 240, 1320, 612, 252, caption, Qt::AlignLeft, false);
        lblHSDate[k] = label("lblHSDate", QString(), 1080, 1320, 2532, 252, caption, Qt::AlignLeft, false);
        platform::setTextColor(lblHSDate[k], dateColour);

        connect(frame, &ScoreFrame::clicked, this, [this, k] { fraScoresClick(qint16(k)); });
    }
    fraScores[0]->hide();

    // Only the answer box and the two buttons take the focus, in this order.
    setTabOrder(txtAnswer, cmdEnter);
    setTabOrder(cmdEnter, cmdTimed);

    tmrTimedTest = new QTimer(this);
    tmrTimedTest->setObjectName(QStringLiteral("tmrTimedTest"));
    tmrTimedTest->setInterval(1000);

    dlgCommon = new platform::CommonDialog(m_services.help, this);
    dlgCommon->setObjectName(QStringLiteral("dlgCommon"));

    connect(cmdEnter, &QPushButton::clicked, this, &frmMain::cmdEnterClick);
    // A main window has no default button of its own: Enter in the answer
    // box clicks the Enter button, and does nothing while it is disabled.
    connect(txtAnswer, &QLineEdit::returnPressed, this, [this] {
        if (cmdEnter->isEnabled())
            cmdEnter->click();
    });
    connect(cmdTimed, &QPushButton::clicked, this, &frmMain::cmdTimedClick);
    connect(tmrTimedTest, &QTimer::timeout, this, &frmMain::tmrTimedTestTimer);
}

void frmMain::createMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile = file->menuAction();
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->setProperty(platform::helpTopicProperty, 210);
    mnuExit = addEntry(file, "mnuExit", QStringLiteral("&Exit"), 3);

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions = options->menuAction();
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->setProperty(platform::helpTopicProperty, 220);
    mnuDing = addEntry(options, "mnuDing", QStringLiteral("&Timer Ding"), 3, true);
    mnuShowTips = addEntry(options, "mnuShowTips", QStringLiteral("&Show Tips"), 3, true);
    mnuRemoveOnes = addEntry(options, "mnuRemoveOnes", QStringLiteral("R&emove 1's"), 0, true);
    mnuReset = addEntry(options, "mnuReset", QStringLiteral("&Reset"), 3);
    mnuPickTables = addEntry(options, "mnuPickTables", QStringLiteral("&Pick Table..."), 3);

    QMenu *review = menuBar()->addMenu(QStringLiteral("Re&view"));
    mnuReview = review->menuAction();
    mnuReview->setObjectName(QStringLiteral("mnuReview"));
    mnuReview->setProperty(platform::helpTopicProperty, 230);
    mnuTry = addEntry(review, "mnuTry", QStringLiteral("&Try Again"), 3, true);
    mnuClearReview = addEntry(review, "mnuClearReview", QStringLiteral("Clear"), 3);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp = help->menuAction();
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpContents = addEntry(help, "mnuHelpContents", QStringLiteral("&Contents && Index"), 1);
    mnuHelpAbout = addEntry(help, "mnuHelpAbout", QStringLiteral("&About..."), 0);

    onClick(mnuExit, this, &frmMain::mnuExitClick);
    onClick(mnuDing, this, &frmMain::mnuDingClick);
    onClick(mnuShowTips, this, &frmMain::mnuShowTipsClick);
    onClick(mnuRemoveOnes, this, &frmMain::mnuRemoveOnesClick);
    onClick(mnuReset, this, &frmMain::mnuResetClick);
    onClick(mnuPickTables, this, &frmMain::mnuPickTablesClick);
    onClick(mnuTry, this, &frmMain::mnuTryClick);
    onClick(mnuClearReview, this, &frmMain::mnuClearReviewClick);
    onClick(mnuHelpContents, this, &frmMain::mnuHelpContentsClick);
    onClick(mnuHelpAbout, this, &frmMain::mnuHelpAboutClick);
}

void frmMain::setCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    if (label->property(autoSizeProperty).toBool())
        label->adjustSize();
}

// ---------------------------------------------------------------------------
// Start and stop

bool frmMain::load()
{
    m_login = new frmLogin(*this, this);
    m_startDialog = m_login;
    m_login->exec();
    m_startDialog = nullptr;
    if (m_login->programEnded() || m_unloaded)
        return false;

    setWindowTitle(strName);
    GetRegistry();
    SetOptions();
    readRecordFields();
    m_recordsLoaded = true;
    blnRandomNumbers = true;
    blnWhoops = true;
    emptyReviewList();
    Clear();
    ShowProblem();
    if (strShowAbout == aboutShow) {
        auto *about = new frmAbout(*this, this);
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

void frmMain::readRecordFields()
{
    // A damaged value (not a number, or outside the range of a count) reads
    // as 0, and its label then shows that 0, so that what the player sees
    // is what is compared and saved.
    const auto read = [this](QLabel *label) {
        const std::optional<qint16> value = drill::recordValue(label->text());
        if (!value)
            setCaption(label, plainForm(0));
        return value.value_or(0);
    };
    intHSRight = read(lblHSRight[0]);
    intHSWrong = read(lblHSWrong[0]);
    intHSPercent = read(lblHSPercent[0]);
    intHSTotal = read(lblHSTotal[0]);
    intLastRight = read(lblHSRight[1]);
    intLastWrong = read(lblHSWrong[1]);
    intLastPercent = read(lblHSPercent[1]);
    intLastTotal = read(lblHSTotal[1]);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        // A test still running is abandoned without a score.
        tmrTimedTest->stop();
        // Told to end (by a signal, say) before a name was given, there is
        // nothing to save: the start ends as if no name had been typed.
        if (m_recordsLoaded)
            SaveRegistry();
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
}

void frmMain::mnuExitClick()
{
    close();
}

void frmMain::mnuHelpContentsClick()
{
    dlgCommon->setHelpFile(QString::fromLatin1(platform::helpFileName));
    dlgCommon->setHelpCommand(platform::HelpFinder);
    dlgCommon->showHelp();
}

void frmMain::mnuHelpAboutClick()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    m_about = new frmAbout(*this, nullptr);
    m_about->show();
}

// ---------------------------------------------------------------------------
// Problems

void frmMain::ShowProblem()
{
    if (blnTryAgain) {
        takeNextReviewProblem();
    } else if (blnRandomNumbers) {
        m_services.random.reseedFromClock();
        intMult1 = drill::factorFromDraw(m_services.random.draw(), blnRemoveOnes);
        m_services.random.reseedFromClock();
        intMult2 = drill::factorFromDraw(m_services.random.draw(), blnRemoveOnes);
    } else {
        if (intNextMult == 13)
            intNextMult = 2;
        intMult2 = intNextMult;
        intNextMult += 1;
    }
    intAnswer = qint16(intMult1 * intMult2);
    lblQuestion->setText(drill::questionText(intMult1, intMult2));
}

void frmMain::Clear()
{
    intRight = 0;
    intWrong = 0;
    intPercent = 0;
    intNextMult = 2;
    setCaption(lblRight, QStringLiteral("0"));
    setCaption(lblWrong, QStringLiteral("0"));
    setCaption(lblPercent, QStringLiteral("0"));
    setCaption(lblTotal, QStringLiteral("0"));
}

// ---------------------------------------------------------------------------
// Answers

void frmMain::cmdEnterClick()
{
    if (txtAnswer->text().isEmpty()) {
        txtAnswer->setText(QStringLiteral("0"));
        m_services.messages.show(this, putANumberIn);
        // The timed test may have ended while the box was open; its score
        // is taken, and this answer comes too late to count. Or the program
        // was told to end, and has saved.
        if (!cmdEnter->isEnabled() || m_unloaded)
            return;
    }

    const std::optional<double> answer = platform::readNumber(txtAnswer->text());
    if (!answer) {
        // Not a number: nothing is counted and the problem stays, so the
        // player can put it right.
        m_services.messages.show(this, putANumberIn);
        txtAnswer->setFocus();
        txtAnswer->selectAll();
        return;
    }

    // The counts are 16-bit: once right and wrong add up to the largest
    // count, answers are still judged but no longer counted.
    const bool countsFull = int(intRight) + int(intWrong) >= countLimit;
    if (*answer != double(intAnswer)) {
        if (!countsFull)
            intWrong += 1;
        setCaption(lblWrong, signedForm(intWrong));
        if (blnWhoops)
            m_services.messages.show(this, drill::correctionText(intMult1, intMult2, intAnswer),
                                     whoopsCaption);
        appendMissedProblem();
    } else {
        if (!countsFull)
            intRight += 1;
        setCaption(lblRight, plainForm(intRight));
    }
    setCaption(lblTotal, plainForm(intRight + intWrong));
    setCaption(lblPercent, plainForm(drill::percentRight(intRight, intWrong)));
    ShowProblem();
    txtAnswer->clear();
    txtAnswer->setFocus();
}

// ---------------------------------------------------------------------------
// Review list

void frmMain::emptyReviewList()
{
    mnuTry->setChecked(false);
    mnuTry->setEnabled(false);
    blnTryAgain = false;
    intReviewCount = 0;
    intReviewNext = 0;
    intReview1 = QVector<qint16>(2, 0);
    intReview2 = QVector<qint16>(2, 0);
}

void frmMain::appendMissedProblem()
{
    mnuTry->setEnabled(true);
    // A full list takes no more problems; the answer still counts as wrong.
    if (mnuTry->isChecked() || intReviewCount >= reviewCapacity)
        return;
    intReview1[intReviewCount] = intMult1;
    intReview2[intReviewCount] = intMult2;
    intReview2.resize(intReview2.size() + 1);
    intReview1.resize(intReview1.size() + 1);
    intReviewCount += 1;
}

void frmMain::takeNextReviewProblem()
{
    if (intReviewNext == intReviewCount)
        intReviewNext = 0;
    intMult1 = intReview1[intReviewNext];
    intMult2 = intReview2[intReviewNext];
    intReviewNext += 1;
}

void frmMain::mnuTryClick()
{
    if (mnuTry->isChecked()) {
        mnuTry->setChecked(false);
        blnTryAgain = false;
    } else {
        mnuTry->setChecked(true);
        blnTryAgain = true;
    }
    Clear();
    ShowProblem();
}

void frmMain::mnuClearReviewClick()
{
    emptyReviewList();
    Clear();
    ShowProblem();
}

// ---------------------------------------------------------------------------
// Timed test and score records

void frmMain::cmdTimedClick()
{
    intSeconds = secondsPerTest;
    cmdTimed->setEnabled(false);
    tmrTimedTest->start();
    Clear();
    blnWhoops = false;
    blnRandomNumbers = true;
    ShowProblem();
    // A test started after an earlier one ended locked (possible when Reset
    // came during that test) unlocks answering, so it can be taken at all.
    cmdEnter->setEnabled(true);
    txtAnswer->setEnabled(true);
    txtAnswer->setFocus();
}

void frmMain::tmrTimedTestTimer()
{
    setWindowTitle(plainForm(intSeconds));
    intSeconds -= 1;
    if (blnDing)
        m_services.sound.beep();
    if (intSeconds != 0)
        return;
    cmdEnter->setEnabled(false);
    tmrTimedTest->stop();
    setWindowTitle(strName);
    txtAnswer->setEnabled(false);
    Score();
}

void frmMain::Score()
{
    intPercent = drill::percentRight(intRight, intWrong);

    if (intRight >= intHSRight && intPercent >= 90) {
        intHSRight = intRight;
        setCaption(lblHSRight[0], plainForm(intRight));
        intHSWrong = intWrong;
        setCaption(lblHSWrong[0], plainForm(intWrong));
        intHSPercent = intPercent;
        setCaption(lblHSPercent[0], plainForm(intPercent));
        intHSTotal = qint16(intHSWrong + intHSRight);
        setCaption(lblHSTotal[0], plainForm(intHSTotal));
        setCaption(lblHSDate[0], platform::recordDateText(m_services.dates.today()));
    }

    intLastRight = intRight;
    setCaption(lblHSRight[1], plainForm(intRight));
    intLastWrong = intWrong;
    setCaption(lblHSWrong[1], plainForm(intWrong));
    intLastPercent = intPercent;
    setCaption(lblHSPercent[1], plainForm(intPercent));
    intLastTotal = qint16(intRight + intWrong);
    setCaption(lblHSTotal[1], plainForm(intLastTotal));
    setCaption(lblHSDate[1], platform::recordDateText(m_services.dates.today()));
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
    cmdEnter->setToolTip(on ? tipEnter : QString());
    cmdTimed->setToolTip(on ? tipTimed : QString());
    fraScores[0]->setToolTip(on ? tipHighFrame : QString());
    fraScores[1]->setToolTip(on ? tipLastFrame : QString());
}

void frmMain::SetOptions()
{
    blnDing = strDinger == optionOn;
    mnuDing->setChecked(blnDing);

    mnuShowTips->setChecked(strHints == optionOn);
    setTips(strHints == optionOn);

    blnRemoveOnes = strOnes == optionOn;
    mnuRemoveOnes->setChecked(blnRemoveOnes);
}

void frmMain::mnuDingClick()
{
    // The ding of a running test stays as it was when the test started.
    if (tmrTimedTest->isActive())
        return;
    const bool on = !mnuDing->isChecked();
    mnuDing->setChecked(on);
    blnDing = on;
    strDinger = on ? optionOn : optionOff;
}

void frmMain::mnuShowTipsClick()
{
    const bool on = !mnuShowTips->isChecked();
    mnuShowTips->setChecked(on);
    setTips(on);
    strHints = on ? optionOn : optionOff;
}

void frmMain::mnuRemoveOnesClick()
{
    const bool on = !mnuRemoveOnes->isChecked();
    mnuRemoveOnes->setChecked(on);
    blnRemoveOnes = on;
    strOnes = on ? optionOn : optionOff;
    Clear();
    ShowProblem();
}

void frmMain::mnuResetClick()
{
    cmdEnter->setEnabled(true);
    cmdTimed->setEnabled(true);
    txtAnswer->setEnabled(true);
    txtAnswer->clear();
    txtAnswer->setFocus();
    blnWhoops = true;
    Clear();
    ShowProblem();
}

void frmMain::mnuPickTablesClick()
{
    if (!m_tables)
        m_tables = new frmTables(*this, this);
    // OK hides the dialog and keeps its choice; the close button destroys
    // it, so the next opening starts afresh.
    if (m_tables->exec() != QDialog::Accepted)
        delete m_tables;
    intNextMult = 2;
    ShowProblem();
}

// ---------------------------------------------------------------------------
// Player store

void frmMain::GetRegistry()
{
    const store::SettingsStore settings;
    const QString records = store::recordsSection(strName);
    const QString options = store::optionsSection(strName);

    setCaption(lblHSRight[0], settings.getSetting(records, store::HSRight));
    setCaption(lblHSWrong[0], settings.getSetting(records, store::HSWrong));
    setCaption(lblHSPercent[0], settings.getSetting(records, store::HSPercent));
    setCaption(lblHSTotal[0], settings.getSetting(records, store::HSTotal));
    setCaption(lblHSDate[0], settings.getSetting(records, store::HSDate));
    setCaption(lblHSRight[1], settings.getSetting(records, store::Right));
    setCaption(lblHSWrong[1], settings.getSetting(records, store::Wrong));
    setCaption(lblHSPercent[1], settings.getSetting(records, store::Percent));
    setCaption(lblHSTotal[1], settings.getSetting(records, store::Total));
    setCaption(lblHSDate[1], settings.getSetting(records, store::Date));

    strDinger = settings.getSetting(options, store::Dinger);
    strHints = settings.getSetting(options, store::Hints);
    strOnes = settings.getSetting(options, store::Ones);
    strShowAbout = settings.getSetting(options, store::About);
}

void frmMain::SaveRegistry()
{
    store::SettingsStore settings;
    const QString records = store::recordsSection(strName);
    const QString options = store::optionsSection(strName);

    settings.saveSetting(records, store::HSRight, plainForm(intHSRight));
    settings.saveSetting(records, store::HSWrong, plainForm(intHSWrong));
    settings.saveSetting(records, store::HSPercent, plainForm(intHSPercent));
    settings.saveSetting(records, store::HSTotal, plainForm(intHSTotal));
    settings.saveSetting(records, store::HSDate, lblHSDate[0]->text());
    settings.saveSetting(records, store::Right, plainForm(intLastRight));
    settings.saveSetting(records, store::Wrong, plainForm(intLastWrong));
    settings.saveSetting(records, store::Percent, plainForm(intLastPercent));
    settings.saveSetting(records, store::Total, plainForm(intLastTotal));
    settings.saveSetting(records, store::Date, lblHSDate[1]->text());

    settings.saveSetting(options, store::Dinger, strDinger);
    settings.saveSetting(options, store::Hints, strHints);
    settings.saveSetting(options, store::Ones, strOnes);
    settings.saveSetting(options, store::About, strShowAbout);

    if (!settings.commit()) {
        const QString failure = QStringLiteral("Your scores and options could not be saved.\n"
                                               "Kelvaro could not write to %1.")
                                    .arg(settings.location());
        // Asking may run an event loop, in which the question can change.
        const std::function<bool()> mayShow = m_mayShowSaveFailure;
        if (!mayShow || mayShow())
            m_services.messages.show(this, failure);
        else
            qWarning().noquote() << failure;
    }
}
