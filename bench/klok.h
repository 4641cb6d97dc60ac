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

// The processor time of a benchmark's measured stretches, so that its ratio to a floor leaves the paused
// set-up out: `ms()` is a stretch's mean.
struct Stopwatch {
    double totaal = 0, begin = 0;
    long n = 0;
    void start() { begin = ProcessorMs(); }
    void stop()
    {
        totaal += ProcessorMs() - begin;
        ++n;
    }
    double ms() const { return n ? totaal / double(n) : 0; }
};

} // namespace club::bench
