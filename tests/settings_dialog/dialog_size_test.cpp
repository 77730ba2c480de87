// The settings dialog made larger by the user: the page area and the fields
// for paths and folders grow with it, the buttons keep their corner, and a
// text too long for its field is whole in the field's tool tip.
#include "settings_dialog_fixture.h"

#include <QGroupBox>

#include <map>

namespace settingsdialogtest {
namespace {

using DialogSize = SettingsDialogTest;
constexpr QSize kGrowth(200, 120);

// Where a control stands inside the dialog.
QRect InDialog(const QWidget* control, const QWidget* dialog) {
  return QRect(control->mapTo(dialog, QPoint(0, 0)), control->size());
}

TEST_F(DialogSize, TheFieldsAndThePageAreaGrowWithTheDialogAndTheButtonsKeepTheirCorner) {
  struct Field {
    const char* label;
    int page;
    int id;
    int button;  // its browse button, which moves along
  };
  const Field fields[] = {
      {"Zemtaの設定", res::kPathsPage, res::kConfPathEdit, res::kBrowseConfPathButton},
      {"Zemtaの設定", res::kPathsPage, res::kRubyPathEdit, res::kBrowseRubyPathButton},
      {"Zemtaの設定", res::kPathsPage, res::kScriptPathEdit, res::kBrowseScriptPathButton},
      {"Velkin", res::kGeneralPage, res::kLogDirectoryEdit, res::kBrowseLogDirectoryButton},
      {"Velkin", res::kGeneralPage, res::kOutputDirectoryEdit, res::kBrowseOutputDirectoryButton},
      {"最新日記", res::kLatestPage, res::kSkeltonEdit, res::kBrowseSkeltonLastestButton},
      {"過去日記", res::kPastDaysPage, res::kSkeltonEdit, res::kBrowseSkeltonPastdaysButton},
  };
  const int controls[] = {platform::ui::kIdOk, platform::ui::kIdCancel, res::kPageTree, res::kPageFrame};
  std::map<int, QRect> before, after;
  std::map<const Field*, std::pair<QRect, QRect>> fieldBefore, fieldAfter;
  QSize natural, grown;
  const auto measure = [&](std::map<int, QRect>& dialogControls, std::map<const Field*, std::pair<QRect, QRect>>& at) {
    for (const int id : controls) dialogControls[id] = InDialog(m_dlg->Control(id), m_open);
    for (const Field& field : fields) {
      SelectPage(field.label);
      at[&field] = {ControlOf(field.page, field.id)->geometry(), ControlOf(field.page, field.button)->geometry()};
    }
    SelectPage("Zemtaの設定");
  };
  Open([&] {
    natural = m_open->size();
    measure(before, fieldBefore);
    m_open->resize(natural + kGrowth);
    grown = m_open->size();
    measure(after, fieldAfter);
    EXPECT_EQ(Page(res::kPathsPage)->size(), m_dlg->Control(res::kPageFrame)->size());
    // It never gets smaller than its layout.
    m_open->resize(natural - QSize(50, 50));
    EXPECT_EQ(m_open->size(), natural);
    m_open->resize(grown);
  });
  EXPECT_EQ(grown, natural + kGrowth);
  for (const int id : {platform::ui::kIdOk, platform::ui::kIdCancel}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(after[id], before[id].translated(kGrowth.width(), kGrowth.height()));
  }
  EXPECT_EQ(after[res::kPageTree], before[res::kPageTree].adjusted(0, 0, 0, kGrowth.height()));
  EXPECT_EQ(after[res::kPageFrame], before[res::kPageFrame].adjusted(0, 0, kGrowth.width(), kGrowth.height()));
  for (const Field& field : fields) {
    SCOPED_TRACE(testing::Message() << field.page << "/" << field.id);
    const auto& [edit, button] = fieldBefore[&field];
    EXPECT_EQ(fieldAfter[&field].first, edit.adjusted(0, 0, kGrowth.width(), 0));
    EXPECT_EQ(fieldAfter[&field].second, button.translated(kGrowth.width(), 0));
  }

  // The next opening comes back at the size the user gave.
  QSize reopened;
  Open([&] { reopened = m_open->size(); });
  EXPECT_EQ(reopened, grown);
}

TEST_F(DialogSize, APathTooLongForItsFieldIsWholeInItsToolTip) {
  const QString longPath = QStringLiteral("/home/user/documents/diary/generator/configuration/velkin/velkin.conf");
  QString tipLong, tipShort, tipWidened;
  Open([&] {
    auto* field = ControlOf<QLineEdit>(res::kPathsPage, res::kConfPathEdit);
    Type(res::kPathsPage, res::kConfPathEdit, longPath);
    tipLong = field->toolTip();
    Type(res::kPathsPage, res::kConfPathEdit, QStringLiteral("/etc/v.conf"));
    tipShort = field->toolTip();
    Type(res::kPathsPage, res::kConfPathEdit, longPath);
    m_open->resize(m_open->size() + QSize(field->fontMetrics().horizontalAdvance(longPath), 0));
    tipWidened = field->toolTip();
  });
  EXPECT_EQ(tipLong, longPath);
  EXPECT_EQ(tipShort, QString());
  EXPECT_EQ(tipWidened, QString());
}

}  // namespace
}  // namespace settingsdialogtest
