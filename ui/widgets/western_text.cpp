#include "ui/widgets/western_text.h"

#include <QLineEdit>
#include <algorithm>

#include "core/western_codec.h"

namespace amorine {

namespace {

bool IsWestern(char32_t c) {
  return WesternByte(c).has_value();
}

bool IsWestern(const QString& s) {
  for (const QChar c : s) {
    if (c.isSurrogate() || !IsWestern(c.unicode())) return false;
  }
  return !s.isEmpty();
}

bool IsMark(char32_t c) {
  const QChar::Category category = QChar::category(c);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing;
}

bool IsLineBreakOrTab(char32_t c) {
  return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x85 ||
         c == 0x2028 || c == 0x2029;
}

QString FromCodePoint(char32_t c) {
  return QString::fromUcs4(&c, 1);
}

// The nearest Western spelling of one character the set does not hold; empty when there is none.
QString NearestWestern(char32_t c) {
  if (QChar::category(c) == QChar::Separator_Space) return QStringLiteral(" ");
  if (const char16_t plain = StrokeLetter(c)) return QString(QChar(plain));

  const QString compatible = FromCodePoint(c).normalized(QString::NormalizationForm_KC);
  if (IsWestern(compatible)) return compatible;  // full-width letters, ligatures "ﬁ"

  // Base letter plus as many of its accents as still compose to a Western letter.
  const QString decomposed = FromCodePoint(c).normalized(QString::NormalizationForm_KD);
  QString result;
  const QList<uint> points = decomposed.toUcs4();
  for (qsizetype i = 0; i < points.size();) {
    const char32_t base = points[i++];
    if (IsMark(base)) continue;
    QString letter;
    if (IsWestern(base)) {
      letter = FromCodePoint(base);
    } else if (const char16_t plain = StrokeLetter(base)) {
      letter = QString(QChar(plain));
    } else {
      return {};
    }
    for (; i < points.size() && IsMark(points[i]); ++i) {
      const QString trial =
          (letter + FromCodePoint(points[i])).normalized(QString::NormalizationForm_C);
      if (trial.size() == 1 && IsWestern(trial)) letter = trial;
    }
    result += letter;
  }
  return result;
}

}  // namespace

WesternFit FitToWestern(const QString& text) {
  WesternFit fit;
  const QString composed = text.normalized(QString::NormalizationForm_C);
  const QList<uint> points = composed.toUcs4();
  for (qsizetype i = 0; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (IsLineBreakOrTab(c)) {
      if (c == u'\r' && i + 1 < points.size() && points[i + 1] == u'\n') ++i;
      fit.text += QLatin1Char(' ');
      continue;
    }
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Other_Format || IsMark(c)) {
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {  // half of a broken surrogate pair
      fit.refused = true;
      continue;
    }
    if (IsWestern(c)) {
      fit.text += FromCodePoint(c);
      continue;
    }
    const QString nearest = NearestWestern(c);
    if (nearest.isEmpty()) fit.refused = true;
    fit.text += nearest;
  }
  fit.changed = fit.text != text;
  return fit;
}

std::string ToWesternBytes(const QString& text) {
  // The fitted text holds only characters the set has, so none lacks its byte.
  return ToWestern(FitToWestern(text).text).value_or(std::string());
}

QString FromWesternBytes(std::string_view bytes) {
  return FromWestern(bytes);
}

WesternNameValidator::WesternNameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State WesternNameValidator::validate(QString& input, int& pos) const {
  const WesternFit fit = FitToWestern(input);
  if (fit.refused) {
    emit charactersRefused();
    return Invalid;
  }
  if (fit.changed) {
    const auto before = FitToWestern(input.left(pos)).text.size();
    pos = static_cast<int>(std::min(before, fit.text.size()));
    input = fit.text;
    emit charactersReplaced();
  }
  return Acceptable;
}

void WesternNameValidator::fixup(QString& input) const {
  input = FitToWestern(input).text;
}

WesternNameValidator* FilterWesternNames(QLineEdit* box) {
  auto* validator = new WesternNameValidator(box);
  box->setValidator(validator);
  // A refused text reaches here only through setText, the validator having given its notice
  // already. Made with the box, this is its first receiver, so the text is taken back before
  // anyone else hears of the change; they still hear of it afterwards, so a receiver reads the
  // box rather than the text passed.
  QObject::connect(box, &QLineEdit::textChanged, validator,
                   [box, held = box->text()](const QString& text) mutable {
                     if (FitToWestern(text).refused) {
                       box->setText(held);
                     } else {
                       held = text;
                     }
                   });
  return validator;
}

}  // namespace amorine
