// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

#include <memory>

namespace platform {

// Plays the tick of a timed test through the desktop's sound server. It
// lives in a plugin of its own so that the audio libraries are loaded only
// when the first tick sounds, not at every start of the program.
//
// Both calls may wait as long as the sound server does (a stopped server
// holds them for half a minute or more), so TickSound makes them only on a
// thread of its own, never on the thread that runs the windows. The player
// is created on the program's main thread and used, then destroyed, on that
// other thread; or never destroyed, when that thread still waits for the
// server as the program ends.
class TickPlayer
{
public:
    virtual ~TickPlayer() = default;
    // Connects to the sound server, unless connected already; false when it
    // cannot.
    virtual bool open() = 0;
    // Starts the sound in this file and returns without waiting for its
    // end; false when it cannot be played (the server went away, an
    // unreadable file), so that the caller can ring the bell instead. The
    // connection is closed then, and the next open() connects afresh.
    virtual bool play(const QString &soundFile) = 0;
};

// What the plugin gives: the players. Qt deletes the plugin's object as the
// program ends, so the player is an object of its own, which its thread
// owns.
class TickPlayerPlugin
{
public:
    virtual ~TickPlayerPlugin() = default;
    // Made on the program's main thread, which owns the application's names.
    virtual std::unique_ptr<TickPlayer> createPlayer() const = 0;
};

} // namespace platform

#define KelvaroTickPlayerPlugin_iid "org.kelvaro.TickPlayerPlugin/1.0"
Q_DECLARE_INTERFACE(platform::TickPlayerPlugin, KelvaroTickPlayerPlugin_iid)
