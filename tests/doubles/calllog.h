#pragma once

#include <QString>
#include <QStringList>

namespace kdo::test {

// The calls made on the doubles, in order, one text each ("ConvertToFile(/out/a.avi)"). Several
// doubles may share one log so the order across them is checked too.
struct CallLog {
    QStringList calls;

    void add(const QString& call) { calls << call; }
    void clear() { calls.clear(); }
    // The calls that start with `prefix`, in order.
    QStringList matching(const QString& prefix) const
    {
        QStringList out;
        for (const QString& c : calls)
            if (c.startsWith(prefix))
                out << c;
        return out;
    }
};

} // namespace kdo::test
