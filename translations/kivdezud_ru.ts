<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Файл %1 из %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>почти готово</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>осталось около %1 с</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>осталось около %1 мин</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>осталось около %1 мин %2 с</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>осталось около %1 ч</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>осталось около %1 ч %2 мин</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Остановлено: преобразован %n файл</numerusform>
            <numerusform>Остановлено: преобразовано %n файла</numerusform>
            <numerusform>Остановлено: преобразовано %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Готово: преобразован %n файл</numerusform>
            <numerusform>Готово: преобразовано %n файла</numerusform>
            <numerusform>Готово: преобразовано %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Остановлено: преобразован %n файл, с ошибкой: %1</numerusform>
            <numerusform>Остановлено: преобразовано %n файла, с ошибкой: %1</numerusform>
            <numerusform>Остановлено: преобразовано %n файлов, с ошибкой: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Готово: преобразован %n файл, с ошибкой: %1</numerusform>
            <numerusform>Готово: преобразовано %n файла, с ошибкой: %1</numerusform>
            <numerusform>Готово: преобразовано %n файлов, с ошибкой: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Остановлено: преобразован %n файл, не до конца: %1</numerusform>
            <numerusform>Остановлено: преобразовано %n файла, не до конца: %1</numerusform>
            <numerusform>Остановлено: преобразовано %n файлов, не до конца: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Остановлено: преобразован %n файл, не до конца: %1, с ошибкой: %2</numerusform>
            <numerusform>Остановлено: преобразовано %n файла, не до конца: %1, с ошибкой: %2</numerusform>
            <numerusform>Остановлено: преобразовано %n файлов, не до конца: %1, с ошибкой: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Файлы %1–%2 из %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Этот кодек сжимает без потерь; настраивать нечего.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> кбит/с</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Качество (2 — лучшее, 31 — наименьший размер):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>Папка для сохранения не указана. Выберите папку для сохранения в настройках.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>она не существует и не может быть создана</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>Невозможно записать в папку для сохранения «%1»: %2. Ни один файл не был преобразован; выберите другую папку для сохранения в настройках.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Не удалось преобразовать файл.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Наведите указатель на строку «Ошибка», чтобы увидеть причину.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Ошибка в настройках WMA. Сбросьте их в окне настроек.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>Не удалось преобразовать %1 из %n файла.</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов.</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 не поддерживается. Проблему можно решить, загрузив и установив бесплатный видеокодек. Загрузить его?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n файл уже преобразован. Преобразовать его ещё раз?</numerusform>
            <numerusform>%n файла уже преобразованы. Преобразовать их ещё раз?</numerusform>
            <numerusform>%n файлов уже преобразованы. Преобразовать их ещё раз?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Постоянное качество (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Средний битрейт</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Быстрее</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Сбалансированно</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Меньше файл</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>На диске для сохранения не осталось места</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>Выходной файл превысил размер, допустимый файловой системой</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>Имя файла слишком длинное для файловой системы</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Выходной файл с таким именем уже существует</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>Источник повреждён: его не удаётся прочитать до конца</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>Источник использует кодек, который программа не умеет декодировать</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>В источнике нет ничего, что может содержать этот формат</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>Диск сообщил об ошибке чтения или записи</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>Преобразование не удалось</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Не удаётся открыть или прочитать исходный файл</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>Источник повреждён: данные заканчиваются раньше заявленной длительности</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>Невозможно записать в папку для сохранения</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>Преобразование остановлено до создания файла</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>Преобразование не продвигалось и было прервано</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>В отмеченном отрезке нечего преобразовывать</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>В папке для сохранения не осталось свободного имени файла</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>В настройках указано то, чего в программе нет</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Ошибка в настройках WMA. Сбросьте их в окне настроек.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>Преобразованного файла нет в папке вывода</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Киноплёнка</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Кадры и звук всего клипа; щелчок переходит туда</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Видеокодер %1 не найден. Программа выполнит преобразование без сжатия. Другой кодер AVI можно выбрать в настройках.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Аудиокодер %1 не найден. Программа выполнит преобразование без сжатия. Другой кодер AVI можно выбрать в настройках.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Все поддерживаемые форматы</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>Формат WMV(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>Формат MPEG(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>Формат AVI(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>Формат QuickTime(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>Формат VCD(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>Формат MP4(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>Формат DVD(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>Формат 3GP(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>Формат RM(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>Формат FLV(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Все файлы(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Формат Matroska(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>Формат WebM(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>Формат MPEG-TS(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>Формат AVCHD(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>Формат Blu-ray(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Видео Ogg(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>Аудио MP3(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>Аудио AAC(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>Аудио WAV(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>Аудио FLAC(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Аудио Ogg(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Аудио Opus(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>Аудио WMA(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>Длительность: %1 с; файлы короче %2 с не добавляются.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Программа не может прочитать этот файл.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 не поддерживается. Проблему можно решить, загрузив и установив бесплатный видеокодек и переустановив программу. Загрузить его?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Преобразование</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Убрать все файлы из списка?<byte value="xd"/>С компьютера они удалены не будут.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Преобразование %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Остановка…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>Папка %1 не содержит видео- или аудиофайлов тех видов, которые принимает программа.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Восстановить %n файл из прошлого сеанса?</numerusform>
            <numerusform>Восстановить %n файла из прошлого сеанса?</numerusform>
            <numerusform>Восстановить %n файлов из прошлого сеанса?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>Не удалось прочитать список файлов прошлого сеанса.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>Не удалось прочитать список файлов прошлого сеанса; он сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Начало - Конец</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Форматы вывода</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Исходный размер кадра</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Свой размер кадра</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Журнал пуст.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Журнал не ведётся: %1 не является обычным файлом.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Добавить файлы</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Добавить &amp;папку</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>П&amp;реобразовать</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Преобразовать файлы с о&amp;шибкой и прерванные</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Задать &amp;начало</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Задать &amp;конец</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>&amp;Связаться с нами</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Показать &amp;журнал</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Окно просмотра</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Убрать файлы</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Клавиши</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Папка для сохранения</translation>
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
        <translation>Видео MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>Видео MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>Видео MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Мобильный телефон (*.3GP)</translation>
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
        <translation>Формат Flash Video (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A - Аудио MPEG-4 (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - Аудио MPEG Layer-3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - Аудио WAVEFORM (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 - Видео H.265/HEVC (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Видео Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - Видео VP9/AV1 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - Аудио без потерь (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - Аудио (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · кадр %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Воспроизвести</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Задать &amp;начало</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Задать &amp;конец</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Просмотр: %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Начало %1, конец %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 кГц моно %1 кбит/с</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 кГц моно %2 кбит/с</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 кГц стерео %2 кбит/с</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 кбит/с, до %3 кадр/с + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Настройки AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Настроить…</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Видеокодек:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Аудиокодек:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Настройки RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Формат видео</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Частота кадров:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Битрейт видео:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Формат аудио</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Каналы:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Частота:</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>Кодек MPEG-4</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>Кодек H.264</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>Настройки MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Настройки M4A:</translation>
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
        <translation>Настройки WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Настройки WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Настройки 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Видеокодек: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Битрейт видео: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Дискретизация звука:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Настройки FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Битрейт видео:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Аудиоканалы: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Битрейт аудио: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Настройки MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Битрейт: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Каналы: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Настройки WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Частота дискретизации:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Бит на отсчёт: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Каналы WAV: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Настройки MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Настройки MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Настройки WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Качество (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Битрейт аудио:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Настройки FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Уровень сжатия:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Настройки Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR в SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Преобразовывать видео HDR в SDR, а не сохранять HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Сводить объёмный звук в стерео, а не сохранять до 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Сохранять подходящие потоки</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Копировать без перекодирования видео и звук источника, которые этот формат принимает; вырезанный фрагмент кодируется только вокруг меток</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>он больше %1 МБ</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>его не удалось прочитать</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Не удаётся прочитать файл настроек %1: %2. Программа запускается с настройками по умолчанию и оставляет этот файл без изменений.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Добавить все медиафайлы из папки</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Добавить файлы</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Добавить видео- или аудиофайлы</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Пакетный конвертер видео и аудио</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Выбрать формат вывода</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Преобразовать все файлы списка</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Двойной щелчок — просмотр</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Меню «Файл»</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Размер кадра</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Меню «Справка»</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вывод</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Пауза или продолжение</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Позиция в клипе</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Ход обработки текущего файла</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Убрать выбранные файлы</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Задать начало здесь</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Задать конец здесь</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Настройки всех форматов вывода</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Настройки этого формата</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Исходные файлы</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Шаг назад</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Шаг вперёд</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Остановить преобразование</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Остановить просмотр</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Посетить наш веб-сайт</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Выбрать папку для преобразованных файлов</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Посетить наш веб-сайт</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>«%1» — не папка.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Имя новой папки:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>Папку «%1» нельзя создать здесь.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Обработка выходного файла. Подождите</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Преобразование остановлено</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Преобразование завершено</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Произошла системная ошибка. Перезапустить программу?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Настройки AVI и RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Настройки MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Настройки MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Настройки MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Настройки WMV и WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Настройки 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Настройки FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Настройки MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Настройки WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Папка для сохранения:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Открывать автоматически</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Папка для сохранения</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Не удаётся создать эту папку.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Настройки MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Настройки MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Настройки WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Настройки FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Настройки Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Видеокодер %1 не найден. По умолчанию преобразование выполняется без сжатия. Можно выбрать другой кодер AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Аудиокодер %1 не найден. По умолчанию преобразование выполняется без сжатия. Можно выбрать другой кодер AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Файлов одновременно:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>По числу ядер</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Форматы вывода</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Без сжатия</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>8 bit</source>
        <translation>8 бит</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 бит</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Не удаётся прочитать файл: доступ запрещён.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>Чтение заняло слишком много времени.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Данные повреждены или неполны (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Программа не может прочитать этот файл.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Не найдено ни видео-, ни аудиопотока.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Данные повреждены или неполны: не удалось декодировать ни изображение, ни звук.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Не удаётся определить длительность.</translation>
    </message>
</context>
</TS>
