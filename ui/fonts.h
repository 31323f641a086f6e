#pragma once

namespace varnel {

/// The windows are laid out for Tahoma's metrics. Where the system has no Tahoma, registers the
/// metric-compatible one that Wine ships; without it the default sans-serif font stands in quietly.
void RegisterTahomaIfMissing();

} // namespace varnel
