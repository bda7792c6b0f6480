// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound.h"

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace platform {

class TickPlayer;

// The tick of a timed test. The X bell that QApplication::beep() rings is
// silent on most desktops, so the tick is a short sound file of its own,
// played through the desktop's sound server by a plugin loaded at the first
// tick. The bell serves at every tick that cannot be played that way: no
// plugin, no sound file, no sound server.
class TickSound final : public Sound
{
public:
    // Looks for the plugin in pluginFolders and for tick.wav in
    // soundFolders, by default beside the program and where each is
    // installed; `bell` rings instead of the tick, by default
    // QApplication::beep().
    explicit TickSound(QStringList pluginFolders = {}, QStringList soundFolders = {},
                       std::function<void()> bell = {});
    ~TickSound() override;
    TickSound(const TickSound &) = delete;
    TickSound &operator=(const TickSound &) = delete;

    void beep() override;

    // Whether the last tick went through the sound server.
    bool playsThroughAudio() const { return m_lastPlayed; }

private:
    void loadPlayer();

    QStringList m_pluginFolders;
    QStringList m_soundFolders;
    std::function<void()> m_bell;
    bool m_loadTried = false;
    bool m_lastPlayed = false;
    QString m_soundFile;
    TickPlayer *m_player = nullptr;
    QObject *m_playerObject = nullptr;
};

} // namespace platform
