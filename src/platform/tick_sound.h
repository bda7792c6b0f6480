#pragma once

#include "sound.h"

namespace platform {

// The tick of a timed test. The X bell that QApplication::beep() rings is
// silent on most desktops, so the tick is a short sound of its own, played
// through the audio system; the bell serves where there is no way to play it.
class TickSound final : public Sound
{
public:
    void beep() override;
};

} // namespace platform
