#pragma once

// Asking where to save a result: what the dialog is asked for a card or a report, and the
// platform's file dialog that answers it.

#include <QString>

#include "core/results.h"

class QWidget;

namespace amorine {

// What the save dialog is asked.
struct SaveQuestion {
  QString caption;
  QString suggestedPath;  // folder and default name
  QString filter;         // such as "Gambar PNG (*.png)"
  QString suffix;         // added when the user types a name without one
};

// A card goes to the user's Pictures folder, a report to Documents; the home folder where there
// is none. Nothing is created on the way.
SaveQuestion CardSaveQuestion(const MatchCard& card);
SaveQuestion ReportSaveQuestion(const ReportCopy& report);

// The platform's file dialog in save mode; an empty answer means the user cancelled. The dialog
// leaves no settings behind. A typed name is the name saved, double quotes and all (Qt's own
// dialog would read quotes as a list of names).
QString AskWithFileDialog(QWidget* parent, const SaveQuestion& question);

}  // namespace amorine
