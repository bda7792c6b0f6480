// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

namespace platform {

// Plays the tick of a timed test through the desktop's sound server. It
// lives in a plugin of its own so that the audio libraries are loaded only
// when the first tick sounds, not at every start of the program.
class TickPlayer
{
public:
    virtual ~TickPlayer() = default;
    // Starts the sound in this file and returns without waiting for its
    // end; false when it cannot be played (no sound server, an unreadable
    // file), so that the caller can ring the bell instead.
    virtual bool play(const QString &soundFile) = 0;
};

} // namespace platform

#define KelvaroTickPlayer_iid "org.kelvaro.TickPlayer/2.0"
Q_DECLARE_INTERFACE(platform::TickPlayer, KelvaroTickPlayer_iid)
