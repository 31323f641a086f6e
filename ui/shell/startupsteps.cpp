/*
 * Passes each finished step's name to one process-wide listener; while that is null, as initially,
 * names are dropped.
 */
#include "ui/shell/startupsteps.h"

namespace varnel {
namespace {

StartupStepListener listener = nullptr;

} // namespace

void ListenToStartupSteps(StartupStepListener newListener)
{
    listener = newListener;
}

void StartupStepDone(const char* step)
{
    if (listener)
        listener(step);
}

} // namespace varnel
