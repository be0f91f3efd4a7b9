#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

namespace kdo::test {

// The calls made on the doubles, in order, one text each ("ConvertToFile(/out/a.avi)"). Several
// doubles may share one log so the order across them is checked too. Doubles on job threads add to
// it while the test thread waits for a call to appear: add, clear and matching take a lock; `calls`
// itself is read once the jobs have ended.
struct CallLog {
    QStringList calls;

    void add(const QString& call)
    {
        const std::lock_guard lock(m_mutex);
        calls << call;
    }
    void clear()
    {
        const std::lock_guard lock(m_mutex);
        calls.clear();
    }
    // The calls that start with `prefix`, in order.
    QStringList matching(const QString& prefix) const
    {
        const std::lock_guard lock(m_mutex);
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }

private:
    mutable std::mutex m_mutex;
};

} // namespace kdo::test
