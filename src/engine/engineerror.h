#pragma once

#include <stdexcept>
#include <string>

namespace kdo {

// Why a job failed, as the program tells the user; the engine's own text rides along for the log.
// Carried by EngineError and by every job outcome. Any thread.
enum class FailureKind {
    None,              // the job made its file
    Unknown,           // nothing more is known than the engine's text
    SourceUnreadable,  // the source cannot be opened or holds no readable streams
    SourceDamaged,     // the source's data cannot be decoded or breaks off
    SourceTruncated,   // the source's data ends before the length it claims, or it shrank
    UnsupportedCodec,  // no decoder for the source's codec
    UnsupportedStream, // the source holds nothing the output format can take
    OutputNotWritable, // the output folder or file refuses writing
    DiskFull,          // no space or quota left on the output disk
    FileTooLarge,      // the output outgrew what the file system allows
    NameTooLong,       // the output name is too long for the file system
    NameTaken,         // a file of the output's name already exists
    DiskError,         // the disk reported an input/output error
    Stopped,           // the user stopped the job before it made a file
    Stalled,           // the engine made no progress and the job was given up
    EmptySpan,         // the marks hold nothing to convert
    NoFreeName,        // every numbered output name is taken
    SettingsError,     // the stored settings name something the engine does not have
    ProfileMissing,    // no Windows Media audio profile matches the chosen WMA entry
    OutputMissing,     // the engine reported a file that is not under its name in the output folder
};

// What the library or the system answered, as numbers: a caller tells failures apart by these,
// never by the text, which the C library words in the user's language. Plain data.
struct ErrorCodes {
    int libav = 0;  // the failed libav call's result (an AVERROR value); 0 when no libav call failed
    int system = 0; // the errno behind the failure; 0 when there is none
};

// The one error type the engine, the file server and the skin raise: the kind says why, the text
// says what failed in words (for libav failures, the operation and the av_err2str text), the codes
// what the library or the system answered. Any thread.
class EngineError : public std::runtime_error {
public:
    explicit EngineError(const std::string& text, FailureKind kind = FailureKind::Unknown, ErrorCodes codes = {})
        : std::runtime_error(text)
        , m_kind(kind)
        , m_codes(codes)
    {
    }

    FailureKind kind() const { return m_kind; }
    const ErrorCodes& codes() const { return m_codes; }

private:
    FailureKind m_kind;
    ErrorCodes m_codes;
};

// Why a job whose span holds nothing (its begin at or after the source's end) is refused, on every road.
inline constexpr char kNothingToConvert[] = "the sources gave nothing to convert";

} // namespace kdo
