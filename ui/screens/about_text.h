#pragma once

#include <QString>
#include <QStringList>

namespace amorine {

// The 17 lines of the About pane, leading and trailing blanks included.
QStringList AboutLines();

QString AuthorEmailAddress();
QString AuthorWebAddress();
// Address in the hint over the programming team's emblem.
QString TeamEmailAddress();

constexpr int kWiseWordCount = 19;

// The saying at `index`; empty for an index outside 0 .. kWiseWordCount - 1.
QString WiseWord(quint32 index);

}  // namespace amorine
