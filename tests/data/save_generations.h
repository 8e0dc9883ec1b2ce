#pragma once
// The generations save_loop writes and tst_kill_while_saving recognises: every
// value of generation n carries n, and the number of values depends on n, so
// a file cut short or mixed from two generations shows.
#include <QSettings>
#include <QStringList>

namespace generations {

inline const QString kMacroName = QStringLiteral("Macro. 001");
constexpr int kKeys = 128;

inline int macroLineCount(int generation)
{
    return 20 + generation % 37;
}

inline QStringList macroLines(int generation)
{
    QStringList lines;
    for (int i = 0; i < macroLineCount(generation); ++i)
        lines.append(QStringLiteral("%1 %2    [Down]").arg(generation).arg(i));
    return lines;
}

inline void fillProfile(QSettings &store, int generation)
{
    store.setValue(QStringLiteral("color/generation"), generation);
    for (int m = 0; m < kKeys; ++m)
        store.setValue(QStringLiteral("keydefine0/%1").arg(m), QStringList{QString::number(generation), QString::number(m)});
    // A picture whose length changes with the generation.
    QStringList picture;
    for (int k = 0; k < 256 + generation % 256; ++k)
        picture.append(QString::number(generation));
    store.setValue(QStringLiteral("userPicture/0"), picture);
}

} // namespace generations
