/*
 * Checks KindOf, CombiningClassOf and ToNfc against Qt's own character data, one code point at a
 * time from 0 to 0x10ffff, and then against short hand-picked lists. Both sweeps skip what Qt
 * leaves unassigned or dates after Unicode 14.0, so a newer Qt does not cause differences by
 * itself. Inside the sweeps ASSERT ends the test at the first mismatch and prints the code point
 * in hex; the lists use EXPECT, so every miss in them is reported.
 */
#include <QChar>
#include <QString>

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
    // Unicode gives them a version, and no category.
    if (kind == CharacterKind::Noncharacter) {
      ASSERT_EQ(QChar::category(code), QChar::Other_NotAssigned) << std::hex << static_cast<std::uint32_t>(code);
      continue;
    }
    // Beyond the format characters: fillers, a blank, and marks that are only there to be ignored.
    if (kind == CharacterKind::Invisible && KindOfCategory(QChar::category(code)) != CharacterKind::Control) continue;
    // A code that gets here as Invisible is a control to Qt, so it fails: a control must be
    // reported as Control, not as something that merely shows nothing.
    ASSERT_EQ(kind, KindOfCategory(QChar::category(code))) << std::hex << static_cast<std::uint32_t>(code);
    ++compared;
  }
  // The skips above leave no trace, so a KindOf that answered Invisible too freely would pass
  // without this count.
  EXPECT_GT(compared, 280'000);
  for (const char32_t blank : {0x3164, 0x115f, 0xffa0, 0x2800, 0x34f, 0xfe0f, 0xe0101, 0x2065, 0xe0000}) {
    EXPECT_EQ(KindOf(blank), CharacterKind::Invisible) << std::hex << static_cast<std::uint32_t>(blank);
  }
  for (const char32_t never : {0xfdd0, 0xfdef, 0xfffe, 0xffff, 0x1fffe, 0x10ffff}) {
    EXPECT_EQ(KindOf(never), CharacterKind::Noncharacter) << std::hex << static_cast<std::uint32_t>(never);
  }
  // These are the nearest neighbours of the codes above: one step outside 0xfdd0 to 0xfdef, and
  // one step below a pair ending in fffe and ffff.
  for (const char32_t code : {0xfdcf, 0xfdf0, 0xfffd, 0x1fffd}) EXPECT_NE(KindOf(code), CharacterKind::Noncharacter);
  EXPECT_TRUE(IsDirectionOverride(0x202e) && IsDirectionOverride(0x2066));
  EXPECT_FALSE(IsDirectionOverride(0x200f));
}

// The length is passed along because a view need not end in a zero, and because code 0 must become
// a string of one character, not an empty one.
QString Qt(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(Normalization, ComposesAsQtDoesEveryCharacterAndItsDecomposition) {
  for (char32_t code = 0; code <= 0x10ffff; ++code) {
    const auto version = QChar::unicodeVersion(code);
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    if (version == QChar::Unicode_Unassigned || version > QChar::Unicode_14_0 || isSurrogate) continue;
    ASSERT_EQ(CombiningClassOf(code), QChar::combiningClass(code)) << std::hex << static_cast<std::uint32_t>(code);
    const QString composed = Qt({&code, 1}).normalized(QString::NormalizationForm_C);
    ASSERT_EQ(Qt(ToNfc({&code, 1})), composed) << std::hex << static_cast<std::uint32_t>(code);
    // The decomposed form must compose back: U+00E9 becomes e and U+0301, then U+00E9 again. It
    // need not return to the code itself, since U+212B ends as U+00C5 both ways.
    const auto decomposed = Qt({&code, 1}).normalized(QString::NormalizationForm_D).toStdU32String();
    ASSERT_EQ(Qt(ToNfc(decomposed)), composed) << std::hex << static_cast<std::uint32_t>(code);
  }
  // Marks out of order, marks that block one another, Hangul by its parts, and a mark with nothing before it.
  for (const std::u32string_view text :
       {U"a\u0301\u0323", U"e\u0302\u0323\u0301", U"a\u0301\u0301", U"a\u0328\u0301", U"\u1100\u1161\u11a8\u1100",
        U"\u0301a\u0300", U"\u0627\u0653\u0651", U"\u0915\u093c\u094d", U"\u05d1\u05bc\u05b8\u0591\u05bd"}) {
    // In the first text the dot below (class 220) sorts ahead of the acute (class 230), which
    // gives U+1EA1 and U+0301 rather than U+00E1 and a dot.
    EXPECT_EQ(Qt(ToNfc(text)), Qt(text).normalized(QString::NormalizationForm_C)) << Qt(text).toStdString();
  }
  EXPECT_EQ(ToNfc(U"Rene\u0301"), U"Ren\u00e9");
}

}  // namespace
}  // namespace marma::testing
