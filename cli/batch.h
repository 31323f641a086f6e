#pragma once

// The batch mode: lines "GUY<TAB>LADY" in, one answer line out for each, in constant memory.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace varnel::cli {

/// The longest line a batch takes, in bytes without its line end (LF or CR LF); two names of 199 characters fit with
/// room to spare for decomposed accents and blanks around them. Longer lines are answered, never held.
inline constexpr std::size_t BatchMaxLineBytes = 8192;

/// Splits bytes that arrive in chunks of any size into lines ended by LF or CRLF (the last line may lack
/// its end). A line that spans chunks is held up to a cap; a longer one is skipped to its end and reported.
class LineSplitter
{
public:
    struct Line
    {
        std::string_view text; ///< without LF or CR; empty when tooLong
        bool tooLong = false;
    };

    explicit LineSplitter(std::size_t maxLineBytes = BatchMaxLineBytes) : maxLineBytes_(maxLineBytes)
    {
        pending_.reserve(maxLineBytes + 1);
    }

    /// Calls onLine(Line) for every line that the chunk completes, in order.
    template <typename OnLine> void feed(std::string_view chunk, OnLine&& onLine)
    {
        for (auto end = chunk.find('\n'); end != chunk.npos; end = chunk.find('\n')) {
            const std::string_view lineBytes = chunk.substr(0, end);
            chunk.remove_prefix(end + 1);
            if (pending_.empty() && !tooLong_) {
                onLine(lineOf(lineBytes));
            } else {
                keep(lineBytes);
                passPending(onLine);
            }
        }
        keep(chunk);
    }

    /// Calls onLine(Line) for a last line that has no line feed.
    template <typename OnLine> void finish(OnLine&& onLine)
    {
        if (!pending_.empty() || tooLong_)
            passPending(onLine);
    }

private:
    /// The line without the CR of a CRLF end, or tooLong when what is left exceeds the cap.
    Line lineOf(std::string_view lineBytes) const
    {
        const std::string_view text = lineBytes.ends_with('\r') ? lineBytes.substr(0, lineBytes.size() - 1) : lineBytes;
        return text.size() > maxLineBytes_ ? Line{{}, true} : Line{text, false};
    }

    void keep(std::string_view part);

    template <typename OnLine> void passPending(OnLine&& onLine)
    {
        onLine(tooLong_ ? Line{{}, true} : lineOf(pending_));
        pending_.clear();
        tooLong_ = false;
    }

    std::string pending_; // the start of a line that a later chunk ends, with room for the cap and a CR
    bool tooLong_ = false;
    std::size_t maxLineBytes_;
};

/// How a line of two names is answered. The quick way takes a line of ASCII, which is in NFC already and one
/// byte a character, as it stands, and leaves any line it cannot accept to the general way, so that a refusal
/// always has the general way's reason. The general way decodes the UTF-8 of each name, normalises it and
/// checks it in full. Both give the same answer to every line; tests compare them.
enum class BatchWay
{
    Quick,
    General
};

/// Appends the answer to one batch line and its line feed: "<verdict number><TAB><verdict text>", or
/// "0<TAB><reason>" when the line is not two accepted names separated by one tab.
void AppendBatchAnswer(LineSplitter::Line line, std::string& answers, BatchWay way = BatchWay::Quick);

/// Fills the buffer with the next bytes of input and returns how many; 0 at the end of input.
using ReadSome = std::function<std::size_t(std::span<char> buffer)>;
/// Writes all the bytes.
using WriteAll = std::function<void(std::string_view bytes)>;

/// Answers every line of the input. Answers are written before each read, so a line typed at a
/// terminal or sent through a pipe is answered before more input is awaited.
void RunBatch(const ReadSome& read, const WriteAll& write);

} // namespace varnel::cli
