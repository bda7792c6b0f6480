// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_sound.h"

#include "tick_player.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

TickSound::TickSound(QStringList pluginFolders, QStringList soundFolders, std::function<void()> bell)
    : m_pluginFolders(std::move(pluginFolders))
    , m_soundFolders(std::move(soundFolders))
    , m_bell(std::move(bell))
{
    if (!m_bell)
        m_bell = [] { QApplication::beep(); };
}

TickSound::~TickSound()
{
    // The plugin stays loaded; its player goes, and the audio with it.
    delete m_playerObject;
}

void TickSound::loadPlayer()
{
    m_loadTried = true;
    // In the build tree the plugin and sounds/tick.wav are beside the
    // program; installed, they are in the library and the data folders.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList soundFolders = m_soundFolders;
    if (soundFolders.isEmpty()) {
        soundFolders = {programFolder.filePath(QStringLiteral("sounds")),
                        programFolder.filePath(QStringLiteral(KELVARO_SOUND_FOLDER))};
    }
    for (const QString &folder : std::as_const(soundFolders)) {
        const QFileInfo file(QDir(folder), QStringLiteral("tick.wav"));
        if (file.isFile()) {
            m_soundFile = file.absoluteFilePath();
            break;
        }
    }
    // Without the sound there is nothing for the audio libraries to play.
    if (m_soundFile.isEmpty())
        return;

    QStringList pluginFolders = m_pluginFolders;
    if (pluginFolders.isEmpty())
        pluginFolders = {programFolder.path(), programFolder.filePath(QStringLiteral(KELVARO_PLUGIN_FOLDER))};
    for (const QString &folder : std::as_const(pluginFolders)) {
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral("kelvaro_tick_player")));
        QObject *instance = loader.instance();
        if ((m_player = qobject_cast<TickPlayer *>(instance))) {
            m_playerObject = instance;
            return;
        }
    }
}

void TickSound::beep()
{
    if (!m_loadTried)
        loadPlayer();
    m_lastPlayed = m_player && m_player->play(m_soundFile);
    if (!m_lastPlayed)
        m_bell();
}

} // namespace platform
