<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>File %1 di %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>quasi finito</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>circa %1 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>circa %1 min rimanenti</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>circa %1 min %2 s rimanenti</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>circa %1 h rimanenti</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>circa %1 h %2 min rimanenti</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Interrotto: %n file convertito</numerusform>
            <numerusform>Interrotto: %n file convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Completato: %n file convertito</numerusform>
            <numerusform>Completato: %n file convertiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Interrotto: %n file convertito, non riusciti: %1</numerusform>
            <numerusform>Interrotto: %n file convertiti, non riusciti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Completato: %n file convertito, non riusciti: %1</numerusform>
            <numerusform>Completato: %n file convertiti, non riusciti: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Interrotto: %n file convertito, incompleti: %1</numerusform>
            <numerusform>Interrotto: %n file convertiti, incompleti: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Interrotto: %n file convertito, incompleti: %1, non riusciti: %2</numerusform>
            <numerusform>Interrotto: %n file convertiti, incompleti: %1, non riusciti: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>File %1–%2 di %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Questo compressore è senza perdita; non c&apos;è nulla da impostare.</translation>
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
        <translation>Qualità (2 migliore, 31 più piccolo):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>Nessuna cartella di destinazione indicata. Scegli una cartella di destinazione nelle impostazioni.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>non esiste e non può essere creata</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>Impossibile scrivere nella cartella di destinazione «%1»: %2. Nessun file è stato convertito; scegli un&apos;altra cartella di destinazione nelle impostazioni.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Impossibile convertire il file.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Passa il puntatore su una riga «Non riuscito» per vederne il motivo.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Errore nelle impostazioni WMA. Ripristinale nelle impostazioni.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>Impossibile convertire %1 di %n file.</numerusform>
            <numerusform>Impossibile convertire %1 di %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 non è supportato. Il problema si può risolvere scaricando e installando un codec video gratuito. Vuoi scaricarlo?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n file è già stato convertito. Convertirlo di nuovo?</numerusform>
            <numerusform>%n file sono già stati convertiti. Convertirli di nuovo?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Qualità costante (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Bitrate medio</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>File più piccolo</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>Spazio esaurito sul disco di destinazione</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>Il file di destinazione è diventato più grande di quanto il file system consenta</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>Il nome del file è troppo lungo per il file system</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Esiste già un file di destinazione con quel nome</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>L&apos;origine è danneggiata: non può essere letta fino alla fine</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>L&apos;origine usa un codec che il programma non sa decodificare</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>L&apos;origine non contiene nulla che questo formato possa accogliere</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>Il disco ha segnalato un errore di lettura o scrittura</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversione non è riuscita</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Impossibile aprire o leggere il file di origine</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>L&apos;origine è danneggiata: i suoi dati finiscono prima della durata dichiarata</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>Impossibile scrivere nella cartella di destinazione</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>La conversione è stata interrotta prima di creare un file</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>La conversione non avanzava ed è stata abbandonata</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>L&apos;intervallo segnato non contiene nulla da convertire</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>Nella cartella di destinazione non resta alcun nome di file libero</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>Le impostazioni indicano qualcosa che il programma non ha</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Errore nelle impostazioni WMA. Ripristinale nelle impostazioni.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>Il file convertito manca nella cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicola</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Immagini e suono dell’intera clip; un clic porta lì</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Codificatore video %1 non trovato. Il programma convertirà senza compressione. Puoi scegliere un altro codificatore AVI nelle impostazioni.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Codificatore audio %1 non trovato. Il programma convertirà senza compressione. Puoi scegliere un altro codificatore AVI nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Tutti i formati supportati</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>Formato WMV(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>Formato MPEG(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>Formato AVI(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>Formato QuickTime(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>Formato VCD(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>Formato MP4(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>Formato DVD(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>Formato 3GP(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>Formato RM(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>Formato FLV(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Tutti i file(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Formato Matroska(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>Formato WebM(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>Formato MPEG-TS(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>Formato AVCHD(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>Formato Blu-ray(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Formato video Ogg(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>Audio MP3(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>Audio AAC(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>Audio WAV(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>Audio FLAC(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Audio Ogg(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Audio Opus(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>Audio WMA(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>Dura %1 secondi; i file più brevi di %2 secondi non vengono aggiunti.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Non è un file che il programma sa leggere.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 non è supportato. Il problema si può risolvere scaricando e installando un codec video gratuito e reinstallando il programma. Vuoi scaricarlo?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Vuoi davvero togliere tutti i file dall&apos;elenco?<byte value="xd"/>Non verranno eliminati dal computer.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Conversione %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arresto in corso…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>La cartella %1 non contiene file video o audio dei tipi che il programma accetta.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Ripristinare %n file dell&apos;ultima sessione?</numerusform>
            <numerusform>Ripristinare i %n file dell&apos;ultima sessione?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>Impossibile leggere l&apos;elenco dei file dell&apos;ultima sessione.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>Impossibile leggere l&apos;elenco dei file dell&apos;ultima sessione; è stato conservato come %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Inizio - Fine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di destinazione</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formati di destinazione</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Dimensione originale dell&apos;immagine</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Dimensione personalizzata dell&apos;immagine</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Il registro è vuoto.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Nessun registro viene tenuto: %1 non è un file normale.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Aggiungi file</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nverti</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Converti i file non &amp;riusciti e interrotti</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Imposta &amp;inizio</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Imposta &amp;fine</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Impos&amp;tazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>C&amp;ontattaci</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostra &amp;registro</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Finestra di anteprima</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Rimuovi file</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasti</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Cartella di destinazione</translation>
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
        <translation>Filmato MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>Filmato MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>Filmato MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Telefono cellulare (*.3GP)</translation>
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
        <translation>Formato Flash Video (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A - Audio MPEG-4 (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - Audio MPEG Layer-3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - Audio WAVEFORM (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 - Video H.265/HEVC (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Video Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - Video VP9/AV1 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - Audio senza perdita (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - Audio (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · fotogramma %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Ri&amp;produci</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Fer&amp;ma</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Imposta &amp;inizio</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Imposta &amp;fine</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Anteprima di %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Inizio %1, fine %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz mono %1 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz mono %2 kbps</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz stereo %2 kbps</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbps, fino a %3 fps + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Impostazioni AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configura...</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Codec video:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Codec audio:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Impostazioni RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Formato video</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Bitrate video:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Formato audio</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Canali:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>Codec MPEG-4</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>Codec H.264</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>Impostazioni MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Impostazioni M4A:</translation>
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
        <translation>Impostazioni WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Impostazioni WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Impostazioni 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Codec video: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Bitrate video: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Campionamento audio:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Impostazioni FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Bitrate video:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Canali audio: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Bitrate audio: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Impostazioni MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Bitrate: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Canali: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Impostazioni WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frequenza di campionamento:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bit per campione: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Canali WAV: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Impostazioni MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Impostazioni MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Impostazioni WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Qualità (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Bitrate audio:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Impostazioni FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Livello di compressione:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Impostazioni Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>Da HDR a SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Converti il video HDR in SDR invece di mantenerlo HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Riduci l&apos;audio surround a stereo invece di mantenere fino a 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Mantieni i flussi già adatti</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Copia così come sono il video e l&apos;audio della sorgente che questo formato accetta, senza ricodificarli; un taglio viene ricodificato solo attorno ai suoi segni</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>è più grande di %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>non è stato possibile leggerlo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Impossibile leggere il file delle impostazioni %1: %2. Il programma si avvia con le impostazioni predefinite e lascia quel file così com&apos;è.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Aggiungi tutti i file multimediali di una cartella</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Aggiungi file video o audio</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Convertitore video e audio in blocco</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Scegli il formato di destinazione</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Converti tutti i file dell&apos;elenco</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Altra</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Doppio clic: anteprima</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu File</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato di destinazione</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Metti in pausa o riprendi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Posizione nella clip</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Avanzamento del file corrente</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Rimuovi i file selezionati</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Imposta qui l&apos;inizio</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Imposta qui la fine</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Impostazioni di tutti i formati di destinazione</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Impostazioni di questo formato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>File di origine</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Ferma la conversione</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Ferma l&apos;anteprima</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visita il nostro sito web</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largh.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Scegliere la cartella dei file convertiti</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Visita il nostro sito web</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» non è una cartella.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nome della nuova cartella:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>La cartella «%1» non può essere creata qui.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Elaborazione del file di destinazione. Attendere</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversione interrotta</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversione completata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Si è verificato un errore di sistema. Vuoi riavviare il programma?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Impostazioni AVI e RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Impostazioni MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Impostazioni MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Impostazioni MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Impostazioni WMV e WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Impostazioni 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Impostazioni FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Impostazioni MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Impostazioni WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Cartella di destinazione:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Apri automaticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Impossibile creare questa cartella.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Impostazioni MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Impostazioni MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Impostazioni WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Impostazioni FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Impostazioni Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Codificatore video %1 non trovato. L&apos;impostazione predefinita converte senza compressione. Puoi scegliere un altro codificatore AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Codificatore audio %1 non trovato. L&apos;impostazione predefinita converte senza compressione. Puoi scegliere un altro codificatore AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>File convertiti contemporaneamente:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>Quanti sono i core</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formati di destinazione</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Non compresso</translation>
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
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Impossibile leggere il file: permesso negato.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>La lettura ha richiesto troppo tempo.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>I suoi dati sono danneggiati o incompleti (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Non è un file che il programma sa leggere.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Non è stato trovato alcun flusso video o audio.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>I suoi dati sono danneggiati o incompleti: non è stato possibile decodificare né immagini né suono.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Non è possibile determinarne la durata.</translation>
    </message>
</context>
</TS>
