// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// One short sound at each call.
class Sound
{
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

} // namespace platform
