#include "res/dialog_templates.h"

#include <map>

#include "res/app_icon.h"
#include "res/dialog_ids.h"

namespace res {

namespace {

using platform::ui::ControlKind;
using platform::ui::ControlTemplate;
using platform::ui::DialogKind;
using platform::ui::DialogRect;
using platform::ui::DialogTemplate;
using platform::ui::kNoId;

constexpr const char* kFontFace = "ＭＳ Ｐゴシック";
constexpr unsigned kListStyle = platform::ui::kStyleBorder;

ControlTemplate Label(const char* text, DialogRect rect, int buddy = kNoId) {
  return {.id = kNoId, .kind = ControlKind::Label, .text = text, .rect = rect, .buddy = buddy};
}

ControlTemplate Edit(int id, DialogRect rect, unsigned style = platform::ui::kStyleNone) {
  return {.id = id, .kind = ControlKind::Edit, .rect = rect, .style = style};
}

ControlTemplate Button(int id, const char* text, DialogRect rect, unsigned style = platform::ui::kStyleNone) {
  return {.id = id, .kind = ControlKind::PushButton, .text = text, .rect = rect, .style = style};
}

ControlTemplate Check(int id, const char* text, DialogRect rect) {
  return {.id = id, .kind = ControlKind::CheckBox, .text = text, .rect = rect};
}

ControlTemplate Radio(int id, const char* text, DialogRect rect, unsigned style = platform::ui::kStyleNone) {
  return {.id = id, .kind = ControlKind::RadioButton, .text = text, .rect = rect, .style = style};
}

// A label whose text the dialog sets, with word wrap.
ControlTemplate Note(int id, DialogRect rect) {
  return {.id = id, .kind = ControlKind::Label, .rect = rect};
}

ControlTemplate Group(const char* text, DialogRect rect) {
  return {.id = kNoId, .kind = ControlKind::GroupBox, .text = text, .rect = rect};
}

ControlTemplate List(int id, DialogRect rect, unsigned style) {
  return {.id = id, .kind = ControlKind::ListView, .rect = rect, .style = style};
}

// The pages lie in the settings dialog's frame, which has their size, and
// grow with it at their stretch lines.
DialogTemplate Page(int id, platform::ui::DialogStretch stretch, std::vector<ControlTemplate> controls) {
  return {.id = id,
          .kind = DialogKind::Child,
          .fontFace = kFontFace,
          .width = 189,
          .height = 187,
          .stretch = stretch,
          .controls = std::move(controls)};
}

DialogTemplate AboutDialog() {
  return {.id = kAboutDialog,
          .caption = "About...",
          .fontFace = kFontFace,
          .width = 235,
          .height = 55,
          .controls = {
              {.kind = ControlKind::Icon, .text = kAppIconResource, .rect = {11, 17, 20, 20}},
              Label("Zemta v1.00", {40, 10, 119, 8}),
              Button(platform::ui::kIdOk, "OK", {178, 7, 50, 14}, platform::ui::kStyleDefaultButton),
          }};
}

DialogTemplate DateDialog() {
  return {.id = kDateDialog,
          .caption = "日付の指定",
          .fontFace = kFontFace,
          .width = 155,
          .height = 57,
          .controls = {
              Edit(kYearEdit, {21, 15, 39, 12}),
              Edit(kMonthEdit, {81, 15, 22, 12}),
              Edit(kDayEdit, {124, 15, 22, 12}),
              Button(platform::ui::kIdOk, "OK", {66, 36, 36, 14}, platform::ui::kStyleDefaultButton),
              Button(platform::ui::kIdCancel, "キャンセル", {112, 36, 36, 14}),
              Label("年", {7, 19, 8, 8}, kYearEdit),
              Label("月:", {66, 19, 9, 8}, kMonthEdit),
              Label("日:", {109, 19, 9, 8}, kDayEdit),
          }};
}

DialogTemplate SettingsDialog() {
  constexpr unsigned kTreeStyle = platform::ui::kStyleBorder | platform::ui::kStyleTreeButtons | platform::ui::kStyleTreeLines |
                                  platform::ui::kStyleTreeLinesAtRoot;
  return {.id = kSettingsDialog,
          .caption = "設定",
          .fontFace = kFontFace,
          .width = 303,
          .height = 221,
          // Through the page frame, left of the buttons, which keep their corner.
          .stretch = {150, 100},
          .controls = {
              Button(platform::ui::kIdOk, "OK", {182, 200, 50, 14}, platform::ui::kStyleDefaultButton),
              Button(platform::ui::kIdCancel, "ｷｬﾝｾﾙ", {246, 200, 50, 14}),
              {.id = kPageTree, .kind = ControlKind::TreeView, .rect = {7, 7, 100, 207}, .style = kTreeStyle},
              {.id = kPageFrame, .kind = ControlKind::Frame, .rect = {107, 7, 189, 187}},
          }};
}

DialogTemplate GeneralPage() {
  return Page(kGeneralPage, {120, 0}, {
                                Label("原稿:", {5, 12, 16, 8}, kLogDirectoryEdit),
                                Edit(kLogDirectoryEdit, {23, 8, 146, 12}),
                                Button(kBrowseLogDirectoryButton, "...", {174, 6, 8, 14}),
                                Label("出力:", {5, 32, 16, 8}, kOutputDirectoryEdit),
                                Edit(kOutputDirectoryEdit, {23, 28, 146, 12}),
                                Button(kBrowseOutputDirectoryButton, "...", {174, 26, 8, 14}),
                                Label("行頭文字:", {5, 55, 32, 8}, kTopicCharEdit),
                                Edit(kTopicCharEdit, {38, 51, 130, 12}),
                                Check(kParagraphAnchorCheck, "アンカーをつける", {5, 74, 65, 10}),
                                Check(kAnchorEachTopicCheck, "アンカーをカウントする", {5, 93, 81, 10}),
                                Check(kLf2brCheck, "改行を変換する", {5, 112, 62, 10}),
                                Group("出力漢字コード", {5, 129, 109, 30}),
                                Radio(kJisRadio, "JIS", {21, 141, 26, 10}, platform::ui::kStyleGroupStart),
                                Radio(kEucRadio, "EUC", {48, 141, 29, 10}),
                                Radio(kSjisRadio, "SJIS", {78, 141, 30, 10}),
                                Check(kShowVersionCheck, "バージョンを表示する", {5, 168, 78, 10}),
                            });
}

DialogTemplate LatestPage() {
  return Page(kLatestPage, {100, 0}, {
                               Label("表示数:", {5, 12, 49, 8}, kMaxDiaryEdit),
                               Edit(kMaxDiaryEdit, {55, 11, 43, 12}),
                               Label("出力ファイル名:", {5, 35, 49, 8}, kFileNameEdit),
                               Edit(kFileNameEdit, {55, 31, 73, 12}),
                               Label("行頭記号:", {5, 58, 49, 8}, kHeaderEdit),
                               Edit(kHeaderEdit, {55, 54, 73, 12}),
                               Label("雛形:", {5, 79, 49, 8}, kSkeltonEdit),
                               Edit(kSkeltonEdit, {55, 75, 73, 12}),
                               Button(kBrowseSkeltonLastestButton, "...", {135, 73, 8, 14}),
                               Label("※雛形は原稿ディレクトリに置く必要があります。", {44, 94, 142, 8}),
                               Label("挿入するタグ:", {5, 120, 49, 8}, kSplitEdit),
                               Edit(kSplitEdit, {55, 116, 73, 12}, platform::ui::kStyleMultiLine),
                               Label("日付のフォーマット:", {5, 145, 59, 8}, kDateFormatEdit),
                               Edit(kDateFormatEdit, {65, 141, 63, 12}),
                           });
}

DialogTemplate PastDaysPage() {
  return Page(kPastDaysPage, {120, 0}, {
                                 Label("月を分割方法:", {5, 12, 56, 8}, kMonthPartNamesEdit),
                                 Edit(kMonthPartNamesEdit, {62, 8, 119, 12}),
                                 Label("日付のフォーマット:", {5, 35, 56, 8}, kDateFormatEdit),
                                 Edit(kDateFormatEdit, {62, 31, 76, 12}),
                                 Label("行頭記号:", {5, 61, 56, 8}, kHeaderEdit),
                                 Edit(kHeaderEdit, {62, 57, 41, 12}),
                                 Label("雛形:", {5, 86, 56, 8}, kSkeltonEdit),
                                 Edit(kSkeltonEdit, {62, 82, 76, 12}),
                                 Button(kBrowseSkeltonPastdaysButton, "...", {143, 80, 8, 14}),
                                 Label("挿入するタグ:", {5, 115, 56, 8}, kSplitEdit),
                                 Edit(kSplitEdit, {62, 111, 75, 12}),
                             });
}

DialogTemplate TopicPage() {
  return Page(kTopicPage, {100, 150}, {
                              Label("月名のフォーマット:", {5, 12, 62, 8}, kTopicMonthFormatEdit),
                              Edit(kTopicMonthFormatEdit, {68, 8, 108, 12}),
                              Label("日付のフォーマット:", {5, 32, 62, 8}, kDateFormatEdit),
                              Edit(kDateFormatEdit, {68, 28, 108, 12}),
                              Group("一覧の設定", {5, 50, 184, 137}),
                              List(kListControl, {17, 118, 160, 62}, kListStyle),
                              Button(kAddButton, "追加(&A)", {114, 95, 28, 14}),
                              Button(kDeleteTopicButton, "削除(&D)", {149, 95, 28, 14}),
                              Label("ファイル名:", {12, 67, 34, 8}, kFileNameEdit),
                              Edit(kFileNameEdit, {47, 63, 41, 12}),
                              Label("抽出条件:", {94, 67, 31, 8}, kConditionEdit),
                              Edit(kConditionEdit, {126, 63, 51, 12}),
                              Label("※正規表現が使えます", {94, 81, 68, 8}),
                          });
}

DialogTemplate PathsPage() {
  return Page(kPathsPage, {100, 0}, {
                              Group("パスの設定", {5, 6, 184, 81}),
                              // "(設定ファイル)" needs nearly all the room before the edits.
                              Label("velkin.conf\n(設定ファイル)", {12, 18, 47, 18}, kConfPathEdit),
                              Edit(kConfPathEdit, {62, 24, 110, 12}),
                              Button(kBrowseConfPathButton, "...", {178, 22, 8, 14}),
                              Label("Ruby:", {12, 48, 45, 8}, kRubyPathEdit),
                              Edit(kRubyPathEdit, {62, 44, 110, 12}),
                              Button(kBrowseRubyPathButton, "...", {178, 42, 8, 14}),
                              Label("Velkin\nスクリプト:", {12, 68, 46, 16}, kScriptPathEdit),
                              Edit(kScriptPathEdit, {62, 64, 110, 12}),
                              Button(kBrowseScriptPathButton, "...", {178, 62, 8, 14}),
                          });
}

DialogTemplate FilterPage() {
  return Page(kFilterPage, {100, 100}, {
                               List(kListControl, {5, 61, 184, 126}, kListStyle | platform::ui::kStyleMultiSelection),
                               Button(kAddButton, "追加(&A)", {129, 34, 28, 14}),
                               Button(kDeleteFilterButton, "削除(&D)", {161, 34, 28, 14}),
                               Label("フィルタ名:", {41, 12, 34, 8}, kFilterNameEdit),
                               Edit(kFilterNameEdit, {76, 8, 113, 12}),
                           });
}

DialogTemplate PublishPage() {
  // The fields end where the other pages' do, short of the frame's edge; the
  // check's sentence has the page's width and four lines, for a long path.
  return Page(kPublishPage, {100, 0}, {
                                Group("種類", {5, 2, 179, 50}),
                                Radio(kPublishSftpRadio, "SFTP", {12, 14, 60, 10}, platform::ui::kStyleGroupStart),
                                Radio(kPublishFtpsRadio, "FTP over TLS (明示的な TLS)", {76, 14, 104, 10}),
                                Radio(kPublishFolderRadio, "ローカルフォルダ", {12, 26, 104, 10}),
                                Radio(kPublishPlainFtpRadio, "FTP (暗号化なし: パスワードが平文で流れます)",
                                      {12, 38, 168, 10}),
                                Label("ホスト:", {5, 58, 40, 8}, kPublishHostEdit),
                                Edit(kPublishHostEdit, {48, 56, 74, 12}),
                                Label("ポート:", {127, 58, 24, 8}, kPublishPortEdit),
                                Edit(kPublishPortEdit, {152, 56, 32, 12}),
                                Label("ユーザー:", {5, 71, 40, 8}, kPublishUserEdit),
                                Edit(kPublishUserEdit, {48, 69, 136, 12}),
                                Label("フォルダ:", {5, 84, 40, 8}, kPublishFolderEdit),
                                Edit(kPublishFolderEdit, {48, 82, 122, 12}),
                                Button(kBrowsePublishFolderButton, "...", {175, 81, 8, 14}),
                                Label("鍵ファイル:", {5, 97, 40, 8}, kPublishKeyFileEdit),
                                Edit(kPublishKeyFileEdit, {48, 95, 122, 12}),
                                Button(kBrowsePublishKeyFileButton, "...", {175, 94, 8, 14}),
                                Label("パスワード:", {5, 110, 40, 8}, kPublishPasswordEdit),
                                Edit(kPublishPasswordEdit, {48, 108, 136, 12}, platform::ui::kStylePassword),
                                Label("CA ファイル:", {5, 123, 40, 8}, kPublishCaFileEdit),
                                Edit(kPublishCaFileEdit, {48, 121, 122, 12}),
                                Button(kBrowsePublishCaFileButton, "...", {175, 120, 8, 14}),
                                Note(kPublishNotice, {5, 136, 116, 24}),
                                Button(kPublishCheckButton, "接続を確かめる", {124, 137, 60, 14}),
                                Note(kPublishCheckResult, {5, 160, 179, 27}),
                            });
}

std::map<int, DialogTemplate> AllTemplates() {
  std::map<int, DialogTemplate> all;
  for (DialogTemplate t : {AboutDialog(), DateDialog(), SettingsDialog(), GeneralPage(), LatestPage(), PastDaysPage(),
                           TopicPage(), PathsPage(), FilterPage(), PublishPage()}) {
    const int id = t.id;
    all.emplace(id, std::move(t));
  }
  return all;
}

}  // namespace

const platform::ui::DialogTemplate& FindDialogTemplate(int id) {
  static const std::map<int, DialogTemplate> templates = AllTemplates();
  return templates.at(id);
}

}  // namespace res
