#include "res/messages.h"

namespace res {

// A switch rather than a map: the compiler names any id left without its text.
const char* MessageUtf8(MessageId id) {
  switch (id) {
    case MessageId::SaveQuestion: return "%1 への変更を保存しますか?";
    case MessageId::IntegerRequired: return "整数を入力してください。";
    case MessageId::FieldUnholdable: return "「%1」の文字%2は CP932 で表せないため保存できません。この文字を取り除いてください。";
    case MessageId::FileErrorReport: return "%1\n%2";
    case MessageId::CharacterName: return "「%1」(U+%2)";

    case MessageId::FileNotFound: return "ファイルがありません。";
    case MessageId::FolderNotFound: return "保存先のフォルダがありません。";
    case MessageId::FileIsFolder: return "同じ名前のフォルダがあります。";
    case MessageId::NotRegularFile: return "通常のファイルではありません (名前付きパイプやデバイスなど)。";
    case MessageId::AccessDenied: return "このファイルを扱う権限がありません。";
    case MessageId::DiskFull: return "ディスクの空きが足りません。";
    case MessageId::FileTooLarge: return "ファイルが大きすぎます。";
    case MessageId::NameNotWritable: return "このファイル名はこのシステムでは使えません。";
    case MessageId::NameTooLong: return "ファイル名が長すぎます。";
    case MessageId::ReadFailed: return "読み込みの途中で失敗しました。";
    case MessageId::WriteFailed: return "書き込みの途中で失敗しました。ディスクの空きと書き込みの権限を確かめてください。";
    case MessageId::ReplaceFailed: return "書き込んだ内容で元のファイルを置き換えられませんでした。元のファイルはそのまま残っています。";
    case MessageId::RemoveFailed: return "ファイルを削除できませんでした。";

    case MessageId::LineUnholdable: return "%1 行目の%2 は CP932 で書けない文字です。何も書き込んでいません。";
    case MessageId::LeadBytePairs: return "%1 行目の%2 の直前に、対になる文字のない先行バイト 0x%3 があります。このまま書くと二つが別の一文字になるため、何も書き込んでいません。";
    case MessageId::EntryNotLoaded: return "%1 を読み込めませんでした。%2";
    case MessageId::EntryTooLarge: return "%1 MB を超えるファイルは日記として開きません。";
    case MessageId::DataAfterEndMark: return "%1 には終端記号 (0x1A) の後にもデータがあります。その部分は表示しませんが、保存しても元のまま残します。";
    case MessageId::NameNotSavable: return "%1 のファイル名はこのシステムでは書けないため、この名前では保存できません。「名前を付けて保存」で別の名前にしてください。";

    case MessageId::RecoveryQuestion: return "%1 に保存されていない変更が残っています (%2 に控えたもの)。\n復元しますか?";
    case MessageId::RecoveryUnnamed: return "名前のない文書";
    case MessageId::RecoveryUnnamedNote: return "\n\n復元すると、名前を付けて保存します。";
    case MessageId::RecoveryFolderGone: return "\n\nこの日記のフォルダはもうありません。復元すると、別の名前を付けて保存します。";
    case MessageId::RecoveryEntryGone: return "\n\nこの日記のファイルは、控えたあとで削除されています。";
    case MessageId::RecoveryEntryChanged: return "\n\nこの日記のファイルは、控えたあとでほかのプログラムによって変更されています。";
    case MessageId::RecoveryRestore: return "復元する";
    case MessageId::RecoveryDiscard: return "破棄する";
    case MessageId::RecoveryLater: return "あとで決める";

    case MessageId::OutsideChangeReloaded: return "外部で変更されたため読み込み直しました: %1";
    case MessageId::OutsideRemoval: return "外部で削除されたか名前が変わりました。保存すると同じ名前で書き直します: %1";
    case MessageId::OutsideChangeQuestion:
      return "%1 は Zemta の外で変更されています。編集中の内容はまだ保存されていません。\n\n"
             "読み込み直す: 外での変更を読み込み、編集中の内容は捨てます。\n"
             "上書きする: 編集中の内容で上書きし、外での変更は失われます。\n"
             "キャンセル: 何も書き込まず、編集中の内容はそのまま残します。";
    case MessageId::OutsideChangeReload: return "読み込み直す(&R)";
    case MessageId::OutsideChangeOverwrite: return "上書きする(&O)";
    case MessageId::OutsideChangeCancel: return "キャンセル";

    case MessageId::BuildRunning: return "ビルド中… (終わるか中止するまで、次のビルドは始められません)";
    case MessageId::BuildSucceeded: return "ビルドが終わりました (終了コード 0)";
    case MessageId::BuildFailed: return "ビルドが失敗しました (終了コード %1)";
    case MessageId::BuildCrashed: return "ビルドが異常終了しました";
    case MessageId::BuildNotStarted: return "ビルドを開始できませんでした";
    case MessageId::BuildNotStartedBecause: return "ビルドを開始できませんでした: %1";
    case MessageId::ProgramNotSet: return "起動するプログラムが設定されていません";
    case MessageId::ProgramNotFound: return "プログラムが見つかりません";
    case MessageId::ProgramNotExecutable: return "プログラムを実行する権限がありません";
    case MessageId::ProgramNotStarted: return "プログラムを起動できませんでした";
    case MessageId::BuildStopping: return "ビルドを中止しています…";
    case MessageId::BuildStopped: return "ビルドを中止しました";
    case MessageId::NoFileToOpen: return "開くファイルがありません: %1";
    case MessageId::FileNotOpened: return "開けませんでした: %1";
    case MessageId::OutputNotWritable: return "ビルドの記録ファイルを作成できません (フォルダ: %1)";
    case MessageId::BuildFailedSaying: return "ビルドが失敗しました (終了コード %1): %2";
    case MessageId::BuildCrashedSaying: return "ビルドが異常終了しました: %1";

    case MessageId::NoRubyPath: return "Ruby のパスが設定されていないため、ビルドできません";
    case MessageId::RubyNotFound: return "Ruby が見つからないため、ビルドできません: %1";
    case MessageId::RubyIsFolder: return "Ruby のパスがフォルダを指しているため、ビルドできません: %1";
    case MessageId::RubyNotExecutable: return "Ruby を実行する権限がないため、ビルドできません: %1";
    case MessageId::ScriptNotFound: return "Velkin のスクリプトが見つからないため、ビルドできません: %1";
    case MessageId::ScriptIsFolder: return "Velkin のスクリプトのパスがフォルダを指しているため、ビルドできません: %1";
    case MessageId::ConfNotFound: return "velkin.conf が見つからないため、ビルドできません: %1";

    case MessageId::BuildOutputTitle: return "ビルド結果";
    case MessageId::BuildRunHeader: return "[%1] ビルド開始: %2 (作業フォルダ: %3)";
    case MessageId::BuildRunExited: return "ビルド終了: 終了コード %1 (%2 秒)";
    case MessageId::BuildRunCrashed: return "ビルド終了: 異常終了 (%1 秒)";
    case MessageId::BuildRunStopped: return "ビルド終了: 中止しました (%1 秒)";
    case MessageId::BuildLinesLeftOut: return "(この前の %1 行は省略しました。すべての出力はこのファイルにあります: %2)";
    case MessageId::BuildOutputSkipped: return "(この前の出力は読まずに省略しました。すべての出力はこのファイルにあります: %1)";
    case MessageId::BuildRunsLeftOut: return "(これより前のビルド %1 回分の出力は省略しました。それぞれの出力は次のファイルにあります: %2)";
    case MessageId::BuildLineCut: return " …(長すぎる行のため、ここから先は省略しました。行の全体は記録ファイルにあります)";

    case MessageId::FindLabel: return "検索:";
    case MessageId::ReplaceLabel: return "置換:";
    case MessageId::FindNextButton: return "次へ";
    case MessageId::FindPreviousButton: return "前へ";
    case MessageId::ReplaceButton: return "置換";
    case MessageId::ReplaceAllButton: return "すべて置換";
    case MessageId::CloseFindBarButton: return "閉じる";
    case MessageId::TextNotFound: return "見つかりません";
    case MessageId::TextReplaced: return "%1 件置換しました";
    case MessageId::EntryCounts: return "%1 文字  %2 行";

    case MessageId::PrintedDate: return "%1年%2月%3日 (%4)";
    case MessageId::PrintedPageNumber: return "%1 / %2";
    case MessageId::PrintFailed: return "印刷できませんでした。プリンターまたは出力先のファイルを確かめてください。";

    case MessageId::SearchPlaceholder: return "日記を検索";
    case MessageId::SearchRunning: return "検索中…";
    case MessageId::SearchFound: return "%1 行見つかりました";
    case MessageId::SearchLimitedNewest: return "%1 行見つかりました。新しい %2 行を表示しています (語を絞ると残りも表示されます)";
    case MessageId::SearchLimitedOldest: return "%1 行見つかりました。古い %2 行を表示しています (語を絞ると残りも表示されます)";
    case MessageId::SearchSkipped: return " (読めないファイル %1 件を飛ばしました)";
    case MessageId::SearchResultDate: return "%1年%2月%3日";
    case MessageId::SearchNewestFirst: return "新しい順";
    case MessageId::SearchOldestFirst: return "古い順";
    case MessageId::SearchOrderTip: return "検索結果の並び順を切り替えます";

    case MessageId::SettingsNotSaved: return "設定を保存できませんでした。\n\n";
    case MessageId::SettingsFileNotWritten: return "「%1」に書き込めませんでした。%2\n";
    case MessageId::SettingsPathNotSet: return "ファイルのパスが設定されていません。";
    case MessageId::UnreadableNotReplaced: return "読み込めないファイルなので、上書きしていません。%1";
    case MessageId::ConfSaved: return "velkin.conf は保存しました。\n";
    case MessageId::PathsSaved: return "Zemta のパスは data.ini に保存しました。\n";
    case MessageId::EditsKept: return "\n入力した内容はそのまま残っています。";
    case MessageId::TopicFileNameColumn: return "ファイル名";
    case MessageId::TopicConditionColumn: return "抽出条件";
    case MessageId::FilterNameColumn: return "フィルタ名";
    case MessageId::LatestSkeletonFilter: return "HTML ファイル(*.html,*htm)|*.html;*.htm||";
    case MessageId::PastDaysSkeletonFilter: return "Htmlファイル(*.html,*.htm)|*.html;*.htm|すべてのファイル(*.*)|*.*||";
    case MessageId::ConfFileFilter: return "velkin.conf|*.conf|すべてのファイル(*.*)|*.*||";
    case MessageId::RubyFileFilter: return "ruby.exe|*.exe|すべてのファイル(*.*)|*.*||";
    case MessageId::ScriptFileFilter: return "すべてのファイル(*.*)|*.*||";
    case MessageId::DiaryFileFilter: return "日記ファイル (*.diary)|*.diary|すべてのファイル (*)|*||";

    case MessageId::ConfNotReadStatus: return "%1 を読み込めませんでした。%2 このファイルには書き込みません。";
    case MessageId::ConfNotReadInDialog:
      return "「%1」を読み込めませんでした。%2\n\n"
             "ファイルを上書きしないよう、Velkin の設定は変更できません。Zemta の設定では別のファイルを指定できます。";
    case MessageId::ConfNotReadNotWritten: return "読み込めなかったファイルなので上書きしません。%1";
    case MessageId::ConfChangedOutside:
      return "「%1」は、読み込んだ後にほかのプログラムで変更されています。\n\n"
             "このダイアログの内容で上書きすると、その変更は失われます。上書きしますか?";
    case MessageId::ConfOverwrite: return "上書きする";
    case MessageId::ConfKeepOutsideChanges: return "キャンセル";
    case MessageId::VersionLine: return "Zemta 1.00";
    case MessageId::CommandLineDescription: return "日記ジェネレータ Velkin の日記ファイルを作成・編集し、Velkin でビルドします。";
    case MessageId::HelpOption: return "この説明を表示して終了します。";
    case MessageId::VersionOption: return "バージョンを表示して終了します。";
    case MessageId::FileArgument: return "ファイル";
    case MessageId::FileArgumentHelp: return "エディタで開く日記ファイル。";
    case MessageId::SettingsFileInUse: return "パスの設定ファイル: %1";
    case MessageId::CommandLineMistake: return "zemta: %1\n使い方は「zemta --help」で表示します。";
    case MessageId::NoDisplay:
      return "zemta: ウィンドウを開けるディスプレイが見つかりません (環境変数 DISPLAY か WAYLAND_DISPLAY で指定します)。";

    case MessageId::EntryHeadingDate: return "yyyy年MM月dd日 (ddd)";
    case MessageId::EntryUnsavedMark: return " *";
    case MessageId::EntryUnsavedTip: return "保存していない変更があります";
    case MessageId::EntryMovedToTrash: return "ごみ箱に移しました: %1";
    case MessageId::ManuscriptFolderMissing: return "原稿フォルダがありません: %1";
    case MessageId::EntryLooksLikeUtf8: return "%1 は UTF-8 で書かれているようですが、コードページ 932 として表示しています。";

    case MessageId::RecoveryNotAnEntry: return "\n\nこの控えの保存先は原稿フォルダの日記ではないため、そこには書き込みません。復元すると、名前を付けて保存します。";
    case MessageId::RecoveryPathCharacter: return "(U+%1)";
    case MessageId::RecoveryNotKept: return "保存していない変更の控えを残せません。%2 (%1)";
    case MessageId::RecoveryCopiesSetAside: return "読めない控えを飛ばしました。消さずに残してあります: %1";

    case MessageId::PublishHostNotFound: return "ホスト「%1」が見つかりません。";
    case MessageId::PublishRefused: return "%1 のポート %2 は接続を受け付けませんでした。";
    case MessageId::PublishWrongPassword: return "ユーザー名「%1」のパスワードまたは鍵が違うため、ログインできませんでした。";
    case MessageId::PublishHostKeyUnknown: return "%1 の鍵 (%2) はまだ信頼されていません。";
    case MessageId::PublishHostKeyChanged: return "%1 の鍵が前回と違うため接続をやめました (鍵の変更が正しいときは %2 からこのサーバの行を消してください)。";
    case MessageId::PublishCertificateUntrusted: return "%1 の証明書を確かめられないため、接続をやめました。";
    case MessageId::PublishTlsUnavailable: return "%1 は TLS で暗号化した接続を受け付けないため、接続をやめました。";
    case MessageId::PublishNoSuchFolder: return "公開先のフォルダ「%1」がサーバにありません。";
    case MessageId::PublishAccessDenied: return "「%1」を読み書きする権限がサーバで認められていません。";
    case MessageId::PublishConnectionLost: return "%1 との接続が途中で切れました。";
    case MessageId::PublishLocalReadFailed: return "出力フォルダのファイル %1 を読めませんでした。";
    case MessageId::PublishManifestWriteFailed: return "公開した内容の記録 %1 を書き込めませんでした。";
    case MessageId::PublishNoPassword: return "パスワードがないため公開しませんでした。";
    case MessageId::PublishStopped: return "公開を中止しました。";
    case MessageId::PublishOther: return "%1 との通信に失敗しました (%2)。";
    case MessageId::PublishCheckEmpty: return "接続でき、公開先のフォルダ「%1」は空です。";
    case MessageId::PublishCheckFound: return "接続でき、公開先のフォルダ「%1」には %2 個のファイルとフォルダがあります。";
    case MessageId::PublishChecking: return "接続を確かめています…";
    case MessageId::PublishCheckKeyNotTrusted: return "サーバの鍵を信頼しなかったため、接続しませんでした。";
    case MessageId::PublishPasswordKeptInStore: return "パスワードはデスクトップのパスワード保管庫に保存し、設定ファイルには書きません。";
    case MessageId::PublishPasswordKeptInMemory: return "パスワード保管庫が動いていないため、パスワードは Zemta を終了するまでだけ覚えておきます。";
    case MessageId::PublishPlainFtpNotice: return "暗号化しない FTP では、パスワードもファイルもそのままネットワークを流れます。";
    case MessageId::PublishKeyFileFilter: return "すべてのファイル (*)|*||";
    case MessageId::PublishCaFileFilter: return "証明書 (*.pem,*.crt)|*.pem;*.crt|すべてのファイル (*)|*||";
    case MessageId::PublishFolderTitle: return "公開先のフォルダ";
    case MessageId::PublishNoDestination: return "公開先が設定されていません。編集 › 設定 の「公開先」で設定してください。";
    case MessageId::PublishNoOutputFolder: return "公開する出力フォルダがありません: %1";
    case MessageId::PublishRunning: return "公開中… (終わるか中止するまで、ビルドは始められません)";
    case MessageId::PublishProgress: return "公開中… %1 / %2 ファイル、%3 / %4: %5";
    case MessageId::PublishStopping: return "公開を中止しています… (送っているファイルを送り終えたら止まります)";
    case MessageId::PublishRunHeader: return "[%1] 公開開始: %2 → %3";
    case MessageId::PublishPlanLine: return "送るファイル %1 個 (%2)、変わっていないファイル %3 個、公開先に同じものがあるファイル %4 個";
    case MessageId::PublishFileLine: return "送信: %1 (%2)";
    case MessageId::PublishRemoveLine: return "削除: %1";
    case MessageId::PublishBytes: return "%1 バイト";
    case MessageId::PublishKilobytes: return "%1 KB";
    case MessageId::PublishMegabytes: return "%1 MB";
    case MessageId::PublishRunEnded: return "公開終了: %1 (%2 秒)";
    case MessageId::PublishStoppedAfter: return "公開を中止しました (%1 個のファイルを送りました)。";
    case MessageId::PublishNothingChanged: return "変わったファイルはなく、何も送りませんでした。";
    case MessageId::PublishSent: return "%1 個のファイルを送りました。";
    case MessageId::PublishDone: return "%1 個のファイルを送り、%2 個のファイルを削除しました。";
    case MessageId::PublishSucceeded: return "公開が終わりました: %1";
    case MessageId::PublishFailed: return "公開できませんでした: %1";
    case MessageId::PublishPasswordQuestion: return "%2 のユーザー「%1」のパスワード:";
    case MessageId::PublishPasswordForgotten: return "%1覚えていたパスワードは消しました。次の公開で尋ねます。";
    case MessageId::PublishHostKeyQuestion: return "%1 に初めて接続します。サーバの鍵の指紋 (SHA-256) は\n\n%2\n\nです。サーバの管理者が知らせた指紋と同じときだけ信頼してください。この鍵を信頼して接続しますか?";
    case MessageId::PublishHostKeyRefused: return "サーバの鍵を信頼しなかったため、何も送りませんでした。";
    case MessageId::PublishRemoveQuestion: return "前に公開した次の %1 個のファイルは、出力フォルダにもうありません。公開先からも削除しますか?\n\n%2";
    case MessageId::PublishRemoveYes: return "削除する";
    case MessageId::PublishRemoveNo: return "削除しない";
    case MessageId::PublishTrustYes: return "信頼する";
    case MessageId::PublishTrustNo: return "信頼しない";
    case MessageId::CalendarCreateQuestion: return "%1 の日記はありません。作成しますか?";
    case MessageId::CalendarCreateYes: return "作成する";
    case MessageId::CalendarCreateNo: return "作成しない";
    case MessageId::OtherYearsHeading: return "この日の日記";
    case MessageId::OtherYearsItem: return "%1  %2";

    case MessageId::TemplateNotRead: return "雛形を読めないため、空の日記を作成しました。%2 (%1)";
    case MessageId::TemplateNotUtf8: return "雛形が UTF-8 で書かれていないため、空の日記を作成しました: %1";
    case MessageId::TemplateNotCp932: return "雛形の文字%2はコードページ 932 で書けないため、空の日記を作成しました: %1";
    case MessageId::TemplateDialogTitle: return "新しい日記の雛形";
    case MessageId::TemplateChoiceEveryDay: return "毎日";
    case MessageId::TemplateHelp: return "%Y 年  %m 月  %d 日  %a 曜日 (月)  %A 曜日 (月曜日)  %% %\n曜日の雛形があれば、毎日の雛形より優先します。空にすると雛形を使いません。";
    case MessageId::TemplateNotSaved: return "雛形を保存できません。%2 (%1)";
    case MessageId::HistoryNotKept:
      return "日記の履歴を残せません (保存はできています): %1";
    case MessageId::HistoryTitle:
      return "履歴 - %1";
    case MessageId::HistoryVersionRow:
      return "%1  %2文字";
    case MessageId::HistoryVersionCaption:
      return "%1 の版";
    case MessageId::HistoryCurrentCaption:
      return "現在の文章";
    case MessageId::HistoryRestore:
      return "この版に戻す(&R)";
    case MessageId::HistoryClose:
      return "閉じる";
    case MessageId::HistoryNone:
      return "この日記の履歴はまだありません。";
    case MessageId::HistoryTitleNoEntry:
      return "履歴";
    case MessageId::HistoryEntryTab:
      return "この日記";
    case MessageId::HistoryDeletedTab:
      return "削除した日記";
    case MessageId::HistoryDeletedRow:
      return "%1  %2";
    case MessageId::HistoryDeletedNone:
      return "削除した日記はありません。";
    case MessageId::HistoryLastCaption:
      return "削除する前の最後の版";
    case MessageId::HistoryRestoreDeleted:
      return "この版で日記を復元(&R)";
    case MessageId::HistoryRestoreRefused:
      return "同じ名前のファイルがすでにあるため、復元しませんでした (そのファイルは変えていません): %1";
    case MessageId::HistoryRestored:
      return "削除した日記を復元しました: %1";
    case MessageId::EntryTooLargeToSave: return "%1 MB を超える日記は、開き直せなくなるため保存しません。";
    case MessageId::OutsideRemovalFolderGone: return "外部で削除されました。フォルダもないため、保存すると保存先を尋ねます: %1";
    case MessageId::WatchesUsedUp: return "ファイル監視の上限に達したため、外部での変更はウィンドウに戻ったときと保存前に確かめます。";
    case MessageId::WatchRefused: return "ファイルを監視できないため、外部での変更はウィンドウに戻ったときと保存前に確かめます。";
  }
  return "";
}

QString Message(MessageId id) { return QString::fromUtf8(MessageUtf8(id)); }

}  // namespace res
