#pragma once

namespace varnel {

/// Told the name of each start-up step as it ends.
using StartupStepListener = void (*)(const char* step);

/// Who is told of the start-up steps: the start-up benchmark's timer; in the program nobody, and a step costs a
/// test.
void ListenToStartupSteps(StartupStepListener listener);

/// Marks the end of a start-up step.
void StartupStepDone(const char* step);

} // namespace varnel
