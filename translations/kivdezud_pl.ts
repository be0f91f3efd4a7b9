<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Plik %1 z %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>prawie gotowe</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>zostało około %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>zostało około %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>zostało około %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>zostało około %1 h</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>zostało około %1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Zatrzymano: przekonwertowano %n plik</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n pliki</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Gotowe: przekonwertowano %n plik</numerusform>
            <numerusform>Gotowe: przekonwertowano %n pliki</numerusform>
            <numerusform>Gotowe: przekonwertowano %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Zatrzymano: przekonwertowano %n plik, nieudane: %1</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n pliki, nieudane: %1</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n plików, nieudane: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Gotowe: przekonwertowano %n plik, nieudane: %1</numerusform>
            <numerusform>Gotowe: przekonwertowano %n pliki, nieudane: %1</numerusform>
            <numerusform>Gotowe: przekonwertowano %n plików, nieudane: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Zatrzymano: przekonwertowano %n plik, niedokończone: %1</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n pliki, niedokończone: %1</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n plików, niedokończone: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Zatrzymano: przekonwertowano %n plik, niedokończone: %1, nieudane: %2</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n pliki, niedokończone: %1, nieudane: %2</numerusform>
            <numerusform>Zatrzymano: przekonwertowano %n plików, niedokończone: %1, nieudane: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Pliki %1–%2 z %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Ten kompresor jest bezstratny; nie ma nic do ustawienia.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Jakość (2 najlepsza, 31 najmniejszy plik):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>Nie podano katalogu docelowego. Wybierz katalog docelowy w ustawieniach.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>nie istnieje i nie można go utworzyć</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest katalog</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>Nie można zapisywać w katalogu docelowym „%1”: %2. Nie przekonwertowano żadnego pliku; wybierz inny katalog docelowy w ustawieniach.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Nie udało się przekonwertować pliku.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Wskaż wiersz „Niepowodzenie”, aby zobaczyć przyczynę.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Błąd w ustawieniach WMA. Przywróć je w ustawieniach.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %1 z %n pliku.</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików.</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 nie jest obsługiwany. Problem można rozwiązać, pobierając i instalując darmowy kodek wideo. Czy pobrać go teraz?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n plik został już przekonwertowany. Przekonwertować go ponownie?</numerusform>
            <numerusform>%n pliki zostały już przekonwertowane. Przekonwertować je ponownie?</numerusform>
            <numerusform>%n plików zostało już przekonwertowanych. Przekonwertować je ponownie?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Stała jakość (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Średnia przepływność</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Szybciej</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Zrównoważone</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Mniejszy plik</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>Brak miejsca na dysku docelowym</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>Plik wynikowy przekroczył rozmiar dozwolony przez system plików</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>Nazwa pliku jest zbyt długa dla systemu plików</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Plik wynikowy o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>Źródło jest uszkodzone: nie można go odczytać do końca</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>Źródło używa kodeka, którego program nie potrafi dekodować</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>Źródło nie zawiera niczego, co może pomieścić ten format</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>Dysk zgłosił błąd odczytu lub zapisu</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>Konwersja się nie powiodła</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Nie można otworzyć ani odczytać pliku źródłowego</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>Źródło jest uszkodzone: dane kończą się przed podaną długością</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>Nie można zapisywać w katalogu docelowym</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>Konwersję zatrzymano, zanim powstał plik</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>Konwersja nie postępowała i została przerwana</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>Zaznaczony fragment nie zawiera nic do konwersji</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>W katalogu docelowym nie ma już wolnej nazwy pliku</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>Ustawienia wskazują coś, czego program nie ma</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Błąd w ustawieniach WMA. Przywróć je w ustawieniach.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>Brak przekonwertowanego pliku w folderze wyjściowym</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Taśma filmowa</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Obrazy i dźwięk całego klipu; kliknięcie przechodzi w to miejsce</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Nie znaleziono kodera wideo %1. Program przekonwertuje bez kompresji. Inny koder AVI można wybrać w ustawieniach.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Nie znaleziono kodera dźwięku %1. Program przekonwertuje bez kompresji. Inny koder AVI można wybrać w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Wszystkie obsługiwane formaty</translation>
    </message>
    <message>
        <source>WMV Format(*.wmv;*.asf;*.asx;)</source>
        <translation>Format WMV(*.wmv;*.asf;*.asx;)</translation>
    </message>
    <message>
        <source>MPEG Format(*.mpg;*.mpeg;)</source>
        <translation>Format MPEG(*.mpg;*.mpeg;)</translation>
    </message>
    <message>
        <source>AVI Format(*.avi;)</source>
        <translation>Format AVI(*.avi;)</translation>
    </message>
    <message>
        <source>Quick Time Format(*.qt;*.mov;)</source>
        <translation>Format QuickTime(*.qt;*.mov;)</translation>
    </message>
    <message>
        <source>VCD Format(*.dat;)</source>
        <translation>Format VCD(*.dat;)</translation>
    </message>
    <message>
        <source>MP4 Format(*.mp4;*.m4v;*.m4a)</source>
        <translation>Format MP4(*.mp4;*.m4v;*.m4a)</translation>
    </message>
    <message>
        <source>DVD Format(*.vob)</source>
        <translation>Format DVD(*.vob)</translation>
    </message>
    <message>
        <source>3GP Format(*.3gp)</source>
        <translation>Format 3GP(*.3gp)</translation>
    </message>
    <message>
        <source>RM Format(*.rm;*.rmvb;*.ram;)</source>
        <translation>Format RM(*.rm;*.rmvb;*.ram;)</translation>
    </message>
    <message>
        <source>FLV Format(*.flv;)</source>
        <translation>Format FLV(*.flv;)</translation>
    </message>
    <message>
        <source>All File(*.*)</source>
        <translation>Wszystkie pliki(*.*)</translation>
    </message>
    <message>
        <source>Matroska Format(*.mkv;*.mka;)</source>
        <translation>Format Matroska(*.mkv;*.mka;)</translation>
    </message>
    <message>
        <source>WebM Format(*.webm;*.weba;)</source>
        <translation>Format WebM(*.webm;*.weba;)</translation>
    </message>
    <message>
        <source>MPEG-TS Format(*.ts;)</source>
        <translation>Format MPEG-TS(*.ts;)</translation>
    </message>
    <message>
        <source>AVCHD Format(*.mts;)</source>
        <translation>Format AVCHD(*.mts;)</translation>
    </message>
    <message>
        <source>Blu-ray Format(*.m2ts;)</source>
        <translation>Format Blu-ray(*.m2ts;)</translation>
    </message>
    <message>
        <source>Ogg Video Format(*.ogv;)</source>
        <translation>Format wideo Ogg(*.ogv;)</translation>
    </message>
    <message>
        <source>MP3 Audio(*.mp3;)</source>
        <translation>Dźwięk MP3(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>Dźwięk AAC(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>Dźwięk WAV(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>Dźwięk FLAC(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Dźwięk Ogg(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Dźwięk Opus(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>Dźwięk WMA(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>Czas trwania: %1 s; pliki krótsze niż %2 s nie są dodawane.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Program nie potrafi odczytać tego pliku.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 nie jest obsługiwany. Problem można rozwiązać, pobierając i instalując darmowy kodek wideo, a następnie instalując ponownie program. Czy pobrać go teraz?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Konwertowanie</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Przerwane</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Czy na pewno usunąć wszystkie pliki z listy?<byte value="xd"/>Nie zostaną usunięte z komputera.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymane</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Konwertowanie %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Zatrzymywanie…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymane</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>Folder %1 nie zawiera żadnego pliku wideo ani audio tych rodzajów, które program przyjmuje.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Przywrócić %n plik z ostatniej sesji?</numerusform>
            <numerusform>Przywrócić %n pliki z ostatniej sesji?</numerusform>
            <numerusform>Przywrócić %n plików z ostatniej sesji?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>Nie udało się odczytać listy plików z ostatniej sesji.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>Nie udało się odczytać listy plików z ostatniej sesji; zachowano ją jako %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Początek - Koniec</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>Pliki źródłowe</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format docelowy</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formaty docelowe</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Oryginalny rozmiar obrazu</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Własny rozmiar obrazu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Dziennik jest pusty.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Dziennik nie jest prowadzony: %1 nie jest zwykłym plikiem.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Dodaj pliki</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Dodaj &amp;katalog</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Ko&amp;nwertuj</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Konwertuj pliki nieudane i p&amp;rzerwane</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Wstrzy&amp;maj</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Ustaw &amp;początek</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Ustaw kon&amp;iec</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Us&amp;tawienia</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Pokaż &amp;dziennik</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>Okno &amp;podglądu</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Usuń pliki</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Skróty klawiszowe</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Katalog docelowy</translation>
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
        <translation>Film MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>Film MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>Film MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Telefon komórkowy (*.3GP)</translation>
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
        <translation>Format Flash Video (*.flv)</translation>
    </message>
    <message>
        <source>M4A - MPEG-4 Audio (*.m4a)</source>
        <translation>M4A - Dźwięk MPEG-4 (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - Dźwięk MPEG Layer-3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - Dźwięk WAVEFORM (*.wav)</translation>
    </message>
    <message>
        <source>MP4 - H.265/HEVC Video (*.mp4)</source>
        <translation>MP4 - Wideo H.265/HEVC (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Wideo Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - Wideo VP9/AV1 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - Dźwięk bezstratny (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - Dźwięk (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · klatka %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Wstrzy&amp;maj</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Za&amp;trzymaj</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Ustaw &amp;początek</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Ustaw kon&amp;iec</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Podgląd: %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Początek %1, koniec %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz mono %1 kb/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz mono %2 kb/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz stereo %2 kb/s</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kb/s, do %3 kl./s + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Ustawienia AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfiguruj…</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Kodek wideo:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Kodek dźwięku:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Ustawienia RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Format wideo</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Liczba klatek na sekundę:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Przepływność wideo:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Format dźwięku</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Kanały:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Przepływność:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Częstotliwość:</translation>
    </message>
    <message>
        <source>MPEG-4 Code</source>
        <translation>Kodek MPEG-4</translation>
    </message>
    <message>
        <source>H.264 Code</source>
        <translation>Kodek H.264</translation>
    </message>
    <message>
        <source>MP4 Settings</source>
        <translation>Ustawienia MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Ustawienia M4A:</translation>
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
        <translation>Ustawienia WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Ustawienia WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Ustawienia 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Kodek wideo: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Przepływność wideo: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Próbkowanie dźwięku:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Ustawienia FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Przepływność wideo:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Kanały dźwięku: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Przepływność dźwięku: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Ustawienia MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Przepływność: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Kanały: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Ustawienia WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Częstotliwość próbkowania:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bity na próbkę: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Kanały WAV: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Ustawienia MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Ustawienia MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Ustawienia WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Jakość (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Szybkość:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Przepływność dźwięku:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Ustawienia FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Poziom kompresji:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Ustawienia Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR na SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Konwertuj wideo HDR na SDR zamiast zachować HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Miksuj dźwięk przestrzenny do stereo zamiast zachować do 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Zachowaj pasujące strumienie</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Kopiuj bez ponownego kodowania obraz i dźwięk źródła, które ten format przyjmuje; wycinek jest kodowany tylko wokół znaczników</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>jest większy niż %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>nie udało się go odczytać</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2. Program uruchamia się z ustawieniami domyślnymi i pozostawia ten plik bez zmian.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Dodaj wszystkie pliki multimedialne z katalogu</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dodaj pliki</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Dodaj pliki wideo lub dźwiękowe</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Wsadowy konwerter wideo i dźwięku</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Wybierz format docelowy</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Konwertuj wszystkie pliki z listy</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Dwuklik: podgląd</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Plik</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wys.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Pomoc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format docelowy</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Wstrzymaj lub wznów</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Położenie w klipie</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Postęp bieżącego pliku</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Usuń zaznaczone pliki</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Ustaw tutaj początek</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Ustaw tutaj koniec</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Ustawienia wszystkich formatów docelowych</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Ustawienia tego formatu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Pliki źródłowe</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Krok wstecz</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Krok naprzód</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Zatrzymaj konwersję</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Zatrzymaj podgląd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Odwiedź naszą stronę internetową</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szer.</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Wybierz folder na przekonwertowane pliki</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Odwiedź naszą stronę internetową</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>„%1” nie jest katalogiem.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nazwa nowego katalogu:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>Nie można tu utworzyć katalogu „%1”.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Przetwarzanie pliku wynikowego. Proszę czekać</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Wskazówka</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Konwersja zatrzymana</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Konwersja zakończona</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Wystąpił błąd systemowy. Czy uruchomić program ponownie?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Ustawienia AVI i RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Ustawienia MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Ustawienia MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Ustawienia MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Ustawienia WMV i WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Ustawienia 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Ustawienia FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Ustawienia MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Ustawienia WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Katalog docelowy:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Otwórz automatycznie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Katalog docelowy</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Nie można utworzyć tego katalogu.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Ustawienia MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Ustawienia MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Ustawienia WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Ustawienia FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Ustawienia Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Nie znaleziono kodera wideo %1. Domyślnie konwersja odbywa się bez kompresji. Można wybrać inny koder AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Nie znaleziono kodera dźwięku %1. Domyślnie konwersja odbywa się bez kompresji. Można wybrać inny koder AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Pliki konwertowane jednocześnie:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>Tyle, ile rdzeni</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formaty docelowe</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Bez kompresji</translation>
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
        <translation>8 bitów</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16 bitów</translation>
    </message>
</context>
<context>
    <name>kdo::av::Probe</name>
    <message>
        <source>The file cannot be read: permission denied.</source>
        <translation>Nie można odczytać pliku: brak uprawnień.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>Odczyt trwał zbyt długo.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Dane są uszkodzone lub niekompletne (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Program nie potrafi odczytać tego pliku.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>To jest katalog.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Nie znaleziono strumienia wideo ani dźwięku.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Dane są uszkodzone lub niekompletne: nie udało się zdekodować ani obrazu, ani dźwięku.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Nie można ustalić długości.</translation>
    </message>
</context>
</TS>
