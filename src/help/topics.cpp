// SPDX-License-Identifier: GPL-3.0-or-later
#include "topics.h"

#include <QObject>
#include <QVariant>

namespace help {

// Stores a topic number on an object as a dynamic property, reads it back as a plain int and maps
// it to a page's file name.
void setTopic(QObject *object, Topic topic)
{
    object->setProperty(topicProperty, int(topic));
}

int topicOf(const QObject *object)
{
    // An unset property yields an invalid QVariant, whose toInt() is 0, a value no Topic has.
    return object ? object->property(topicProperty).toInt() : 0;
}

QString pageForTopic(int topic)
{
    // No default: a topic added without a page does not compile (-Wswitch).
    switch (Topic(topic)) {
    case Topic::MainWindow:
    case Topic::Commands:
        return QStringLiteral("main-window.html");
    case Topic::Login:
        return QStringLiteral("login.html");
    case Topic::TimedTest:
        return QStringLiteral("timed-test.html");
    case Topic::FileMenu:
        return QStringLiteral("file-menu.html");
    case Topic::OptionsMenu:
        return QStringLiteral("options.html");
    case Topic::ReviewMenu:
        return QStringLiteral("review.html");
    case Topic::PickTable:
        return QStringLiteral("pick-table.html");
    case Topic::Progress:
        return QStringLiteral("progress.html");
    }
    // Numbers matching no enumerator, such as 0 or 4, end here; Topic's fixed int type keeps the
    // cast defined.
    return QStringLiteral("contents.html");
}

} // namespace help
