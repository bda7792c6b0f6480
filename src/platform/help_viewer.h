// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Receives requests for the program's help. It runs beside the program:
// the caller neither waits for it nor learns whether it succeeded.
class HelpViewer
{
public:
    virtual ~HelpViewer() = default;
    // The page of a help topic number; the contents for a number that has
    // no page of its own.
    virtual void showTopic(int topic) = 0;
    // The contents, with the index one click away.
    virtual void showContents() = 0;
};

} // namespace platform
