<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>ファイル %1 / %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>まもなく完了</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>残り約 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>残り約 %1 分</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>残り約 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>残り約 %1 時間</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>残り約 %1 時間 %2 分</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>停止: %n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>完了: %n 個のファイルを変換しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>停止: %n 個のファイルを変換、%1 個が失敗しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>完了: %n 個のファイルを変換、%1 個が失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止中…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>停止: %n 個のファイルを変換、%1 個は途中まで</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>停止: %n 個のファイルを変換、%1 個は途中まで、%2 個が失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>ファイル %1–%2 / %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>このコンプレッサーは可逆圧縮のため、設定項目はありません。</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート：</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>品質 (2 が最高、31 が最小)：</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>出力フォルダーが指定されていません。設定で出力フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>フォルダーが存在せず、作成もできません</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>出力フォルダー「%1」に書き込めません: %2。ファイルは変換されませんでした。設定で別の出力フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>ファイルを変換できませんでした。</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>「失敗」の行にポインターを合わせると理由が表示されます。</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>WMA の設定にエラーがあります。設定でリセットしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n 個のファイルのうち %1 個を変換できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 はサポートされていません。無料のビデオコーデックをダウンロードしてインストールすると解決する場合があります。ダウンロードしますか？</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n 個のファイルは変換済みです。もう一度変換しますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>固定品質 (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>平均ビットレート</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>小さいファイル</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>出力先ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>出力ファイルがファイルシステムの上限を超えました</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>ファイル名がファイルシステムに対して長すぎます</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>同じ名前の出力ファイルがすでに存在します</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>ソースが破損しています：最後まで読み取れません</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>ソースはこのプログラムでデコードできないコーデックを使用しています</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>ソースにはこの出力形式に格納できるものがありません</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>ディスクが読み書きエラーを報告しました</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>変換に失敗しました</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>ソースファイルを開けないか読み取れません</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>ソースが破損しています：データが記載の長さより前に終わっています</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>出力フォルダーに書き込めません</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>ファイルが作成される前に変換が停止されました</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>変換が進まなかったため中止しました</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>指定した範囲には変換するものがありません</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>出力フォルダーに使用できるファイル名が残っていません</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>設定にこのプログラムにない項目が指定されています</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>WMA の設定にエラーがあります。設定でリセットしてください。</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>変換したファイルが出力フォルダーにありません</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>フィルムストリップ</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>クリップ全体の映像と音声。クリックするとその位置へ移動します</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>ビデオエンコーダー %1 が見つかりません。圧縮せずに変換します。設定で別の AVI エンコーダーを指定できます。</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>オーディオエンコーダー %1 が見つかりません。圧縮せずに変換します。設定で別の AVI エンコーダーを指定できます。</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>サポートされているすべての形式</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>WMV 形式(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>MPEG 形式(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>AVI 形式(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>QuickTime 形式(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>VCD 形式(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>MP4 形式(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>DVD 形式(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>3GP 形式(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>RM 形式(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>FLV 形式(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>すべてのファイル(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Matroska 形式(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>WebM 形式(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>MPEG-TS 形式(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>AVCHD 形式(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>Blu-ray 形式(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Ogg ビデオ形式(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>MP3 オーディオ(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>AAC オーディオ(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>WAV オーディオ(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>FLAC オーディオ(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Ogg オーディオ(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Opus オーディオ(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>WMA オーディオ(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>長さは %1 秒です。%2 秒より短いファイルは追加されません。</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>このプログラムで読み取れるファイルではありません。</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 はサポートされていません。無料のビデオコーデックをダウンロードしてインストールし、このプログラムを再インストールすると解決する場合があります。ダウンロードしますか？</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>リストからすべてのファイルを取り除きますか？<byte value="xd"/>コンピューターからは削除されません。</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>変換中 %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>停止中…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>フォルダー %1 には、このプログラムが受け付ける種類の動画ファイルや音声ファイルがありません。</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>前回のセッションの %n 個のファイルを復元しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>前回のセッションのファイルリストを読み取れませんでした。</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>前回のセッションのファイルリストを読み取れませんでした。%1 として保存してあります。</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>開始時間 - 終了時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>出力形式の一覧</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>元のフレームサイズ</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>カスタムフレームサイズ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>ログは空です。</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>ログは記録されていません: %1 は通常のファイルではありません。</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>ファイルを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>フォルダーを追加(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>リストをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>変換(&amp;N)</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>失敗・中断したファイルを変換(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>一時停止(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>開始時間を設定(&amp;B)</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>終了時間を設定(&amp;E)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>設定(&amp;T)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>お問い合わせ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このプログラムについて(&amp;A)</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>ログを表示(&amp;L)</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>プレビューウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>ファイルを取り除く(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>キー操作(&amp;K)</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>出力フォルダー</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFormats</name>
    <message>
        <source>AVI- Audio Video Interleaved (*.avi)</source>
        <translation>AVI - Audio Video Interleaved (*.avi)</translation>
    </message>
    <message>
        <source>MPEG-1 Movie (*.mpg)</source>
        <translation>MPEG-1 ムービー (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>MPEG-2 ムービー (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>MPEG-4 ムービー (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>携帯電話 (*.3GP)</translation>
    </message>
    <message>
        <source>Windows Media Video (*.wmv)</source>
        <translation>Windows Media ビデオ (*.wmv)</translation>
    </message>
    <message>
        <source>Real Media (*.rm)</source>
        <translation>Real Media (*.rm)</translation>
    </message>
    <message>
        <source>Flash Video Format (*.flv)</source>
        <translation>Flash ビデオ形式 (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A - MPEG-4 オーディオ (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - MPEG Layer-3 オーディオ (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media オーディオ (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - WAVEFORM オーディオ (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 - H.265/HEVC ビデオ (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Matroska ビデオ (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - VP9/AV1 ビデオ (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - 可逆圧縮オーディオ (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - オーディオ (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · フレーム %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>再生(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>一時停止(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>開始時間を設定(&amp;B)</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>終了時間を設定(&amp;E)</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>%1 のプレビュー</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>開始時間 %1、終了時間 %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz モノラル %1 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz モノラル %2 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz ステレオ %2 kbps</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbps、最大 %3 fps + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>AVI の設定</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>構成...</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>ビデオコーデック：</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>オーディオコーデック：</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>RM の設定</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>ビデオ形式</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>フレームレート：</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>ビデオビットレート：</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>オーディオ形式</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>チャンネル：</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>周波数：</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>MPEG-4 コーデック</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>H.264 コーデック</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>MP4 の設定</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>M4A の設定：</translation>
    </message>
    <message>
        <source>WMV8</source>
        <translation>WMV8</translation>
    </message>
    <message>
        <source> WMV9</source>
        <translation> WMV9</translation>
    </message>
    <message>
        <source>WMV Settings</source>
        <translation>WMV の設定</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>WMA の設定</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP の設定</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>ビデオコーデック：</translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>ビデオビットレート：</translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>サンプリングレート：</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV の設定</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>ビデオビットレート：</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>オーディオチャンネル：</translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>オーディオビットレート：</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3 の設定</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>ビットレート：</translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>チャンネル数：</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV の設定</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>サンプリングレート：</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>サンプルあたりのビット数：</translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>WAV チャンネル：</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC MP4 の設定</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV の設定</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM の設定</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>品質 (CRF)：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>オーディオビットレート：</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC の設定</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>圧縮レベル：</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus の設定</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR を SDR に</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>HDR ビデオを HDR のまま残さず SDR に変換します</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>サラウンド音声を 7.1 まで残さずステレオにダウンミックスします</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>適合するストリームをそのまま保持</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>この形式が扱えるソースの映像と音声を再エンコードせずにそのままコピーします。カットは印の周辺だけをエンコードします</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>読み取れませんでした</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>設定ファイル %1 を読み取れません: %2。既定の設定で起動し、そのファイルは変更しません。</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>フォルダー内のすべてのメディアファイルを追加</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>ビデオまたはオーディオファイルを追加</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>ビデオ・オーディオ一括変換</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>出力形式を選択</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>リストをクリア</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>リストのすべてのファイルを変換</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>ダブルクリックでプレビュー</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時間</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>ファイルメニュー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>フレームサイズ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>ヘルプメニュー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>一時停止または再開</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>クリップ内の位置</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>現在のファイルの進行状況</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>選択したファイルを取り除く</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>取り除く</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>ここを開始時間にする</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>ここを終了時間にする</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>すべての出力形式の設定</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>この形式の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>ソースファイル</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>変換を停止</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>プレビューを停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Web サイトを開く</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>変換したファイルの保存先フォルダーを選ぶ</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Web サイトを開く</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>新しいフォルダーの名前：</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>フォルダー「%1」はここに作成できません。</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>出力ファイルを処理しています。お待ちください</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>変換を停止しました</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>変換が完了しました</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>システムエラーが発生しました。プログラムを再起動しますか？</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>AVI と RM の設定</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>MPEG の設定</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>MPEG-2 の設定</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>MPEG-4 の設定</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>WMV と WMA の設定</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP の設定</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV の設定</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3 の設定</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>出力フォルダー：</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>自動的に開く</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>出力フォルダー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>このフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC MP4 の設定</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV の設定</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM の設定</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC の設定</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus の設定</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>ビデオエンコーダー %1 が見つかりません。既定では圧縮せずに変換します。別の AVI エンコーダーを選び直せます。</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>オーディオエンコーダー %1 が見つかりません。既定では圧縮せずに変換します。別の AVI エンコーダーを選び直せます。</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>同時に変換するファイル数：</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>コア数と同じ</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>出力形式</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>非圧縮</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノラル</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ステレオ</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 ビット</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 ビット</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>ファイルを読み取れません：アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>読み取りに時間がかかりすぎました。</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>データが破損しているか不完全です (%1)。</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>このプログラムで読み取れるファイルではありません。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>ビデオストリームもオーディオストリームも見つかりません。</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>データが破損しているか不完全です：映像も音声もデコードできませんでした。</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>長さを判定できません。</translation>
    </message>
</context>
</TS>
