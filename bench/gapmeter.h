#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

// How long the GUI thread's event loop went without running: a 5 ms timer notes every turn, and a
// gap is the time between two. Deliberate pauses, told by pauseStarted() and pauseEnded() where
// they begin and end, are left out: a gap around one counts as its two parts, the work before the
// pause and the work after it. Each gap is split by the kernel's account of the thread
// (/proc/thread-self/schedstat) into time it ran, time it was ready but waited for a core, and the
// rest, time it was blocked (sleeping, waiting for a lock or the disk). GUI thread only.
class GapMeter {
public:
    struct Gap {
        qint64 lengthMs = 0;
        qint64 startMs = 0; // since start()
        double ranMs = 0;
        double queuedMs = 0;
        bool operator>(const Gap& other) const { return lengthMs > other.lengthMs; }
    };

    GapMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
        m_lastSched = schedstat();
        m_timer.start();
    }
    void stop()
    {
        note();
        m_timer.stop();
    }
    void pauseStarted()
    {
        note();
        m_pauseStart = m_clock.elapsed();
        ++m_pauses;
    }
    void pauseEnded()
    {
        m_last = m_clock.elapsed();
        m_lastSched = schedstat();
        m_pausedMs += m_last - m_pauseStart;
    }

    // The `count` longest gaps, longest first.
    std::vector<Gap> longest(std::size_t count) const
    {
        std::vector<Gap> gaps = m_gaps;
        std::sort(gaps.begin(), gaps.end(), std::greater<>());
        gaps.resize(count);
        return gaps;
    }

    // Prints the pauses, the longest gap and the `count` longest as "length@start(ran/queued)" in ms
    // since start(), and the monotonic clock's reading at start() (to find a gap in a profile).
    void print(std::size_t count = 5) const
    {
        std::printf("meter_start_monotonic_ms %lld\npauses %d paused_ms %lld\nlongest_gap_ms %lld\nlongest_gaps_ms",
                    static_cast<long long>(m_clock.msecsSinceReference()), m_pauses, static_cast<long long>(m_pausedMs),
                    static_cast<long long>(longest(1)[0].lengthMs));
        for (const Gap& gap : longest(count))
            std::printf(" %lld@%lld(ran %.0f/queued %.0f)", static_cast<long long>(gap.lengthMs),
                        static_cast<long long>(gap.startMs), gap.ranMs, gap.queuedMs);
        std::printf("\n");
    }

private:
    struct Sched {
        double ranMs = 0;
        double queuedMs = 0;
    };

    static Sched schedstat()
    {
        Sched s;
        if (std::FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            unsigned long long ran = 0;
            unsigned long long queued = 0;
            if (std::fscanf(f, "%llu %llu", &ran, &queued) == 2)
                s = {double(ran) / 1e6, double(queued) / 1e6};
            std::fclose(f);
        }
        return s;
    }

    void note()
    {
        const qint64 now = m_clock.elapsed();
        const Sched sched = schedstat();
        m_gaps.push_back(
            {now - m_last, m_last, sched.ranMs - m_lastSched.ranMs, sched.queuedMs - m_lastSched.queuedMs});
        m_last = now;
        m_lastSched = sched;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    Sched m_lastSched;
    qint64 m_pauseStart = 0;
    qint64 m_pausedMs = 0;
    int m_pauses = 0;
    std::vector<Gap> m_gaps;
};
