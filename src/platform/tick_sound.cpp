#include "tick_sound.h"

#include <QApplication>

namespace platform {

void TickSound::beep()
{
    QApplication::beep();
}

} // namespace platform
