#pragma once

namespace varnel::platform {

/// The windows are laid out for Tahoma's metrics. Where the system has no Tahoma, registers the regular and
/// bold faces of the metric-compatible Tahoma that Wine ships (wine/fonts in the XDG data directories), with
/// the line metrics Windows takes from them, so that text sits in its labels where Windows puts it; without
/// it the default sans-serif font stands in quietly, and labels sized to their text follow it. The rewritten
/// faces are kept in the user's cache folder, made anew when Wine's faces or the program change.
void RegisterTahomaIfMissing();

} // namespace varnel::platform
