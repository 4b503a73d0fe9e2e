#include <QChar>

#include "platform/core/Unicode.h"
#include "tests/support/Testing.h"

namespace marma::testing {
namespace {

CharacterKind KindOfCategory(QChar::Category category) {
  switch (category) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return CharacterKind::Mark;
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return CharacterKind::Space;
    case QChar::Other_Control: return CharacterKind::Control;
    case QChar::Other_Format: return CharacterKind::Invisible;
    default: return CharacterKind::Shown;
  }
}

// Qt has a character database of its own, of the same version.
TEST(CharacterKinds, FollowTheGeneralCategoriesAndKnowTheCharactersThatShowNothing) {
  int compared = 0;
  for (char32_t code = 0; code <= 0x10ffff; ++code) {
    const auto version = QChar::unicodeVersion(code);
    if (version == QChar::Unicode_Unassigned || version > QChar::Unicode_14_0) continue;
    const CharacterKind kind = KindOf(code);
    // Beyond the format characters: fillers, a blank, and marks that are only there to be ignored.
    if (kind == CharacterKind::Invisible && KindOfCategory(QChar::category(code)) != CharacterKind::Control) continue;
    ASSERT_EQ(kind, KindOfCategory(QChar::category(code))) << std::hex << static_cast<std::uint32_t>(code);
    ++compared;
  }
  EXPECT_GT(compared, 280'000);
  for (const char32_t blank : {0x3164, 0x115f, 0xffa0, 0x2800, 0x34f, 0xfe0f, 0xe0101, 0x2065, 0xe0000}) {
    EXPECT_EQ(KindOf(blank), CharacterKind::Invisible) << std::hex << static_cast<std::uint32_t>(blank);
  }
  EXPECT_TRUE(IsDirectionOverride(0x202e) && IsDirectionOverride(0x2066));
  EXPECT_FALSE(IsDirectionOverride(0x200f));
}

}  // namespace
}  // namespace marma::testing
