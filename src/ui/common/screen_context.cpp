/*
 * Forwards a screen's questions to the shared parts its context points to. Nothing is cached here,
 * so colorScheme and look follow the settings as they stand at each call, and a context made
 * before a settings change stays usable.
 */
#include "ui/common/screen_context.h"

#include "ui/common/shared_screen_parts.h"

namespace plexar {

PinnedWindows& ScreenContext::pinnedWindows() const
{
    return _parts->pinnedWindows();
}

ScreenSettings& ScreenContext::settings() const
{
    return _parts->settings();
}

const TextStyles& ScreenContext::textStyles() const
{
    return _parts->textStyles();
}

const FrameSourceFactory& ScreenContext::frameSources() const
{
    return _parts->frameSources();
}

bool ScreenContext::chartAnimations() const
{
    return _parts->chartAnimations();
}

const ColorScheme& ScreenContext::colorScheme() const
{
    return _parts->settings().colorScheme();
}

ScreenLook ScreenContext::look() const
{
    return _parts->look();
}

}  // namespace plexar
