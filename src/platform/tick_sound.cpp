#include "tick_sound.h"

#include "tick_player.h"

#include <QApplication>
#include <QDir>
#include <QPluginLoader>

namespace platform {

TickSound::TickSound(QStringList pluginFolders)
    : m_pluginFolders(std::move(pluginFolders))
{
}

TickSound::~TickSound()
{
    // The plugin stays loaded; its player goes, and the audio with it.
    delete m_playerObject;
}

void TickSound::loadPlayer()
{
    m_loadTried = true;
    QStringList folders = m_pluginFolders;
    if (folders.isEmpty()) {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        folders = {programFolder.path(), programFolder.filePath(QStringLiteral(KELVARO_PLUGIN_FOLDER))};
    }
    for (const QString &folder : std::as_const(folders)) {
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
    if (!m_player || !m_player->play())
        QApplication::beep();
}

} // namespace platform
