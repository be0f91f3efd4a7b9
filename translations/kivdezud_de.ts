<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>fast fertig</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>noch etwa %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>noch etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>noch etwa %1 h</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>noch etwa %1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Angehalten: %n Datei umgewandelt</numerusform>
            <numerusform>Angehalten: %n Dateien umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Fertig: %n Datei umgewandelt</numerusform>
            <numerusform>Fertig: %n Dateien umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Angehalten: %n Datei umgewandelt, %1 fehlgeschlagen</numerusform>
            <numerusform>Angehalten: %n Dateien umgewandelt, %1 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Fertig: %n Datei umgewandelt, %1 fehlgeschlagen</numerusform>
            <numerusform>Fertig: %n Dateien umgewandelt, %1 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Angehalten: %n Datei umgewandelt, %1 vorzeitig beendet</numerusform>
            <numerusform>Angehalten: %n Dateien umgewandelt, %1 vorzeitig beendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Angehalten: %n Datei umgewandelt, %1 vorzeitig beendet, %2 fehlgeschlagen</numerusform>
            <numerusform>Angehalten: %n Dateien umgewandelt, %1 vorzeitig beendet, %2 fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Dateien %1–%2 von %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Dieser Kompressor ist verlustfrei; es gibt nichts einzustellen.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Qualität (2 beste, 31 kleinste):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>Es ist kein Ausgabeordner angegeben. Bitte wählen Sie in den Einstellungen einen Ausgabeordner.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>er existiert nicht und kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>In den Ausgabeordner „%1“ kann nicht geschrieben werden: %2. Es wurde keine Datei umgewandelt; bitte wählen Sie in den Einstellungen einen anderen Ausgabeordner.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Die Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Zeigen Sie auf eine Zeile mit „Fehlgeschlagen“, um den Grund zu sehen.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Fehler in den WMA-Einstellungen. Bitte setzen Sie sie in den Einstellungen zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>%1 von %n Datei konnte nicht umgewandelt werden.</numerusform>
            <numerusform>%1 von %n Dateien konnten nicht umgewandelt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 wird nicht unterstützt. Das Problem lässt sich vielleicht durch Herunterladen und Installieren eines freien Video-Codecs lösen. Möchten Sie ihn herunterladen?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n Datei wurde schon umgewandelt. Noch einmal umwandeln?</numerusform>
            <numerusform>%n Dateien wurden schon umgewandelt. Noch einmal umwandeln?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Konstante Qualität (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Durchschnittliche Bitrate</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Kleinere Datei</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>Kein freier Speicherplatz auf dem Ausgabelaufwerk</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>Die Ausgabedatei ist größer geworden, als das Dateisystem erlaubt</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>Der Dateiname ist für das Dateisystem zu lang</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Eine Ausgabedatei mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>Die Quelle ist beschädigt: Sie kann nicht bis zum Ende gelesen werden</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>Die Quelle verwendet einen Codec, den das Programm nicht dekodieren kann</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>Die Quelle enthält nichts, was dieses Ausgabeformat aufnehmen kann</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>Das Laufwerk hat einen Lese- oder Schreibfehler gemeldet</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>Die Umwandlung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Die Quelldatei kann nicht geöffnet oder gelesen werden</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>Die Quelle ist beschädigt: Ihre Daten enden vor der angegebenen Länge</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>In den Ausgabeordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>Die Umwandlung wurde angehalten, bevor eine Datei entstand</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>Die Umwandlung kam nicht voran und wurde aufgegeben</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>Der markierte Abschnitt enthält nichts zum Umwandeln</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>Im Ausgabeordner ist kein freier Dateiname mehr übrig</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>Die Einstellungen nennen etwas, das das Programm nicht kennt</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Fehler in den WMA-Einstellungen. Bitte setzen Sie sie in den Einstellungen zurück.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>Die umgewandelte Datei fehlt im Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Filmstreifen</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Bilder und Ton des ganzen Clips; ein Klick springt dorthin</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Der Video-Encoder %1 wurde nicht gefunden. Das Programm wandelt ohne Kompression um. In den Einstellungen können Sie einen anderen AVI-Encoder wählen.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Der Audio-Encoder %1 wurde nicht gefunden. Das Programm wandelt ohne Kompression um. In den Einstellungen können Sie einen anderen AVI-Encoder wählen.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Alle unterstützten Formate</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>WMV-Format(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>MPEG-Format(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>AVI-Format(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>QuickTime-Format(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>VCD-Format(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>MP4-Format(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>DVD-Format(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>3GP-Format(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>RM-Format(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>FLV-Format(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Alle Dateien(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Matroska-Format(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>WebM-Format(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>MPEG-TS-Format(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>AVCHD-Format(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>Blu-ray-Format(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Ogg-Video-Format(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>MP3-Audio(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>AAC-Audio(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>WAV-Audio(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>FLAC-Audio(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Ogg-Audio(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Opus-Audio(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>WMA-Audio(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>Sie dauert %1 Sekunden; Dateien, die kürzer als %2 Sekunden sind, werden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Das Programm kann diese Datei nicht lesen.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 wird nicht unterstützt. Das Problem lässt sich vielleicht durch Herunterladen und Installieren eines freien Video-Codecs und eine Neuinstallation des Programms lösen. Möchten Sie ihn herunterladen?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Wird umgewandelt</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Wirklich alle Dateien aus der Liste entfernen?<byte value="xd"/>Sie werden nicht von Ihrem Rechner gelöscht.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Wird umgewandelt %1 %</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>Der Ordner %1 enthält keine Video- oder Audiodatei der Arten, die das Programm aufnimmt.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Die %n Datei der letzten Sitzung wiederherstellen?</numerusform>
            <numerusform>Die %n Dateien der letzten Sitzung wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>Die Dateiliste der letzten Sitzung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>Die Dateiliste der letzten Sitzung konnte nicht gelesen werden; sie wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Anfang - Ende</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Ausgabeformate</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Originale Bildgröße</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Eigene Bildgröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Das Protokoll ist leer.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Es wird kein Protokoll geführt: %1 ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>Datei &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Fehlgeschlagene und unterbrochene Dateien um&amp;wandeln</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>An&amp;fang setzen</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>E&amp;nde setzen</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Einstellun&amp;gen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>&amp;Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Vorschaufenster</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>Dateien &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Ausgabeordner</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFormats</name>
    <message>
        <source>AVI- Audio Video Interleaved (*.avi)</source>
        <translation>AVI – Audio Video Interleaved (*.avi)</translation>
    </message>
    <message>
        <source>MPEG-1 Movie (*.mpg)</source>
        <translation>MPEG-1-Film (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>MPEG-2-Film (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>MPEG-4-Film (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Mobiltelefon (*.3GP)</translation>
    </message>
    <message>
        <source>Windows Media Video (*.wmv)</source>
        <translation>Windows Media Video (*.wmv)</translation>
    </message>
    <message>
        <source>Real Media (*.rm)</source>
        <translation>Real Media (*.rm)</translation>
    </message>
    <message>
        <source>Flash Video Format (*.flv)</source>
        <translation>Flash-Video-Format (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A – MPEG-4-Audio (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 – MPEG-Layer-3-Audio (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA – Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV – WAVEFORM-Audio (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 – H.265/HEVC-Video (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV – Matroska-Video (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM – VP9/AV1-Video (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC – Verlustfreies Audio (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus – Audio (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · Bild %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>An&amp;fang setzen</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>E&amp;nde setzen</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Anfang %1, Ende %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz Mono %1 kbit/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz Mono %2 kbit/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz Stereo %2 kbit/s</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbit/s, bis %3 B/s + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>AVI-Einstellungen</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Einrichten …</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Video-Codec:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Audio-Codec:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>RM-Einstellungen</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Videoformat</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Video-Bitrate:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Audioformat</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>MPEG-4-Codec</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>H.264-Codec</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>MP4-Einstellungen</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>M4A-Einstellungen:</translation>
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
        <translation>WMV-Einstellungen</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>WMA-Einstellungen</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP-Einstellungen</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Video-Codec: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Video-Bitrate: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV-Einstellungen</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Video-Bitrate:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Audiokanäle: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Audio-Bitrate: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3-Einstellungen</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Bitrate: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Kanäle: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV-Einstellungen</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bits pro Abtastwert: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>WAV-Kanäle: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC-MP4-Einstellungen</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV-Einstellungen</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM-Einstellungen</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Qualität (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Audio-Bitrate:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC-Einstellungen</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Kompressionsstufe:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus-Einstellungen</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR zu SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>HDR-Video in SDR umwandeln, statt es als HDR zu behalten</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Raumklang auf Stereo heruntermischen, statt bis zu 7.1 zu behalten</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Passende Spuren unverändert übernehmen</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Video und Audio der Quelle, die dieses Format so aufnehmen kann, unverändert kopieren statt neu zu kodieren; ein Schnitt wird nur um seine Marken herum neu kodiert</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Das Programm startet mit den Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Alle Mediendateien eines Ordners hinzufügen</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Video- oder Audiodateien hinzufügen</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Stapelkonverter für Video und Audio</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Ausgabeformat wählen</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Alle Dateien der Liste umwandeln</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Doppelklick: Vorschau</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Dateimenü</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Hilfemenü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausieren oder fortsetzen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Position im Clip</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Fortschritt der aktuellen Datei</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Anfang hier setzen</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Ende hier setzen</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Einstellungen aller Ausgabeformate</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Einstellungen dieses Formats</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Quelldateien</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Schritt vor</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Umwandlung anhalten</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Vorschau anhalten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Den Ordner für die umgewandelten Dateien wählen</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>Der Ordner „%1“ kann hier nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Die Ausgabedatei wird verarbeitet. Bitte warten</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Umwandlung angehalten</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Ein Systemfehler ist aufgetreten. Möchten Sie das Programm neu starten?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>AVI- und RM-Einstellungen</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>MPEG-Einstellungen</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>MPEG-2-Einstellungen</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>MPEG-4-Einstellungen</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>WMV- und WMA-Einstellungen</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>3GP-Einstellungen</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>FLV-Einstellungen</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>MP3-Einstellungen</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>WAV-Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Dieser Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>H.265/HEVC-MP4-Einstellungen</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>MKV-Einstellungen</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>WebM-Einstellungen</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>FLAC-Einstellungen</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Opus-Einstellungen</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Der Video-Encoder %1 wurde nicht gefunden. Standardmäßig wird ohne Kompression umgewandelt. Sie können einen anderen AVI-Encoder wählen.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Der Audio-Encoder %1 wurde nicht gefunden. Standardmäßig wird ohne Kompression umgewandelt. Sie können einen anderen AVI-Encoder wählen.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Gleichzeitig umgewandelte Dateien:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>So viele wie Prozessorkerne</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Ausgabeformate</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Völlig unkomprimiert</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Die Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>Das Lesen dauerte zu lange.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Ihre Daten sind beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Das Programm kann diese Datei nicht lesen.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Das ist ein Ordner.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Es wurde kein Video- oder Audiostrom gefunden.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Ihre Daten sind beschädigt oder unvollständig: Weder Bild noch Ton konnten dekodiert werden.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Ihre Länge lässt sich nicht bestimmen.</translation>
    </message>
</context>
</TS>
