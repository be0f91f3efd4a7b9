#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// How long the GUI thread's event loop went without running: a 5 ms timer notes every turn, and a
// gap is the time between two. Deliberate pauses, told by pauseStarted() and pauseEnded() where
// they begin and end, are left out: a gap around one counts as its two parts, the work before the
// pause and the work after it. GUI thread only.
class GapMeter {
public:
    GapMeter()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { note(); });
    }

    void start()
    {
        m_clock.start();
        m_last = 0;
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
        m_pausedMs += m_last - m_pauseStart;
    }

    // The `count` longest gaps, longest first, each as its length and its start in ms since start().
    std::vector<std::pair<qint64, qint64>> longest(std::size_t count) const
    {
        std::vector<std::pair<qint64, qint64>> gaps = m_gaps;
        std::sort(gaps.begin(), gaps.end(), std::greater<>());
        gaps.resize(count);
        return gaps;
    }
    int pauses() const { return m_pauses; }
    qint64 pausedMs() const { return m_pausedMs; }

    // Prints the pauses, the longest gap and the `count` longest as "length@start" in ms since
    // start(), and the monotonic clock's reading at start() (to find a gap in a profile).
    void print(std::size_t count = 5) const
    {
        std::printf("meter_start_monotonic_ms %lld\npauses %d paused_ms %lld\nlongest_gap_ms %lld\nlongest_gaps_ms",
                    static_cast<long long>(m_clock.msecsSinceReference()), m_pauses, static_cast<long long>(m_pausedMs),
                    static_cast<long long>(longest(1)[0].first));
        for (const auto& [length, at] : longest(count))
            std::printf(" %lld@%lld", static_cast<long long>(length), static_cast<long long>(at));
        std::printf("\n");
    }

private:
    void note()
    {
        const qint64 now = m_clock.elapsed();
        m_gaps.emplace_back(now - m_last, m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_pauseStart = 0;
    qint64 m_pausedMs = 0;
    int m_pauses = 0;
    std::vector<std::pair<qint64, qint64>> m_gaps;
};
