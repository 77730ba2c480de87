#include "platform/ui/qt_translations.h"

#include "tests/support/temp_folder.h"

#include <QAbstractButton>
#include <QLocale>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

using platform::ui::QtTranslations;

// The texts of a fresh question box's buttons, Yes, No, Cancel.
QStringList QuestionButtons() {
  QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return {box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
          box.button(QMessageBox::Cancel)->text()};
}

const QStringList kEnglishButtons = {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")};

TEST(QtTranslationsTest, QtsOwnTextsAreJapaneseWhateverTheLocaleWhileTheyLive) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  {
    const QtTranslations japanese(QStringLiteral("ja"));
    ASSERT_TRUE(japanese.Installed()) << "no Qt translations in " << QtTranslations::InstalledFolder().toStdString();
    EXPECT_EQ(QuestionButtons(), QStringList({QString::fromUtf8("はい(&Y)"), QString::fromUtf8("いいえ(&N)"),
                                              QString::fromUtf8("キャンセル")}));
  }
  EXPECT_EQ(QuestionButtons(), kEnglishButtons);
  QLocale::setDefault(QLocale::system());
}

int g_warnings = 0;

TEST(QtTranslationsTest, AMissingFileLeavesQtsEnglishWithoutAWord) {
  const testsupport::TempFolder empty;
  g_warnings = 0;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++g_warnings; });
  {
    const QtTranslations missing(QStringLiteral("ja"), QString::fromStdString(empty.Path()));
    EXPECT_FALSE(missing.Installed());
    EXPECT_EQ(QuestionButtons(), kEnglishButtons);
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(g_warnings, 0);
}

}  // namespace
