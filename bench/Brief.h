#pragma once
// The brief run the test suite makes of every benchmark program (DW_BENCH_BRIEF
// set): each benchmark once, on its smallest case, so that the program's own
// checks run in seconds under the sanitizers. Its figures mean nothing; a
// measuring run leaves the variable unset and gets the counts asked for.
#include <cstdlib>

namespace dwbench {

inline bool Brief() {
    static const bool brief = std::getenv("DW_BENCH_BRIEF") != nullptr;
    return brief;
}

// `count` repetitions or iterations in a measuring run, one in a brief run.
inline int Times(int count) { return Brief() ? 1 : count; }

// `full` in a measuring run, `brief` in a brief run.
template <class T>
T BriefOr(T brief, T full) {
    return Brief() ? brief : full;
}

} // namespace dwbench
