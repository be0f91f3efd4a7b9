#pragma once

// One clip of a source file: the part of it between two times.

#include <QString>

namespace kdo {

struct ClipSpan {
    QString file;
    double begin = 0; // seconds
    double end = 0;   // seconds; the clip stops earlier when the source does
};

} // namespace kdo
