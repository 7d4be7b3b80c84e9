#pragma once

// Names reach the engine as single-byte Western text (Windows-1252). This is the one place where
// text crosses between QString and those bytes, and where a typed name is fitted to what the
// character set can hold:
// - a character the set holds stays as it is (after composing, so "e" + combining acute is "é");
// - a character it does not hold becomes its nearest Western letter where there is one: the base
//   letter of its decomposition ("ő" -> "o", "ş" -> "s", "ǘ" -> "ü", full-width "Ａ" -> "A"), a
//   few letters with a stroke ("ł" -> "l", "đ" -> "d"), other space characters -> a blank;
// - line breaks and tabs become a blank (a CR LF pair one blank); other control and invisible
//   format characters (zero-width joiners, direction marks) and stray combining marks go;
// - anything else (emoji, CJK, Arabic, Hebrew ...) has no Western form and is refused at entry.

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

class QLineEdit;

namespace amorine {

struct WesternFit {
  QString text;          // the text as the set can hold it; refused characters are left out
  bool changed = false;  // text differs from the input
  bool refused = false;  // some character had no Western form and was left out
};

WesternFit FitToWestern(const QString& text);

// Windows-1252 bytes of FitToWestern(text).text.
std::string ToWesternBytes(const QString& text);

// Every byte has a character, so this never fails.
QString FromWesternBytes(std::string_view bytes);

// Applies the policy above to typing and pasting in a name box: replacements are made in place
// (charactersReplaced() lets the box show it), and an edit that brings a character without a
// Western form is undone as a whole (charactersRefused()).
class WesternNameValidator : public QValidator {
  Q_OBJECT

 public:
  explicit WesternNameValidator(QObject* parent = nullptr);

  State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  void charactersReplaced() const;
  void charactersRefused() const;
};

// Puts a name box under the policy above whichever way its text comes. Typing, pasting, dropping
// and input methods are edits, which the validator fits or undoes as a whole. setText, whether
// from the program or from the accessibility interface (which screen readers, voice control and
// automation use to set a box's text), fits the text the same way but keeps a text the validator
// refuses; such a text is taken back at once to what the box held, as a refused edit is, after
// the same notice. So the box never holds a character without a Western form. Returns the box's
// validator, which gives the notices.
WesternNameValidator* FilterWesternNames(QLineEdit* box);

}  // namespace amorine
