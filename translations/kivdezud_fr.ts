<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Fichier %1 sur %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>presque terminé</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>environ %1 min restantes</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>environ %1 min %2 s restantes</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>environ %1 h restantes</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>environ %1 h %2 min restantes</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %n fichier converti</numerusform>
            <numerusform>Arrêté&#xa0;: %n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Terminé&#xa0;: %n fichier converti</numerusform>
            <numerusform>Terminé&#xa0;: %n fichiers convertis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %n fichier converti, %1 en échec</numerusform>
            <numerusform>Arrêté&#xa0;: %n fichiers convertis, %1 en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Terminé&#xa0;: %n fichier converti, %1 en échec</numerusform>
            <numerusform>Terminé&#xa0;: %n fichiers convertis, %1 en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %n fichier converti, %1 inachevé(s)</numerusform>
            <numerusform>Arrêté&#xa0;: %n fichiers convertis, %1 inachevé(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Arrêté&#xa0;: %n fichier converti, %1 inachevé(s), %2 en échec</numerusform>
            <numerusform>Arrêté&#xa0;: %n fichiers convertis, %1 inachevé(s), %2 en échec</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Fichiers %1 à %2 sur %3</translation>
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
        <translation>Ce compresseur est sans perte&#xa0;; il n&apos;a aucun réglage.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Qualité (2 la meilleure, 31 la plus petite)&#xa0;:</translation>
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
        <translation>Aucun dossier de sortie n&apos;est indiqué. Veuillez choisir un dossier de sortie dans les paramètres.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>il n&apos;existe pas et ne peut pas être créé</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>Impossible d&apos;écrire dans le dossier de sortie «&#xa0;%1&#xa0;»&#xa0;: %2. Aucun fichier n&apos;a été converti&#xa0;; veuillez choisir un autre dossier de sortie dans les paramètres.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Le fichier n&apos;a pas pu être converti.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Survolez une ligne «&#xa0;Échec&#xa0;» pour en voir la raison.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Erreur dans les paramètres WMA. Veuillez les réinitialiser dans les paramètres.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>%1 fichier sur %n n&apos;a pas pu être converti.</numerusform>
            <numerusform>%1 fichiers sur %n n&apos;ont pas pu être convertis.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 n&apos;est pas pris en charge. Le problème peut être résolu en téléchargeant et en installant un codec vidéo gratuit. Voulez-vous le télécharger&#xa0;?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n fichier a déjà été converti. Le convertir à nouveau ?</numerusform>
            <numerusform>%n fichiers ont déjà été convertis. Les convertir à nouveau ?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Qualité constante (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Débit moyen</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Plus rapide</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Fichier plus petit</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>Plus d&apos;espace libre sur le disque de sortie</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>Le fichier de sortie dépasse la taille permise par le système de fichiers</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>Le nom de fichier est trop long pour le système de fichiers</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Un fichier de sortie de ce nom existe déjà</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>La source est endommagée&#xa0;: elle ne peut pas être lue jusqu&apos;à la fin</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>La source utilise un codec que le programme ne sait pas décoder</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>La source ne contient rien que ce format de sortie puisse accueillir</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>Le disque a signalé une erreur de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversion a échoué</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Le fichier source ne peut pas être ouvert ou lu</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>La source est endommagée&#xa0;: ses données s&apos;arrêtent avant la durée annoncée</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>Impossible d&apos;écrire dans le dossier de sortie</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>La conversion a été arrêtée avant de produire un fichier</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>La conversion n&apos;avançait plus et a été abandonnée</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>La plage marquée ne contient rien à convertir</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>Il ne reste aucun nom de fichier libre dans le dossier de sortie</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>Les paramètres désignent quelque chose que le programme ne possède pas</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Erreur dans les paramètres WMA. Veuillez les réinitialiser dans les paramètres.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>Le fichier converti est absent du dossier de sortie</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Pellicule</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Images et son de tout le clip ; un clic s’y rend</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Encodeur vidéo %1 introuvable. Le programme convertira sans compression. Vous pouvez choisir un autre encodeur AVI dans les paramètres.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Encodeur audio %1 introuvable. Le programme convertira sans compression. Vous pouvez choisir un autre encodeur AVI dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Tous les formats pris en charge</translation>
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
        <translation>Tous les fichiers(*.*)</translation>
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
        <translation>Format vidéo Ogg(*.ogv;)</translation>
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
        <translation>Il dure %1 secondes&#xa0;; les fichiers de moins de %2 secondes ne sont pas ajoutés.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Ce n&apos;est pas un fichier que le programme sait lire.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 n&apos;est pas pris en charge. Le problème peut être résolu en téléchargeant et en installant un codec vidéo gratuit, puis en réinstallant le programme. Voulez-vous le télécharger&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Voulez-vous vraiment retirer tous les fichiers de la liste&#xa0;?<byte value="xd"/>Ils ne seront pas supprimés de votre ordinateur.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Conversion %1 %</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Arrêt en cours…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>Le dossier %1 ne contient aucun fichier vidéo ou audio d&apos;un type que le programme accepte.</translation>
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
        <translation>Confirmer</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Restaurer %n fichier de votre dernière session&#xa0;?</numerusform>
            <numerusform>Restaurer les %n fichiers de votre dernière session&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>La liste de fichiers de votre dernière session n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>La liste de fichiers de votre dernière session n&apos;a pas pu être lue&#xa0;; elle a été conservée sous %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Début - Fin</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>kdo::KeyboardAccess</name>
    <message>
        <source>Source files</source>
        <translation>Fichiers source</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formats de sortie</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Taille d&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Taille d&apos;image personnalisée</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>kdo::LogWindow</name>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>Le journal est vide.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Aucun journal n&apos;est tenu : %1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nvertir</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Convertir les fichiers en &amp;échec et interrompus</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrêt&amp;er</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Définir le dé&amp;but</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Définir la &amp;fin</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Para&amp;mètres</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>&amp;Nous contacter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Afficher le &amp;journal</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Fenêtre d&apos;aperçu</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Retirer les fichiers</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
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
        <translation>Téléphone mobile (*.3GP)</translation>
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
        <translation>MP4 - Vidéo H.265/HEVC (*.mp4)</translation>
    </message>
    <message>
        <source>MKV - Matroska Video (*.mkv)</source>
        <translation>MKV - Vidéo Matroska (*.mkv)</translation>
    </message>
    <message>
        <source>WebM - VP9/AV1 Video (*.webm)</source>
        <translation>WebM - Vidéo VP9/AV1 (*.webm)</translation>
    </message>
    <message>
        <source>FLAC - Lossless Audio (*.flac)</source>
        <translation>FLAC - Audio sans perte (*.flac)</translation>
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
        <translation>%1 · image %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lire</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Définir le dé&amp;but</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Définir la &amp;fin</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Aperçu de %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Début %1, fin %2</translation>
    </message>
</context>
<context>
    <name>kdo::RMProfiles</name>
    <message>
        <source>RealAudio 1.0 8 kHz mono %1 Kbps</source>
        <translation>RealAudio 1.0 8 kHz mono %1 kbit/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz mono %2 Kbps</source>
        <translation>AC-3 %L1 kHz mono %2 kbit/s</translation>
    </message>
    <message>
        <source>AC-3 %L1 kHz stereo %2 Kbps</source>
        <translation>AC-3 %L1 kHz stéréo %2 kbit/s</translation>
    </message>
    <message>
        <source>%1 %2 Kbps, up to %3 fps + %4</source>
        <translation>%1 %2 kbit/s, jusqu’à %3 i/s + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Paramètres AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer…</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Codec vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Codec audio&#xa0;:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Paramètres RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Format vidéo</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Fréquence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Débit vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Canaux&#xa0;:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence&#xa0;:</translation>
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
        <translation>Paramètres MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Paramètres M4A&#xa0;:</translation>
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
        <translation>Paramètres WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Paramètres WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Paramètres 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Codec vidéo&#xa0;: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Débit vidéo&#xa0;: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Échantillonnage audio&#xa0;:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Paramètres FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Débit vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Canaux audio&#xa0;: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Débit audio&#xa0;: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Paramètres MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Débit&#xa0;: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Canaux&#xa0;: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Paramètres WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Fréquence d&apos;échantillonnage&#xa0;:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bits par échantillon&#xa0;: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Canaux WAV&#xa0;: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Paramètres MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Paramètres MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Paramètres WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Qualité (CRF)&#xa0;:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Débit audio&#xa0;:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Paramètres FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Niveau de compression&#xa0;:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Paramètres Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR vers SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Convertir la vidéo HDR en SDR au lieu de la garder en HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Réduire le son surround en stéréo au lieu de garder jusqu&apos;à 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Garder les flux qui conviennent déjà</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Copier tels quels la vidéo et l&apos;audio de la source que ce format accepte, sans les réencoder ; une coupe n&apos;est réencodée qu&apos;autour de ses marques</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Impossible de lire le fichier de paramètres %1&#xa0;: %2. Le programme démarre avec les paramètres par défaut et laisse ce fichier tel quel.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Ajouter tous les fichiers multimédias d&apos;un dossier</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Ajouter des fichiers vidéo ou audio</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Convertisseur vidéo et audio par lots</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Choisir le format de sortie</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Convertir tous les fichiers de la liste</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Double-clic&#xa0;: aperçu</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Taille d&apos;image</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>D&apos;origine</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Mettre en pause ou reprendre</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Position dans le clip</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Progression du fichier en cours</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Retirer les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Placer le début ici</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Placer la fin ici</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Paramètres de tous les formats de sortie</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Paramètres de ce format</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Fichiers source</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Arrêter la conversion</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Arrêter l&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visiter notre site web</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Choisir le dossier des fichiers convertis</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Visiter notre site web</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nom du nouveau dossier :</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>Le dossier « %1 » ne peut pas être créé ici.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Traitement du fichier de sortie. Veuillez patienter</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Astuce</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversion terminée</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Une erreur système s&apos;est produite. Voulez-vous redémarrer le programme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Paramètres AVI et RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Paramètres MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Paramètres MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Paramètres MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Paramètres WMV et WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Paramètres 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Paramètres FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Paramètres MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Paramètres WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Dossier de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Impossible de créer ce dossier.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Paramètres MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Paramètres MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Paramètres WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Paramètres FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Paramètres Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Encodeur vidéo %1 introuvable. Par défaut, la conversion se fait sans compression. Vous pouvez choisir un autre encodeur AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Encodeur audio %1 introuvable. Par défaut, la conversion se fait sans compression. Vous pouvez choisir un autre encodeur AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Fichiers convertis simultanément&#xa0;:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>Autant que de cœurs</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formats de sortie</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Sans compression</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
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
        <translation>Le fichier ne peut pas être lu&#xa0;: permission refusée.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>La lecture a pris trop de temps.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Ses données sont endommagées ou incomplètes (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Ce n&apos;est pas un fichier que le programme sait lire.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Aucun flux vidéo ou audio n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Ses données sont endommagées ou incomplètes&#xa0;: aucune image ni aucun son n&apos;a pu être décodé.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Sa durée ne peut pas être déterminée.</translation>
    </message>
</context>
</TS>
