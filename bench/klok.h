// The clock of the speed goals: the thread's processor time. The machines that run the benchmarks
// are shared, and a wall clock there counts the waits for a processor too; the ratios to the
// floors stay steady only on the time the work itself takes. A file on disk adds its flushes to
// the wall time of both the job and its floor.
#pragma once

#include <ctime>

namespace club::bench {

inline double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace club::bench
