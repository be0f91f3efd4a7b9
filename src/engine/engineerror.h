#pragma once

#include <stdexcept>
#include <string>

namespace kdo {

// The one error type the engine, the file server and the skin raise: the text says what failed in
// words (for libav failures, the operation and the av_err2str text).
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a job whose span holds nothing (its begin at or after the source's end) is refused, on every road.
inline constexpr char kNothingToConvert[] = "the sources gave nothing to convert";

} // namespace kdo
