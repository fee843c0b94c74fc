/*
 * Splits a line by eating it from the front. SplitDelimitedText picks a helper by the first
 * character, the helper removes its field from the shared view, and the caller then removes the
 * delimiter.
 */
#include "common/delimited_text.h"

#include "platform/text.h"

namespace tavu {
namespace {

void SkipBlanks(std::string_view& text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
}

// The text begins with the opening quote. Without a closing one the field is all the rest.
std::string TakeQuotedField(std::string_view& text) {
  std::string field;
  for (;;) {
    // The first pass drops the opening quote, later ones the second quote of a doubled pair:
    // "a""b" yields a"b.
    text.remove_prefix(1);
    const std::string_view run = text.substr(0, text.find('"'));
    field += run;
    text.remove_prefix(run.size());
    if (!text.empty()) text.remove_prefix(1);
    if (!text.starts_with('"')) return field;
    field += '"';
  }
}

std::string TakePlainField(std::string_view& text, char delimiter, Blanks blanks) {
  const unsigned char lowest = blanks == Blanks::kEndAField ? ' ' + 1 : ' ';
  size_t end = 0;
  while (end < text.size() && text[end] != delimiter && static_cast<unsigned char>(text[end]) >= lowest) {
    // Stepping by whole characters keeps a trail byte that equals the delimiter from cutting a
    // character in two.
    end += CharLength(text, end);
  }
  std::string field = Trim(text.substr(0, end));
  text.remove_prefix(end);
  return field;
}

}  // namespace

std::vector<std::string> SplitDelimitedText(std::string_view text, char delimiter, Blanks blanks) {
  std::vector<std::string> fields;
  for (SkipBlanks(text); !text.empty(); SkipBlanks(text)) {
    fields.push_back(text.starts_with('"') ? TakeQuotedField(text) : TakePlainField(text, delimiter, blanks));
    SkipBlanks(text);
    // Without a delimiter the next field simply follows, as after a closing quote.
    if (!text.starts_with(delimiter)) continue;
    text.remove_prefix(1);
    if (text.empty()) fields.emplace_back();
  }
  return fields;
}

}  // namespace tavu
