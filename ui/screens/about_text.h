#pragma once

// The About pane's and Wise Words' texts as the widgets take them; the texts themselves are in
// core/program_texts.h.

#include <QString>
#include <QStringList>

#include "core/program_texts.h"

namespace amorine {

// The 17 lines of the About pane, leading and trailing blanks included.
QStringList AboutLines();

QString AuthorEmailAddress();
QString AuthorWebAddress();
// Address in the hint over the programming team's emblem.
QString TeamEmailAddress();

constexpr int kWiseWordCount = static_cast<int>(kWiseWords.size());

// The saying at `index`; empty for an index outside 0 .. kWiseWordCount - 1.
QString WiseWord(quint32 index);

}  // namespace amorine
