<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>almost done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Stopped: %n file converted</numerusform>
            <numerusform>Stopped: %n files converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Done: %n file converted</numerusform>
            <numerusform>Done: %n files converted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Stopped: %n file converted, %1 failed</numerusform>
            <numerusform>Stopped: %n files converted, %1 failed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Done: %n file converted, %1 failed</numerusform>
            <numerusform>Done: %n files converted, %1 failed</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Stopped: %n file converted, %1 cut short</numerusform>
            <numerusform>Stopped: %n files converted, %1 cut short</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Stopped: %n file converted, %1 cut short, %2 failed</numerusform>
            <numerusform>Stopped: %n files converted, %1 cut short, %2 failed</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>%1 of %n file could not be converted.</numerusform>
            <numerusform>%1 of %n files could not be converted.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n file was already converted. Convert it again?</numerusform>
            <numerusform>%n files were already converted. Convert them again?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Restore the %n file of your last session?</numerusform>
            <numerusform>Restore the %n files of your last session?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::OutputFormats</name>
    <message>
        <source>AVI- Audio Video Interleaved (*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-1 Movie (*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Video (*.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real Media (*.rm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Video Format (*.flv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> WMV9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
