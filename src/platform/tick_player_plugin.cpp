// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_player.h"

#include <QFile>
#include <QGuiApplication>
#include <QObject>

#include <canberra.h>

namespace platform {

// Plays the tick as the desktop's event sounds are played, with
// libcanberra: the sound server keeps the sample after the first tick and
// plays it by name from then on. Event sounds follow the desktop's volume
// of system sounds.
class CanberraTickPlayer final : public QObject, public TickPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KelvaroTickPlayer_iid)
    Q_INTERFACES(platform::TickPlayer)

public:
    ~CanberraTickPlayer() override { closeContext(); }

    bool play(const QString &soundFile) override
    {
        if (soundFile != m_soundFile) {
            m_soundFile = soundFile;
            m_encodedFile = QFile::encodeName(soundFile);
        }
        if (!m_context && !openContext())
            return false;
        const int result = ca_context_play(m_context, 0, CA_PROP_MEDIA_FILENAME, m_encodedFile.constData(),
                                           CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", CA_PROP_EVENT_ID,
                                           "kelvaro-tick", nullptr);
        if (result == CA_SUCCESS)
            return true;
        // A context that lost its sound server stays without one; the next
        // tick tries afresh, so the ticks come back with the server.
        closeContext();
        return false;
    }

private:
    bool openContext()
    {
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        // Names the program in the desktop's sound settings.
        const QByteArray name = QCoreApplication::applicationName().toUtf8();
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr);
        const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
        if (!id.isEmpty()) {
            ca_context_change_props(m_context, CA_PROP_APPLICATION_ID, id.constData(),
                                    CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr);
        }
        return true;
    }

    void closeContext()
    {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
    }

    ca_context *m_context = nullptr;
    QString m_soundFile;
    QByteArray m_encodedFile;
};

} // namespace platform

#include "tick_player_plugin.moc"
