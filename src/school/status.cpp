// SPDX-License-Identifier: GPL-3.0-or-later
#include "status.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace school {

namespace {

struct Phrase
{
    const char *text;
    Status status;
};

// libpq's and the server's own words (PostgreSQL 15, in English). The
// first phrase found decides; the server's refusals come before the
// network's troubles, as a refused connection also ends the connection.
// libpq translates its messages where its catalogue for the desktop's
// language is installed; those fall through to the last rule.
constexpr std::array phrases {
    Phrase {"definition of service", Status::NoService},
    Phrase {"service file", Status::NoService},
    Phrase {"password authentication failed", Status::Refused},
    Phrase {"peer authentication failed", Status::Refused},
    Phrase {"gssapi authentication failed", Status::Refused},
    Phrase {"authentication failed", Status::Refused},
    Phrase {"no password supplied", Status::Refused},
    Phrase {"no pg_hba.conf entry", Status::Refused},
    Phrase {"pg_hba.conf rejects", Status::Refused},
    Phrase {"does not exist", Status::Refused}, // the role or the database
    Phrase {"permission denied", Status::Refused},
    Phrase {"row-level security", Status::Refused},
    Phrase {"certificate", Status::Refused}, // verify failed, or not for this host name
    Phrase {"ssl error", Status::Refused},
    Phrase {"server does not support ssl", Status::Refused},
    Phrase {"too many connections", Status::Unreachable},
    Phrase {"the database system is", Status::Unreachable}, // starting up, shutting down
    Phrase {"connection refused", Status::Unreachable},
    Phrase {"could not connect", Status::Unreachable},
    Phrase {"could not translate host name", Status::Unreachable},
    Phrase {"timeout expired", Status::Unreachable},
    Phrase {"server closed the connection", Status::Unreachable},
    Phrase {"terminating connection", Status::Unreachable},
    Phrase {"no connection to the server", Status::Unreachable},
    Phrase {"connection to server", Status::Unreachable},
    // A lock held at the server, a statement that ran too long, or the
    // program's end: nothing of the batch was kept, and it goes again.
    Phrase {"canceling statement due to", Status::Unreachable},
};

} // namespace

Status statusFromMessage(const QString &message)
{
    const QString lower = message.toLower();
    for (const Phrase &phrase : phrases) {
        if (lower.contains(QLatin1String(phrase.text)))
            return phrase.status;
    }
    // A message in no known words: whatever it is, the server is not taking
    // the answers now, and trying again later is all Kelvaro can do.
    return Status::Unreachable;
}

QString statusName(Status status)
{
    switch (status) {
    case Status::NotTried:
        return QStringLiteral("not tried yet");
    case Status::Connected:
        return QStringLiteral("connected");
    case Status::NoService:
        return QStringLiteral("no such service");
    case Status::Refused:
        return QStringLiteral("refused");
    case Status::Unreachable:
        return QStringLiteral("unreachable");
    case Status::NoDriver:
        return QStringLiteral("no driver");
    }
    return {};
}

bool userServiceFile()
{
    return qEnvironmentVariableIsSet("PGSERVICEFILE")
        || QFileInfo::exists(QDir::homePath() + QStringLiteral("/.pg_service.conf"));
}

QString statusLine(Status status)
{
    switch (status) {
    case Status::NotTried:
        return {};
    case Status::Connected:
        return QCoreApplication::translate("school", "Your answers reach the school's server.");
    case Status::NoService:
        if (!userServiceFile())
            return {};
        return QCoreApplication::translate("school",
                                           "Your answers do not reach the school's server: this computer "
                                           "knows no school's server by the name kelvaro.");
    case Status::Refused:
        return QCoreApplication::translate("school",
                                           "Your answers do not reach the school's server: it does not "
                                           "accept them from this computer. Ask your teacher.");
    case Status::Unreachable:
        return QCoreApplication::translate("school",
                                           "Your answers do not reach the school's server now: it cannot be "
                                           "reached. Kelvaro keeps them and sends them later.");
    case Status::NoDriver:
        return QCoreApplication::translate("school",
                                           "Your answers cannot reach a school's server: Kelvaro needs the "
                                           "package libqt6sql6-psql for it.");
    }
    return {};
}

QString sourceName(Source source)
{
    switch (source) {
    case Source::Practice:
        return QStringLiteral("practice");
    case Source::Timed:
        return QStringLiteral("timed");
    case Source::Review:
        return QStringLiteral("review");
    }
    return {};
}

} // namespace school
