// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include "date_source.h"
#include "help_viewer.h"
#include "message_box.h"
#include "random_source.h"
#include "tick_sound.h"

namespace platform {

// `help` must not be null, because services() dereferences it unchecked.
StandardServices::StandardServices(std::unique_ptr<HelpViewer> help)
    : m_random(std::make_unique<ClockMixedRandom>())
    , m_dates(std::make_unique<SystemDate>())
    , m_messages(std::make_unique<StandardMessageBoxes>())
    , m_sound(std::make_unique<TickSound>())
    , m_help(std::move(help))
{
}

StandardServices::~StandardServices() = default;

Services StandardServices::services()
{
    // The result holds references, not ownership: it must not be used after this object is
    // destroyed.
    return {*m_random, *m_dates, *m_messages, *m_sound, *m_help};
}

} // namespace platform
