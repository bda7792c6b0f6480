#pragma once

#include "sound.h"

#include <QStringList>

class QObject;

namespace platform {

class TickPlayer;

// The tick of a timed test. The X bell that QApplication::beep() rings is
// silent on most desktops, so the tick is a short sound of its own, played
// through the audio system by a plugin loaded at the first tick; the bell
// serves where the plugin or the audio system is missing.
class TickSound final : public Sound
{
public:
    // Looks for the plugin in these folders; by default beside the program
    // and in the library folder it is installed with.
    explicit TickSound(QStringList pluginFolders = {});
    ~TickSound() override;
    TickSound(const TickSound &) = delete;
    TickSound &operator=(const TickSound &) = delete;

    void beep() override;

    // Whether the ticks go through the audio system (known after the first).
    bool playsThroughAudio() const { return m_player != nullptr; }

private:
    void loadPlayer();

    QStringList m_pluginFolders;
    bool m_loadTried = false;
    TickPlayer *m_player = nullptr;
    QObject *m_playerObject = nullptr;
};

} // namespace platform
