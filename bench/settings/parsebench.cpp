// Times the parse of one section of 500,000 keys (a parse that compared each new key with every
// earlier one would take hours) and checks what it read: the first of two equal keys wins and
// names match without regard to case. Exits 1 when a value is wrong.
#include "settings/inidocument.h"

#include <QElapsedTimer>
#include <QTextStream>

using kdo::IniDocument;

int main()
{
    constexpr int kKeys = 500000;
    QByteArray text = "[Big]\n";
    for (int i = 0; i < kKeys; ++i)
        text += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    text += "K0=repeated\n[big]\nk1=again\n";

    QElapsedTimer clock;
    clock.start();
    const IniDocument doc = IniDocument::parse(text);
    const qint64 parsed = clock.nsecsElapsed();

    QTextStream out(stdout);
    const bool right = doc.value(QStringLiteral("Big"), QStringLiteral("k0")) == QStringLiteral("0")
                    && doc.value(QStringLiteral("BIG"), QStringLiteral("K499999")) == QStringLiteral("499999")
                    && doc.value(QStringLiteral("big"), QStringLiteral("k1")) == QStringLiteral("1")
                    && !doc.value(QStringLiteral("Big"), QStringLiteral("k500000"));
    out << "parse of " << kKeys << " keys in one section (" << text.size() / 1024 << " KB): " << parsed / 1e6 << " ms"
        << (right ? "" : "; WRONG VALUES") << "\n";
    return right ? 0 : 1;
}
