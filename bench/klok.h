// The clock of the speed goals: the thread's processor time. The machines that run the benchmarks
// are shared, and a wall clock there counts the waits for a processor too; the ratios to the
// floors stay steady only on the time the work itself takes. A file on disk adds its flushes to
// the wall time of both the job and its floor.
//
// One measure on both sides of a ratio: the median of the runs, each run timed on its own. A mean
// takes in every slow moment of the host (a neighbour's burst, a cache flushed by another machine
// on the same processor) and one such moment moves it far; the median keeps to the work, and it is
// what a floor has always reported. Both sides drop their outliers alike: the median of each.
//
// And one stretch of time for both sides: a floor that can run again at any moment (it keeps its
// prepared statements and undoes its writes before a next run, outside the clock) is run in turn
// with its job, some runs before each iteration of the job (Vloerklok::beurt), so that a slow stretch of
// the host falls on the job and on its floor alike, where a floor measured once before the job's
// loop saw other minutes of the machine than the job did. Each side then finds the processor's caches
// (and, where the two share a file, SQLite's cache of its pages) as the other left them: alike for both,
// as in the program, where a job follows other work. And the ratio is taken pair by pair, each iteration
// against the floor's turn beside it (MediaanVerhouding), so that a change of the host's pace halfway
// through a benchmark does not set the runs of one pace against those of another.
#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace club::bench {

inline double ProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median of run times: the middle one, of an even number the mean of the two middle ones; 0 of none.
inline double Mediaan(std::vector<double> t)
{
    if (t.empty())
        return 0;
    const auto midden = t.begin() + long(t.size() / 2);
    std::nth_element(t.begin(), midden, t.end());
    if (t.size() % 2)
        return *midden;
    return (*std::max_element(t.begin(), midden) + *midden) / 2;
}

// The ratio of two series of runs made in turn, pair by pair (a[i] beside b[i]): the median of the pairs'
// ratios, over as many pairs as the shorter has; 0 without a pair. Where the host changes pace in the
// middle of a benchmark (a shared machine does, for seconds at a time), the two runs of a pair share the
// pace, and the ratio keeps to the work where a ratio of the two medians would compare runs of one pace
// with runs of another.
inline double MediaanVerhouding(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> r;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0)
            r.push_back(a[i] / b[i]);
    return Mediaan(std::move(r));
}

// The processor time of a benchmark's measured stretches, each kept, so that its ratio to a floor
// leaves the paused set-up out: `ms()` is their median.
struct Stopwatch {
    std::vector<double> tijden;
    double begin = 0;
    void start() { begin = ProcessorMs(); }
    void stop() { tijden.push_back(ProcessorMs() - begin); }
    double ms() const { return Mediaan(tijden); }
};

// One run of a floor, timed: its processor time in milliseconds. What the floor prepared (its
// connection, statements and rows) is kept by the function, so that it can run again whenever asked.
using Vloerrun = std::function<double()>;

// The runs a floor makes in all, measured alone or in turn with its job.
inline constexpr int VloerRuns = 15;

// The median of `runs` runs of a floor.
inline double Mediaan(const Vloerrun& run, int runs = VloerRuns)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i)
        t.push_back(run());
    return Mediaan(std::move(t));
}

// The runs a floor makes before each of a benchmark's `iteraties` iterations: at least VloerRuns in all,
// and at least one each, so that the floor's runs are spread over the job's whole stretch.
inline int VloerrunsPerIteratie(long long iteraties)
{
    return iteraties > 0 ? int(std::max(1LL, (VloerRuns + iteraties - 1) / iteraties)) : VloerRuns;
}

// A job's floor: the floors of its parts (its rows, its files) run one after the other as one run, whose
// time is their sum, each run kept; `ms()` is the median. A benchmark takes its floor's turn at the top
// of each iteration (`beurt`), outside its own timing, so that the job and its floor share the stretch;
// `beurten()` holds each turn's median, beside the iteration that followed it.
class Vloerklok {
public:
    Vloerklok() = default;
    Vloerklok(Vloerrun run) { delen_.push_back(std::move(run)); }
    Vloerklok& operator+=(Vloerrun run)
    {
        delen_.push_back(std::move(run));
        return *this;
    }
    // A turn of `runs` runs.
    void meet(int runs = 1)
    {
        std::vector<double> beurt;
        for (int i = 0; i < runs; ++i) {
            double t = 0;
            for (const Vloerrun& deel : delen_)
                t += deel();
            beurt.push_back(t);
        }
        tijden_.insert(tijden_.end(), beurt.begin(), beurt.end());
        beurten_.push_back(Mediaan(std::move(beurt)));
    }
    // The floor's share of runs before an iteration of the benchmark `state` (not yet paused).
    template <class State>
    void beurt(State& state)
    {
        state.PauseTiming();
        meet(VloerrunsPerIteratie(static_cast<long long>(state.max_iterations)));
        state.ResumeTiming();
    }
    double ms() const { return Mediaan(tijden_); }
    const std::vector<double>& beurten() const { return beurten_; }

private:
    std::vector<Vloerrun> delen_;
    std::vector<double> tijden_, beurten_;
};

// A job's ratio to its floor ("x_cfloor"): each iteration against the floor's turn beside it
// (MediaanVerhouding). On a steady host it is the ratio of the two medians.
inline double Verhouding(const Stopwatch& w, const Vloerklok& vloer)
{
    return MediaanVerhouding(w.tijden, vloer.beurten());
}

// The job's and the floor's medians and their ratio: "ms", "cfloor_ms" and "x_cfloor".
template <class State>
void MeldTegenVloer(State& state, const Stopwatch& w, const Vloerklok& vloer)
{
    state.counters["ms"] = w.ms();
    state.counters["cfloor_ms"] = vloer.ms();
    state.counters["x_cfloor"] = Verhouding(w, vloer);
}

} // namespace club::bench
