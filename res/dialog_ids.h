#pragma once

// Numbers of the dialog templates, their controls and the page labels.
namespace res {

inline constexpr int kAboutDialog = 100;
inline constexpr int kSettingsDialog = 133;
inline constexpr int kGeneralPage = 134;
inline constexpr int kLatestPage = 135;
inline constexpr int kPastDaysPage = 136;
inline constexpr int kTopicPage = 137;
inline constexpr int kPathsPage = 138;
inline constexpr int kDateDialog = 139;
inline constexpr int kFilterPage = 140;
inline constexpr int kPublishPage = 141;

inline constexpr int kMainIcon = 128;

// Settings dialog.
inline constexpr int kPageTree = 1002;
inline constexpr int kPageFrame = 1003;

// General page.
inline constexpr int kLogDirectoryEdit = 1004;
inline constexpr int kOutputDirectoryEdit = 1005;
inline constexpr int kBrowseLogDirectoryButton = 1006;
inline constexpr int kBrowseOutputDirectoryButton = 1007;
inline constexpr int kTopicCharEdit = 1008;
inline constexpr int kParagraphAnchorCheck = 1009;
inline constexpr int kLf2brCheck = 1010;
inline constexpr int kJisRadio = 1011;
inline constexpr int kSjisRadio = 1012;
inline constexpr int kEucRadio = 1013;
inline constexpr int kShowVersionCheck = 1014;
inline constexpr int kAnchorEachTopicCheck = 1015;

// Latest and past-days pages (1017 is also the topic page's file name edit,
// 1023 also its date format edit).
inline constexpr int kMaxDiaryEdit = 1016;
inline constexpr int kFileNameEdit = 1017;
inline constexpr int kHeaderEdit = 1019;
inline constexpr int kSkeltonEdit = 1020;
inline constexpr int kSplitEdit = 1021;
inline constexpr int kBrowseSkeltonLastestButton = 1022;
inline constexpr int kDateFormatEdit = 1023;
inline constexpr int kMonthPartNamesEdit = 1024;
inline constexpr int kBrowseSkeltonPastdaysButton = 1028;

// Topic and filter pages.
inline constexpr int kTopicMonthFormatEdit = 1031;
inline constexpr int kListControl = 1037;
inline constexpr int kAddButton = 1038;
inline constexpr int kDeleteTopicButton = 1039;
inline constexpr int kConditionEdit = 1041;
inline constexpr int kDeleteFilterButton = 1049;
inline constexpr int kFilterNameEdit = 1050;

// Paths page.
inline constexpr int kConfPathEdit = 1042;
inline constexpr int kRubyPathEdit = 1043;
inline constexpr int kScriptPathEdit = 1044;
inline constexpr int kBrowseConfPathButton = 1045;
inline constexpr int kBrowseScriptPathButton = 1046;
inline constexpr int kBrowseRubyPathButton = 1047;

// Publish page.
inline constexpr int kPublishSftpRadio = 1060;
inline constexpr int kPublishFtpsRadio = 1061;
inline constexpr int kPublishFolderRadio = 1062;
inline constexpr int kPublishPlainFtpRadio = 1063;
inline constexpr int kPublishHostEdit = 1064;
inline constexpr int kPublishPortEdit = 1065;
inline constexpr int kPublishUserEdit = 1066;
inline constexpr int kPublishFolderEdit = 1067;
inline constexpr int kBrowsePublishFolderButton = 1068;
inline constexpr int kPublishKeyFileEdit = 1069;
inline constexpr int kBrowsePublishKeyFileButton = 1070;
inline constexpr int kPublishPasswordEdit = 1071;
inline constexpr int kPublishCaFileEdit = 1072;
inline constexpr int kBrowsePublishCaFileButton = 1073;
inline constexpr int kPublishNotice = 1074;
inline constexpr int kPublishCheckButton = 1075;
inline constexpr int kPublishCheckResult = 1076;

// Date dialog.
inline constexpr int kYearEdit = 1046;
inline constexpr int kMonthEdit = 1047;
inline constexpr int kDayEdit = 1048;

// String table: the labels of the settings pages.
inline constexpr int kVelkinLabel = 61446;
inline constexpr int kLatestLabel = 61447;
inline constexpr int kPastDaysLabel = 61448;
inline constexpr int kTopicLabel = 61449;
inline constexpr int kZemtaLabel = 61450;
inline constexpr int kFilterLabel = 61451;
inline constexpr int kPublishLabel = 61452;

}  // namespace res
