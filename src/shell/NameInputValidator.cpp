/*
 * Checks a typed player name against the rules one after another and keeps the message of the
 * first rule it breaks. ValidateNameInput stores that message in errorText, and an empty message
 * is what counts as success.
 */
#include "shell/NameInputValidator.h"

#include <algorithm>

#include "platform/scene/Convert.h"
#include "platform/services/PlayerNames.h"

namespace marma {
namespace {

constexpr qsizetype kShortestName = 4;

bool IsAllowed(QChar character) {
  return character.isLetter() || (character >= u'0' && character <= u'9') || character == u'_' || character == u'-';
}

std::string_view FaultOf(std::string_view input) {
  const QString name = ToQt(input);
  // The length is in UTF-16 units. This test runs first, so front() below is not called on an
  // empty name.
  if (name.size() < kShortestName) return "مينفعش الإسم يكون اقل من 4 حروف";
  if (name.front().isDigit()) return "مينفعش الإسم يبدأ برقم";
  if (!name.front().isLetter()) return "مينفعش الإسم يبدأ برمز";
  // The server's rule too, which also bars the letters that show nothing.
  if (!std::ranges::all_of(name, IsAllowed) || !IsValidPlayerName(input)) {
    return "مينفعش الإسم يحتوى على رموز غير _ و - فقط";
  }
  return {};
}

}  // namespace

bool NameInputValidator::ValidateNameInput(std::string_view input) {
  errorText = FaultOf(input);
  return errorText.empty();
}

}  // namespace marma
