#pragma once

#include <QtPlugin>

namespace platform {

// Plays the tick of a timed test through the audio system. It lives in a
// plugin of its own so that the audio libraries are loaded only when the
// first tick sounds, not at every start of the program.
class TickPlayer
{
public:
    virtual ~TickPlayer() = default;
    // Starts the tick; false when there is no way to play it.
    virtual bool play() = 0;
};

} // namespace platform

#define KelvaroTickPlayer_iid "org.kelvaro.TickPlayer/1.0"
Q_DECLARE_INTERFACE(platform::TickPlayer, KelvaroTickPlayer_iid)
