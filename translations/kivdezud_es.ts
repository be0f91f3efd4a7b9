<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Archivo %1 de %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>casi terminado</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>quedan unos %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>quedan unos %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>quedan unas %1 h</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>quedan unas %1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Detenido: %n archivo convertido</numerusform>
            <numerusform>Detenido: %n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Terminado: %n archivo convertido</numerusform>
            <numerusform>Terminado: %n archivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Detenido: %n archivo convertido, %1 con error</numerusform>
            <numerusform>Detenido: %n archivos convertidos, %1 con error</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Terminado: %n archivo convertido, %1 con error</numerusform>
            <numerusform>Terminado: %n archivos convertidos, %1 con error</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Detenido: %n archivo convertido, %1 sin terminar</numerusform>
            <numerusform>Detenido: %n archivos convertidos, %1 sin terminar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Detenido: %n archivo convertido, %1 sin terminar, %2 con error</numerusform>
            <numerusform>Detenido: %n archivos convertidos, %1 sin terminar, %2 con error</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Archivos %1–%2 de %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Este compresor no tiene pérdidas; no hay nada que ajustar.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Calidad (2 la mejor, 31 la más pequeña):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>No se ha indicado una carpeta de salida. Elija una carpeta de salida en la configuración.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>no existe y no se puede crear</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>No se puede escribir en la carpeta de salida «%1»: %2. No se ha convertido ningún archivo; elija otra carpeta de salida en la configuración.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>No se pudo convertir el archivo.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Sitúe el puntero sobre una fila «Error» para ver el motivo.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Error en la configuración de WMA. Restablézcala en la configuración.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>No se pudo convertir %1 de %n archivo.</numerusform>
            <numerusform>No se pudieron convertir %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 no es compatible. El problema puede resolverse descargando e instalando un códec de vídeo gratuito. ¿Quiere descargarlo?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n archivo ya se convirtió. ¿Convertirlo de nuevo?</numerusform>
            <numerusform>%n archivos ya se convirtieron. ¿Convertirlos de nuevo?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Calidad constante (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Tasa de bits media</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Archivo más pequeño</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>No queda espacio en el disco de salida</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>El archivo de salida superó el tamaño que permite el sistema de archivos</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>El nombre del archivo es demasiado largo para el sistema de archivos</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Ya existe un archivo de salida con ese nombre</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>El origen está dañado: no se puede leer hasta el final</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>El origen usa un códec que el programa no puede descodificar</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>El origen no contiene nada que este formato de salida pueda guardar</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>El disco informó de un error de lectura o escritura</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversión falló</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>No se puede abrir ni leer el archivo de origen</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>El origen está dañado: sus datos terminan antes de la duración indicada</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>No se puede escribir en la carpeta de salida</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>La conversión se detuvo antes de crear un archivo</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>La conversión no avanzaba y se abandonó</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>El tramo marcado no contiene nada que convertir</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>No queda ningún nombre de archivo libre en la carpeta de salida</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>La configuración indica algo que el programa no tiene</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Error en la configuración de WMA. Restablézcala en la configuración.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>El archivo convertido falta en la carpeta de salida</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de fotogramas</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Imágenes y sonido de todo el clip; un clic va allí</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>No se encuentra el codificador de vídeo %1. El programa convertirá sin compresión. Puede elegir otro codificador AVI en la configuración.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>No se encuentra el codificador de audio %1. El programa convertirá sin compresión. Puede elegir otro codificador AVI en la configuración.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Todos los formatos compatibles</translation>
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
        <translation>Todos los archivos(*.*)</translation>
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
        <translation>Formato de vídeo Ogg(*.ogv;)</translation>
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
        <translation>Dura %1 segundos; los archivos de menos de %2 segundos no se añaden.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>No es un archivo que el programa pueda leer.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 no es compatible. El problema puede resolverse descargando e instalando un códec de vídeo gratuito y reinstalando el programa. ¿Quiere descargarlo?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Convirtiendo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>¿Seguro que quiere quitar todos los archivos de la lista?<byte value="xd"/>No se eliminarán de su equipo.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Convirtiendo %1 %</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Deteniendo…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>La carpeta %1 no contiene ningún archivo de vídeo o audio de los tipos que admite el programa.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>¿Restaurar %n archivo de su última sesión?</numerusform>
            <numerusform>¿Restaurar los %n archivos de su última sesión?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>No se pudo leer la lista de archivos de su última sesión.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>No se pudo leer la lista de archivos de su última sesión; se ha guardado como %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Inicio - Fin</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>Archivos de origen</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formatos de salida</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Tamaño de imagen original</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Tamaño de imagen personalizado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>El registro está vacío.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>No se lleva ningún registro: %1 no es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Añadir archivos</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Añadir &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nvertir</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Convertir los archivos con &amp;error e interrumpidos</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Fijar el &amp;inicio</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Fijar el &amp;final</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Confi&amp;guración</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>C&amp;ontenido</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>Co&amp;ntacto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar el &amp;registro</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Ventana de vista previa</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Quitar archivos</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>Ata&amp;jos de teclado</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de salida</translation>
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
        <translation>Película MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>Película MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>Película MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Teléfono móvil (*.3GP)</translation>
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
        <translation>MP4 - Vídeo H.265/HEVC (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Vídeo Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - Vídeo VP9/AV1 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - Audio sin pérdidas (*.flac)</translation>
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
        <translation>%1 · fotograma %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Fijar el &amp;inicio</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Fijar el &amp;final</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vista previa de %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Inicio %1, final %2</translation>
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
        <translation>AC-3 %L1 kHz estéreo %2 kbps</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbps, hasta %3 fps + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Configuración de AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Códec de vídeo:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Códec de audio:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Configuración de RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Fotogramas por segundo:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Tasa de bits de vídeo:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Formato de audio</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Canales:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>Códec MPEG-4</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>Códec H.264</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>Configuración de MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Configuración de M4A:</translation>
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
        <translation>Configuración de WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Configuración de WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Configuración de 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Códec de vídeo: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Tasa de bits de vídeo: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Muestreo de audio:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Configuración de FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Tasa de bits de vídeo:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Canales de audio: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Tasa de bits de audio: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Configuración de MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Tasa de bits: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Canales: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Configuración de WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Frecuencia de muestreo:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bits por muestra: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Canales WAV: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Configuración de MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Configuración de MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Configuración de WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Calidad (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Tasa de bits de audio:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Configuración de FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Nivel de compresión:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Configuración de Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR a SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Convertir el vídeo HDR a SDR en lugar de mantenerlo en HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Mezclar el sonido envolvente en estéreo en lugar de mantener hasta 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Conservar las pistas que ya encajan</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Copiar tal cual el vídeo y el audio de la fuente que este formato admite, sin volver a codificarlos; un recorte solo se codifica alrededor de sus marcas</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>No se puede leer el archivo de configuración %1: %2. El programa se inicia con la configuración predeterminada y deja ese archivo como está.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Añadir todos los archivos multimedia de una carpeta</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Añadir archivos de vídeo o audio</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Conversor de vídeo y audio por lotes</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Elegir el formato de salida</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Convertir todos los archivos de la lista</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Doble clic: vista previa</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menú Archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menú Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausar o reanudar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Posición en el clip</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Progreso del archivo actual</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Quitar los archivos seleccionados</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Fijar el inicio aquí</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Fijar el final aquí</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Configuración de todos los formatos de salida</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Configuración de este formato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Archivos de origen</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Detener la conversión</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Detener la vista previa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Elegir la carpeta de los archivos convertidos</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nombre de la nueva carpeta:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>La carpeta «%1» no se puede crear aquí.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Procesando el archivo de salida. Espere, por favor</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversión detenida</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversión terminada</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Se ha producido un error del sistema. ¿Quiere reiniciar el programa?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Configuración de AVI y RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Configuración de MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Configuración de MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Configuración de MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Configuración de WMV y WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Configuración de 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Configuración de FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Configuración de MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Configuración de WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Abrir automáticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>No se puede crear esta carpeta.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Configuración de MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Configuración de MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Configuración de WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Configuración de FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Configuración de Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>No se encuentra el codificador de vídeo %1. De forma predeterminada se convierte sin compresión. Puede elegir otro codificador AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>No se encuentra el codificador de audio %1. De forma predeterminada se convierte sin compresión. Puede elegir otro codificador AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Archivos convertidos a la vez:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>Tantos como núcleos</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formatos de salida</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Sin compresión</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>No se puede leer el archivo: permiso denegado.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>La lectura tardó demasiado.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Sus datos están dañados o incompletos (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>No es un archivo que el programa pueda leer.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>No se encontró ninguna pista de vídeo ni de audio.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Sus datos están dañados o incompletos: no se pudo descodificar ni imagen ni sonido.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>No se puede determinar su duración.</translation>
    </message>
</context>
</TS>
