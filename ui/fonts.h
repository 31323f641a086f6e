#pragma once

class QFont;

namespace varnel {

/// The windows are laid out for Tahoma's metrics. Where the system has no Tahoma, registers the
/// metric-compatible one that Wine ships; without it the default sans-serif font stands in quietly.
void RegisterTahomaIfMissing();

/// The font as asked for, unless it is bold and its family has no bold face: Wine's Tahoma has none that
/// looks bold, so bold text then takes the default sans-serif family, which has one.
QFont WithRealBoldFace(QFont font);

} // namespace varnel
