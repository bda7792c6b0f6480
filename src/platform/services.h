// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "date_source.h"
#include "help_viewer.h"
#include "message_box.h"
#include "random_source.h"
#include "sound.h"

#include <memory>

namespace platform {

// The outside services the windows use. The program passes the standard
// ones; tests pass their own.
struct Services
{
    RandomSource &random;
    DateSource &dates;
    MessageBoxes &messages;
    Sound &sound;
    HelpViewer &help;
};

// Owns the program's real services.
class StandardServices
{
public:
    // The help viewer is the program's help window, which is not a
    // service from outside: the program passes it in.
    explicit StandardServices(std::unique_ptr<HelpViewer> help);
    ~StandardServices();
    StandardServices(const StandardServices &) = delete;
    StandardServices &operator=(const StandardServices &) = delete;

    Services services();

private:
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<DateSource> m_dates;
    std::unique_ptr<MessageBoxes> m_messages;
    std::unique_ptr<Sound> m_sound;
    std::unique_ptr<HelpViewer> m_help;
};

} // namespace platform
