#pragma once

#include "batch/batchoptions.h"

#include <QStringList>

#include <cstdio>
#include <optional>

namespace kdo {

// The exit status of a command line that cannot be carried out as given.
constexpr int kUsageError = 2;

// The arguments as the system gave them: a name that is not valid UTF-8 keeps its bytes. Any
// thread.
QStringList argumentList(int argc, char** argv);

// Carries out what a command line that converts nothing asks: the help, the version or the
// refusal of a wrong command line, --list-extensions, and the summary of result files
// (--summarize, --pending). Its exit status then; nullopt when there is a batch to run. Main
// thread.
std::optional<int> runWithoutBatch(const BatchOptions& options, std::FILE* errors);

// The paths of the --files-from list, none without one; nullopt, said on `errors`, when the list
// cannot be read. Main thread.
std::optional<QStringList> listedPaths(const BatchOptions& options, std::FILE* errors);

} // namespace kdo
