<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>第 %1 个文件，共 %2 个</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>即将完成</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>大约还剩 %1 秒</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>大约还剩 %1 分钟</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>大约还剩 %1 分 %2 秒</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>大约还剩 %1 小时</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>大约还剩 %1 小时 %2 分钟</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>已停止：已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>已完成：已转换 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>已停止：已转换 %n 个文件，%1 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>已完成：已转换 %n 个文件，%1 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>已停止：已转换 %n 个文件，%1 个未完成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>已停止：已转换 %n 个文件，%1 个未完成，%2 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>第 %1–%2 个文件，共 %3 个</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>此压缩器为无损压缩，没有可设置的选项。</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>质量（2 最好，31 文件最小）：</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>未指定输出文件夹。请在设置中选择输出文件夹。</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>该文件夹不存在且无法创建</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>无法写入输出文件夹“%1”：%2。没有转换任何文件；请在设置中选择其他输出文件夹。</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>无法转换该文件。</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>将鼠标指向“失败”行可查看原因。</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>WMA 设置错误。请在设置中重置。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个无法转换。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>不支持 %1。下载并安装免费的视频解码器也许可以解决此问题。是否下载？</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>已有 %n 个文件转换过。要再次转换它们吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>恒定质量 (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>平均比特率</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>较快</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>较小文件</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>输出磁盘空间不足</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>输出文件超出了文件系统允许的大小</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>文件名对于文件系统来说过长</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>同名的输出文件已存在</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>源文件已损坏：无法读取到结尾</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>源文件使用了本程序无法解码的编解码器</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>源文件中没有此输出格式可以容纳的内容</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>磁盘报告了读写错误</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>无法打开或读取源文件</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>源文件已损坏：数据在标称时长之前就结束了</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>无法写入输出文件夹</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>转换在生成文件之前已停止</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>转换没有进展，已放弃</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>标记的片段中没有可转换的内容</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>输出文件夹中已没有可用的文件名</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>设置中指定了本程序没有的项目</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>WMA 设置错误。请在设置中重置。</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>输出文件夹中缺少已转换的文件</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>胶片条</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>整个片段的画面和声音；单击即可跳转到该处</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>找不到视频编码器 %1。程序将不压缩进行转换。您可以在设置中指定其他 AVI 编码器。</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>找不到音频编码器 %1。程序将不压缩进行转换。您可以在设置中指定其他 AVI 编码器。</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>所有支持的格式</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>WMV 格式(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>MPEG 格式(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>AVI 格式(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>QuickTime 格式(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>VCD 格式(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>MP4 格式(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>DVD 格式(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>3GP 格式(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>RM 格式(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>FLV 格式(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>所有文件(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Matroska 格式(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>WebM 格式(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>MPEG-TS 格式(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>AVCHD 格式(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>蓝光格式(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Ogg 视频格式(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>MP3 音频(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>AAC 音频(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>WAV 音频(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>FLAC 音频(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Ogg 音频(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Opus 音频(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>WMA 音频(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>时长为 %1 秒；短于 %2 秒的文件不会被添加。</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>本程序无法读取该文件。</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>不支持 %1。下载并安装免费的视频解码器，然后重新安装本程序，也许可以解决此问题。是否下载？</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>确定要从列表中移除所有文件吗？<byte value="xd"/>文件不会从您的计算机中删除。</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>正在转换 %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>正在停止…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>文件夹 %1 中没有本程序可接受类型的视频或音频文件。</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>是否恢复上次会话的 %n 个文件？</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>无法读取上次会话的文件列表。</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>无法读取上次会话的文件列表；已将其保留为 %1。</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>开始时间 - 结束时间</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>输出格式列表</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>原始画面尺寸</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>自定义画面尺寸</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>日志为空。</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>未记录日志：%1 不是普通文件。</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>添加文件(&amp;A)</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>添加文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清空列表(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>转换(&amp;N)</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>转换失败和中断的文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>设置开始时间(&amp;B)</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>设置结束时间(&amp;E)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>设置(&amp;T)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>联系我们(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>显示日志(&amp;L)</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>预览窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>移除文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>快捷键(&amp;K)</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>输出文件夹</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFormats</name>
    <message>
        <source>AVI- Audio Video Interleaved (*.avi)</source>
        <translation>AVI - 音频视频交错格式 (*.avi)</translation>
    </message>
    <message>
        <source>MPEG-1 Movie (*.mpg)</source>
        <translation>MPEG-1 影片 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>MPEG-2 影片 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>MPEG-4 影片 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>手机 (*.3GP)</translation>
    </message>
    <message>
        <source>Windows Media Video (*.wmv)</source>
        <translation>Windows Media 视频 (*.wmv)</translation>
    </message>
    <message>
        <source>Real Media (*.rm)</source>
        <translation>Real Media (*.rm)</translation>
    </message>
    <message>
        <source>Flash Video Format (*.flv)</source>
        <translation>Flash 视频格式 (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A - MPEG-4 音频 (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - MPEG Layer-3 音频 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media 音频 (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - 波形音频 (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 - H.265/HEVC 视频 (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Matroska 视频 (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - VP9/AV1 视频 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - 无损音频 (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - 音频 (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · 第 %2 帧</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>暂停(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>设置开始时间(&amp;B)</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>设置结束时间(&amp;E)</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>预览 %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>开始时间 %1，结束时间 %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz 单声道 %1 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz 单声道 %2 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz 立体声 %2 kbps</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbps，最高 %3 帧/秒 + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>AVI 设置</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>配置...</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>视频编解码器：</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>音频编解码器：</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>RM 设置</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>视频格式</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>视频比特率：</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>声道：</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率：</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>MPEG-4 编码</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>H.264 编码</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>MP4 设置</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>M4A 设置：</translation>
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
        <translation>WMV 设置</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>WMA 设置</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP 设置</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>视频编解码器：</translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>视频比特率：</translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>音频采样率：</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV 设置</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>视频比特率：</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>音频声道：</translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>音频比特率：</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3 设置</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>声道数：</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV 设置</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>采样率：</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>采样位数：</translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>WAV 声道：</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC MP4 设置</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV 设置</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM 设置</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>质量 (CRF)：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>音频比特率：</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC 设置</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>压缩级别：</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus 设置</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR 转 SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>将 HDR 视频转换为 SDR，而不是保留 HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>将环绕声缩混为立体声，而不是保留最多 7.1 声道</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>保留已适用的流</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>直接复制此格式可容纳的源视频和音频，不重新编码；剪切时只在标记附近重新编码</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>无法读取它</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>无法读取设置文件 %1：%2。程序将使用默认设置启动，并保持该文件不变。</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>添加文件夹中的所有媒体文件</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>添加视频或音频文件</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>视频和音频批量转换器</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>选择输出格式</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>转换列表中的所有文件</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>双击文件进行预览</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>文件菜单</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>帮助菜单</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>输出格式</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>暂停或继续</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>片段中的位置</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>当前文件的进度</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>移除选中的文件</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>在此设置开始时间</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>在此设置结束时间</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>所有输出格式的设置</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>此格式的设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>源文件</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>后退一步</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>前进一步</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>停止转换</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>停止预览</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>访问我们的网站</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>选择转换后文件的保存文件夹</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>访问我们的网站</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>“%1”不是文件夹。</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>新文件夹的名称：</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>无法在此处创建文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>正在处理输出文件，请稍候</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>转换已完成</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>发生系统错误，是否重新启动本程序？</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>AVI 和 RM 设置</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>MPEG 设置</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>MPEG-2 设置</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>MPEG-4 设置</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>WMV 和 WMA 设置</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP 设置</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV 设置</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3 设置</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV 设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>自动打开</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>输出文件夹</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>无法创建此文件夹。</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC MP4 设置</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV 设置</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM 设置</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC 设置</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus 设置</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>找不到视频编码器 %1。默认设置为不压缩转换。您可以重新选择 AVI 编码器。</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>找不到音频编码器 %1。默认设置为不压缩转换。您可以重新选择 AVI 编码器。</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>同时转换的文件数：</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>与处理器核心数相同</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>输出格式</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>完全不压缩</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>单声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 位</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>无法读取该文件：权限不足。</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>读取耗时过长。</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>其数据已损坏或不完整 (%1)。</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>本程序无法读取该文件。</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>这是一个文件夹。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>该文件不存在。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>该文件为空。</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>未找到视频或音频流。</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>其数据已损坏或不完整：无法解码任何画面或声音。</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>无法确定其时长。</translation>
    </message>
</context>
</TS>
