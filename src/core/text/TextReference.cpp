/*
 * Resolves text references to display text. ToLocalized runs the whole path: ParseStrRef splits
 * key and variant, StringTables::For picks the table, LookupLocalizedDictionary finds the variant,
 * then arguments are formatted in and Japanese text gets its line rules. A missing entry or a
 * pattern that does not format yields the reference itself, so the caller still has something to
 * show.
 */
#include "core/text/TextReference.h"

#include <charconv>

#include "core/text/KelmoCustomFormatter.h"
#include "core/text/Kinsoku.h"
#include "core/text/TextLog.h"

Q_LOGGING_CATEGORY(lcKelmoText, "kelmo.text")

namespace core {

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// An integer with blanks around it and an optional sign, as variant numbers are written.
std::optional<int32_t> ParseVariant(std::string_view s) {
  while (!s.empty() && IsBlank(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back()))
    s.remove_suffix(1);
  // from_chars takes a minus but no plus, so the plus is stripped by hand; +-2 is refused below,
  // as it would otherwise read as -2.
  const bool plus = !s.empty() && s.front() == '+';
  if (plus) s.remove_prefix(1);
  if (s.empty() || (plus && s.front() == '-')) return std::nullopt;
  int32_t v = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up and fit 32 bits: 2x and 9999999999 both fail.
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

const StringTable* StringTables::For(KelmoLanguageCode code) const {
  switch (code) {
    case KelmoLanguageCode::Ja:
      return ja;
    case KelmoLanguageCode::Ch:
      return ch;
    case KelmoLanguageCode::Tw:
      return tw;
    case KelmoLanguageCode::En:
      return en;
    default:
      return ko;
  }
}

std::optional<StrRef> ParseStrRef(std::string_view strRef) {
  if (strRef.size() < 2 || strRef.front() != '\\') return std::nullopt;
  const size_t p = strRef.rfind('#');
  // p > 1 leaves at least one character for the key: \a#b#2 gives key a#b and variant 2, while \#5
  // is key #5 and \a# is key a#, both with variant 1.
  if (p != std::string_view::npos && p > 1 && p != strRef.size() - 1) {
    const auto index = ParseVariant(strRef.substr(p + 1));
    if (!index) return std::nullopt;
    return StrRef{std::string(strRef.substr(1, p - 1)), *index};
  }
  return StrRef{std::string(strRef.substr(1)), 1};
}

std::string LookupLocalizedDictionary(std::string_view key, int32_t index, const StringTable* table,
                                      std::string_view strRef) {
  if (table && index >= 1) {
    const auto entry = table->find(QelString(key));
    // Variants count from 1, so the last valid index equals the size; with two variants, index 3
    // falls through to the reference.
    if (entry != table->end() && entry->second.str && index <= static_cast<int64_t>(entry->second.str->size())) {
      const QelString& variant = (*entry->second.str)[static_cast<size_t>(index - 1)];
      // An empty variant counts as missing.
      if (variant.HasValue() && !variant.MaskedBytes()->empty()) return WithLineBreaks(variant.ToString());
    }
  }
  return std::string(strRef);
}

std::string ToLocalized(std::string_view strRef, KelmoLanguageCode languageCode, const StringTables& tables,
                        FormatArgs args) {
  std::string text;
  if (const auto parsed = ParseStrRef(strRef)) {
    text = LookupLocalizedDictionary(parsed->key, parsed->index, tables.For(languageCode), strRef);
  } else {
    qCWarning(lcKelmoText).noquote() << "Localized string ref cannot be parsed:" << Q(strRef);
    // The raw text still goes through the formatting and layout below.
    text = std::string(strRef);
  }
  // Japanese lines keep their punctuation and small kana off the line start.
  const auto laidOut = [languageCode](std::string shown) {
    return languageCode == KelmoLanguageCode::Ja ? WithKinsoku(shown) : shown;
  };
  if (args.empty()) return laidOut(std::move(text));
  try {
    // Layout comes after formatting, so that inserted values obey the line rules too.
    return laidOut(CompositeFormat(text, args, &KelmoCustomFormatter::Shared()));
  } catch (const FormatError&) {
    qCCritical(lcKelmoText).noquote() << "String Reference '" + Q(strRef) + "' (Value='" + Q(text) +
                                             "') has format error!";
    return std::string(strRef);
  }
}

}  // namespace core
