// Arbitrary bytes as the Tahoma face that start-up finds in the XDG data directories and rewrites (its line
// metrics, and the bold face's strokes) before registering it: the rewrite refuses the face or returns one of
// the size it promises; no crash, leak or hang.

#include "require.h"
#include "ui/platform/fonts/boldstrokes.h"
#include "ui/platform/fonts/linemetrics.h"

#include <cstdint>
#include <optional>

using namespace varnel::platform;
using varnel::testing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QByteArray face(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const std::optional<QByteArray> bold = WithBoldStrokes(face);
    // The rebuilt glyph tables are appended; nothing of the face is cut.
    require(!bold || bold->size() > face.size());
    for (const QByteArray& rewritten : {face, bold.value_or(face)}) {
        const std::optional<QByteArray> metrics = WithWindowsLineMetrics(rewritten);
        require(!metrics || metrics->size() == rewritten.size());
    }
    return 0;
}
