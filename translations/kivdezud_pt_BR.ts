<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>kdo::BatchStatusDisplay</name>
    <message>
        <source>File %1 of %2</source>
        <translation>Arquivo %1 de %2</translation>
    </message>
    <message>
        <source>almost done</source>
        <translation>quase pronto</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>faltam cerca de %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>faltam cerca de %1 min</translation>
    </message>
    <message>
        <source>about %1 min %2 s left</source>
        <translation>faltam cerca de %1 min %2 s</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>faltam cerca de %1 h</translation>
    </message>
    <message>
        <source>about %1 h %2 min left</source>
        <translation>faltam cerca de %1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted</source>
        <translation>
            <numerusform>Interrompido: %n arquivo convertido</numerusform>
            <numerusform>Interrompido: %n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted</source>
        <translation>
            <numerusform>Concluído: %n arquivo convertido</numerusform>
            <numerusform>Concluído: %n arquivos convertidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Interrompido: %n arquivo convertido, %1 com falha</numerusform>
            <numerusform>Interrompido: %n arquivos convertidos, %1 com falha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n file(s) converted, %1 failed</source>
        <translation>
            <numerusform>Concluído: %n arquivo convertido, %1 com falha</numerusform>
            <numerusform>Concluído: %n arquivos convertidos, %1 com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short</source>
        <translation>
            <numerusform>Interrompido: %n arquivo convertido, %1 incompleto(s)</numerusform>
            <numerusform>Interrompido: %n arquivos convertidos, %1 incompleto(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %n file(s) converted, %1 cut short, %2 failed</source>
        <translation>
            <numerusform>Interrompido: %n arquivo convertido, %1 incompleto(s), %2 com falha</numerusform>
            <numerusform>Interrompido: %n arquivos convertidos, %1 incompleto(s), %2 com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>Files %1–%2 of %3</source>
        <translation>Arquivos %1–%2 de %3</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorChoice</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>kdo::CompressorDialog</name>
    <message>
        <source>This compressor is lossless; it has nothing to set.</source>
        <translation>Este compressor é sem perdas; não há nada para configurar.</translation>
    </message>
    <message>
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Quality (2 best, 31 smallest):</source>
        <translation>Qualidade (2 a melhor, 31 a menor):</translation>
    </message>
</context>
<context>
    <name>kdo::ConversionDriver</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Output folder is empty. Please click settings window to choose an output folder.</source>
        <translation>Nenhuma pasta de saída foi informada. Escolha uma pasta de saída nas configurações.</translation>
    </message>
    <message>
        <source>it does not exist and cannot be created</source>
        <translation>ela não existe e não pode ser criada</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>The output folder &quot;%1&quot; cannot be written: %2. No file was converted; please choose another output folder in the settings.</source>
        <translation>Não é possível gravar na pasta de saída &quot;%1&quot;: %2. Nenhum arquivo foi convertido; escolha outra pasta de saída nas configurações.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Não foi possível converter o arquivo.</translation>
    </message>
    <message>
        <source>Point at a &quot;Failed&quot; row to see its reason.</source>
        <translation>Passe o ponteiro sobre uma linha &quot;Falhou&quot; para ver o motivo.</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Erro nas configurações de WMA. Redefina-as nas configurações.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) could not be converted.</source>
        <translation>
            <numerusform>Não foi possível converter %1 de %n arquivo.</numerusform>
            <numerusform>Não foi possível converter %1 de %n arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode. Will you download it?</source>
        <translation>%1 não é suportado. O problema pode ser resolvido baixando e instalando um codec de vídeo gratuito. Deseja baixá-lo?</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were already converted. Convert them again?</source>
        <translation>
            <numerusform>%n arquivo já foi convertido. Convertê-lo de novo?</numerusform>
            <numerusform>%n arquivos já foram convertidos. Convertê-los de novo?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kdo::EncodingChoice</name>
    <message>
        <source>Constant quality (CRF)</source>
        <translation>Qualidade constante (CRF)</translation>
    </message>
    <message>
        <source>Average bitrate</source>
        <translation>Taxa de bits média</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smaller file</source>
        <translation>Arquivo menor</translation>
    </message>
</context>
<context>
    <name>kdo::FailureText</name>
    <message>
        <source>No space left on the output disk</source>
        <translation>Não há espaço livre no disco de saída</translation>
    </message>
    <message>
        <source>The output file grew larger than the file system allows</source>
        <translation>O arquivo de saída ficou maior do que o sistema de arquivos permite</translation>
    </message>
    <message>
        <source>The file name is too long for the file system</source>
        <translation>O nome do arquivo é longo demais para o sistema de arquivos</translation>
    </message>
    <message>
        <source>An output file of that name already exists</source>
        <translation>Já existe um arquivo de saída com esse nome</translation>
    </message>
    <message>
        <source>The source is damaged: it cannot be read to its end</source>
        <translation>A origem está danificada: não pode ser lida até o fim</translation>
    </message>
    <message>
        <source>The source uses a codec the program cannot decode</source>
        <translation>A origem usa um codec que o programa não consegue decodificar</translation>
    </message>
    <message>
        <source>The source has nothing this output format can hold</source>
        <translation>A origem não tem nada que este formato de saída possa conter</translation>
    </message>
    <message>
        <source>The disk reported a read or write error</source>
        <translation>O disco informou um erro de leitura ou gravação</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>A conversão falhou</translation>
    </message>
    <message>
        <source>The source file cannot be opened or read</source>
        <translation>Não é possível abrir ou ler o arquivo de origem</translation>
    </message>
    <message>
        <source>The source is damaged: its data ends before its stated length</source>
        <translation>A origem está danificada: seus dados terminam antes da duração indicada</translation>
    </message>
    <message>
        <source>The output folder cannot be written</source>
        <translation>Não é possível gravar na pasta de saída</translation>
    </message>
    <message>
        <source>The conversion was stopped before it made a file</source>
        <translation>A conversão foi interrompida antes de criar um arquivo</translation>
    </message>
    <message>
        <source>The conversion made no progress and was given up</source>
        <translation>A conversão não avançava e foi abandonada</translation>
    </message>
    <message>
        <source>The marked span holds nothing to convert</source>
        <translation>O trecho marcado não contém nada para converter</translation>
    </message>
    <message>
        <source>No free output file name is left in the output folder</source>
        <translation>Não resta nenhum nome de arquivo livre na pasta de saída</translation>
    </message>
    <message>
        <source>The settings name something the program does not have</source>
        <translation>As configurações indicam algo que o programa não tem</translation>
    </message>
    <message>
        <source>WMA settings error. Please click settings window to reset.</source>
        <translation>Erro nas configurações de WMA. Redefina-as nas configurações.</translation>
    </message>
    <message>
        <source>The converted file is missing from the output folder</source>
        <translation>O arquivo convertido não está na pasta de saída</translation>
    </message>
</context>
<context>
    <name>kdo::FilmstripView</name>
    <message>
        <source>Filmstrip</source>
        <translation>Tira de quadros</translation>
    </message>
    <message>
        <source>Pictures and sound of the whole clip; a click goes there</source>
        <translation>Imagens e som do clipe inteiro; um clique vai até lá</translation>
    </message>
</context>
<context>
    <name>kdo::FormatSetup</name>
    <message>
        <source>Can&apos;t find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Codificador de vídeo %1 não encontrado. O programa converterá sem compressão. Você pode escolher outro codificador AVI nas configurações.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder on settings window.</source>
        <translation>Codificador de áudio %1 não encontrado. O programa converterá sem compressão. Você pode escolher outro codificador AVI nas configurações.</translation>
    </message>
</context>
<context>
    <name>kdo::IntakeRules</name>
    <message>
        <source>All Support Format</source>
        <translation>Todos os formatos suportados</translation>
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
        <translation>Todos os arquivos(*.*)</translation>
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
        <translation>Áudio MP3(*.mp3;)</translation>
    </message>
    <message>
        <source>AAC Audio(*.aac;)</source>
        <translation>Áudio AAC(*.aac;)</translation>
    </message>
    <message>
        <source>WAV Audio(*.wav;)</source>
        <translation>Áudio WAV(*.wav;)</translation>
    </message>
    <message>
        <source>FLAC Audio(*.flac;)</source>
        <translation>Áudio FLAC(*.flac;)</translation>
    </message>
    <message>
        <source>Ogg Audio(*.ogg;*.oga;)</source>
        <translation>Áudio Ogg(*.ogg;*.oga;)</translation>
    </message>
    <message>
        <source>Opus Audio(*.opus;)</source>
        <translation>Áudio Opus(*.opus;)</translation>
    </message>
    <message>
        <source>WMA Audio(*.wma;)</source>
        <translation>Áudio WMA(*.wma;)</translation>
    </message>
    <message>
        <source>It lasts %1 seconds; files shorter than %2 seconds are not added.</source>
        <translation>Dura %1 segundos; arquivos com menos de %2 segundos não são adicionados.</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Não é um arquivo que o programa consiga ler.</translation>
    </message>
    <message>
        <source>%1 can not be supported, this problem may be solved by download and install free video encode and reinstall our software . Will you download it?</source>
        <translation>%1 não é suportado. O problema pode ser resolvido baixando e instalando um codec de vídeo gratuito e reinstalando o programa. Deseja baixá-lo?</translation>
    </message>
</context>
<context>
    <name>kdo::JobList</name>
    <message>
        <source>Converting</source>
        <translation>Convertendo</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>File Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure to remove all the files from filelist?<byte value="xd"/>Not delete from your computer.</source>
        <translation>Deseja mesmo remover todos os arquivos da lista?<byte value="xd"/>Eles não serão excluídos do seu computador.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Converting %1%</source>
        <translation>Convertendo %1%</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Parando…</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>The folder %1 holds no video or audio file of the kinds the program takes.</source>
        <translation>A pasta %1 não contém nenhum arquivo de vídeo ou áudio dos tipos que o programa aceita.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListSession</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n file(s) of your last session?</source>
        <translation>
            <numerusform>Restaurar %n arquivo da sua última sessão?</numerusform>
            <numerusform>Restaurar os %n arquivos da sua última sessão?</numerusform>
        </translation>
    </message>
    <message>
        <source>The file list of your last session could not be read.</source>
        <translation>Não foi possível ler a lista de arquivos da sua última sessão.</translation>
    </message>
    <message>
        <source>The file list of your last session could not be read; it was kept as %1.</source>
        <translation>Não foi possível ler a lista de arquivos da sua última sessão; ela foi guardada como %1.</translation>
    </message>
</context>
<context>
    <name>kdo::JobListView</name>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Begin time - End time</source>
        <translation>Início - Fim</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duração</translation>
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
        <translation>Arquivos de origem</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formatos de saída</translation>
    </message>
    <message>
        <source>Original frame size</source>
        <translation>Tamanho de imagem original</translation>
    </message>
    <message>
        <source>Custom frame size</source>
        <translation>Tamanho de imagem personalizado</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The log is empty.</source>
        <translation>O registro está vazio.</translation>
    </message>
    <message>
        <source>No log is kept: %1 is not a regular file.</source>
        <translation>Nenhum registro é mantido: %1 não é um arquivo comum.</translation>
    </message>
</context>
<context>
    <name>kdo::MainMenus</name>
    <message>
        <source>&amp;Add File</source>
        <translation>&amp;Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add &amp;Directory</source>
        <translation>Adicionar &amp;pasta</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Co&amp;nvert</source>
        <translation>Co&amp;nverter</translation>
    </message>
    <message>
        <source>Convert &amp;Failed and Interrupted Files</source>
        <translation>Converter arquivos com &amp;falha e interrompidos</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;produzir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usar</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Par&amp;ar</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Definir &amp;início</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Definir &amp;fim</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Confi&amp;gurações</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Contact &amp;us </source>
        <translation>Fale c&amp;onosco</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostrar &amp;registro</translation>
    </message>
    <message>
        <source>Preview &amp;Window</source>
        <translation>&amp;Janela de pré-visualização</translation>
    </message>
    <message>
        <source>&amp;Remove Files</source>
        <translation>&amp;Remover arquivos</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas de atalho</translation>
    </message>
</context>
<context>
    <name>kdo::OutputFolderPanel</name>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de saída</translation>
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
        <translation>Filme MPEG-1 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-2 Movie (*.mpg)</source>
        <translation>Filme MPEG-2 (*.mpg)</translation>
    </message>
    <message>
        <source>MPEG-4 Movie (*.mp4)</source>
        <translation>Filme MPEG-4 (*.mp4)</translation>
    </message>
    <message>
        <source>Mobile Phone (*.3GP)</source>
        <translation>Celular (*.3GP)</translation>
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
        <translation>M4A - Áudio MPEG-4 (*.m4a)</translation>
    </message>
    <message>
        <source>MP3 - MPEG Layer-3 Audio (*.mp3)</source>
        <translation>MP3 - Áudio MPEG Layer-3 (*.mp3)</translation>
    </message>
    <message>
        <source>WMA - Windows Media Audio (*.wma)</source>
        <translation>WMA - Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>WAV - WAVEFORM Audio (*.wav)</source>
        <translation>WAV - Áudio WAVEFORM (*.wav)</translation>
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
        <translation>FLAC - Áudio sem perdas (*.flac)</translation>
    </message>
    <message>
        <source>Opus - Audio (*.opus)</source>
        <translation>Opus - Áudio (*.opus)</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewPlayer</name>
    <message>
        <source>%1 · frame %2</source>
        <translation>%1 · quadro %2</translation>
    </message>
</context>
<context>
    <name>kdo::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Re&amp;produzir</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;usar</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Par&amp;ar</translation>
    </message>
    <message>
        <source>Set &amp;Begin time</source>
        <translation>Definir &amp;início</translation>
    </message>
    <message>
        <source>Set &amp;End time</source>
        <translation>Definir &amp;fim</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Pré-visualização de %1</translation>
    </message>
    <message>
        <source>Begin time %1, end time %2</source>
        <translation>Início %1, fim %2</translation>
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
        <translation>%1 %2 kbps, até %3 qps + %4</translation>
    </message>
</context>
<context>
    <name>kdo::SetPages</name>
    <message>
        <source>AVI Settings </source>
        <translation>Configurações de AVI</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Video Codec:</source>
        <translation>Codec de vídeo:</translation>
    </message>
    <message>
        <source>Audio Codec:</source>
        <translation>Codec de áudio:</translation>
    </message>
    <message>
        <source>RM Settings</source>
        <translation>Configurações de RM</translation>
    </message>
    <message>
        <source>Video Format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message>
        <source>FrameRate:</source>
        <translation>Taxa de quadros:</translation>
    </message>
    <message>
        <source>VideoBitrate:</source>
        <translation>Taxa de bits do vídeo:</translation>
    </message>
    <message>
        <source>Audio Format</source>
        <translation>Formato de áudio</translation>
    </message>
    <message>
        <source>Cnannels:</source>
        <translation>Canais:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequência:</translation>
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
        <translation>Configurações de MP4</translation>
    </message>
    <message>
        <source>M4A Settings:</source>
        <translation>Configurações de M4A:</translation>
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
        <translation>Configurações de WMV</translation>
    </message>
    <message>
        <source>WMA Settings</source>
        <translation>Configurações de WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Configurações de 3GP</translation>
    </message>
    <message>
        <source>Video Codec: </source>
        <translation>Codec de vídeo: </translation>
    </message>
    <message>
        <source>Video Bitrate: </source>
        <translation>Taxa de bits do vídeo: </translation>
    </message>
    <message>
        <source>Audio Sample:</source>
        <translation>Amostragem de áudio:</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Configurações de FLV</translation>
    </message>
    <message>
        <source>Video Bitrate:</source>
        <translation>Taxa de bits do vídeo:</translation>
    </message>
    <message>
        <source>Audio Channel: </source>
        <translation>Canais de áudio: </translation>
    </message>
    <message>
        <source>Audio Bitrate: </source>
        <translation>Taxa de bits do áudio: </translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Configurações de MP3</translation>
    </message>
    <message>
        <source>Bitrate:: </source>
        <translation>Taxa de bits: </translation>
    </message>
    <message>
        <source>nChannels: </source>
        <translation>Canais: </translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Configurações de WAV</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Bits per sample: </source>
        <translation>Bits por amostra: </translation>
    </message>
    <message>
        <source>WAV Channels: </source>
        <translation>Canais WAV: </translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Configurações de MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Configurações de MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Configurações de WebM</translation>
    </message>
    <message>
        <source>Quality (CRF):</source>
        <translation>Qualidade (CRF):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Audio Bitrate:</source>
        <translation>Taxa de bits do áudio:</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Configurações de FLAC</translation>
    </message>
    <message>
        <source>Compression Level:</source>
        <translation>Nível de compressão:</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Configurações de Opus</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>HDR to SDR</source>
        <translation>HDR para SDR</translation>
    </message>
    <message>
        <source>Convert HDR video to SDR instead of keeping it HDR</source>
        <translation>Converter vídeo HDR para SDR em vez de mantê-lo em HDR</translation>
    </message>
    <message>
        <source>Mix surround sound down to stereo instead of keeping up to 7.1</source>
        <translation>Mixar som surround em estéreo em vez de manter até 7.1</translation>
    </message>
    <message>
        <source>Keep streams that already fit</source>
        <translation>Manter as faixas que já servem</translation>
    </message>
    <message>
        <source>Copy the source&apos;s video and audio that this format holds as they are, without encoding them again; a cut is encoded only around its marks</source>
        <translation>Copiar como estão o vídeo e o áudio da origem que este formato aceita, sem codificá-los de novo; um corte é codificado só em volta das marcas</translation>
    </message>
</context>
<context>
    <name>kdo::SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>é maior que %1 MB</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>não pôde ser lido</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The program starts with the default settings and leaves that file as it is.</source>
        <translation>Não é possível ler o arquivo de configurações %1: %2. O programa inicia com as configurações padrão e deixa esse arquivo como está.</translation>
    </message>
</context>
<context>
    <name>kdo::SkinTexts</name>
    <message>
        <source>Add every media file of a folder</source>
        <translation>Adicionar todos os arquivos de mídia de uma pasta</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Add video or audio files</source>
        <translation>Adicionar arquivos de vídeo ou áudio</translation>
    </message>
    <message>
        <source>Batch video and audio converter</source>
        <translation>Conversor de vídeo e áudio em lote</translation>
    </message>
    <message>
        <source>Begin time</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Choose the output format</source>
        <translation>Escolher o formato de saída</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Convert every file of the list</source>
        <translation>Converter todos os arquivos da lista</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Double-click a file to preview</source>
        <translation>Clique duplo: prévia</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Frame size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Formato de saída</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Pause or resume</source>
        <translation>Pausar ou continuar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Position in the clip</source>
        <translation>Posição no clipe</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Progress of the current file</source>
        <translation>Progresso do arquivo atual</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Remove the selected files</source>
        <translation>Remover os arquivos selecionados</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Set the begin time here</source>
        <translation>Definir o início aqui</translation>
    </message>
    <message>
        <source>Set the end time here</source>
        <translation>Definir o fim aqui</translation>
    </message>
    <message>
        <source>Settings of every output format</source>
        <translation>Configurações de todos os formatos de saída</translation>
    </message>
    <message>
        <source>Settings of this format</source>
        <translation>Configurações deste formato</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Source files</source>
        <translation>Arquivos de origem</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Stop the conversion</source>
        <translation>Parar a conversão</translation>
    </message>
    <message>
        <source>Stop the preview</source>
        <translation>Parar a pré-visualização</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Visit our web site</source>
        <translation>Visitar nosso site</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Choose the folder the converted files go to</source>
        <translation>Escolher a pasta dos arquivos convertidos</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_about</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Visit our web</source>
        <translation>Visitar nosso site</translation>
    </message>
    <message>
        <source>Contact us </source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_dir</name>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <translation>&quot;%1&quot; não é uma pasta.</translation>
    </message>
    <message>
        <source>Name of the new folder:</source>
        <translation>Nome da nova pasta:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made here.</source>
        <translation>A pasta &quot;%1&quot; não pode ser criada aqui.</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_hint</name>
    <message>
        <source>Processing the output file. please wait</source>
        <translation>Processando o arquivo de saída. Aguarde</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_main</name>
    <message>
        <source>Conversion stopped</source>
        <translation>Conversão interrompida</translation>
    </message>
    <message>
        <source>Conversion finished</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>A system error occurs,do you want to restart this program?</source>
        <translation>Ocorreu um erro do sistema. Deseja reiniciar o programa?</translation>
    </message>
</context>
<context>
    <name>kdo::Tfm_set</name>
    <message>
        <source>AVI and RM Settings</source>
        <translation>Configurações de AVI e RM</translation>
    </message>
    <message>
        <source>MPEG Settings</source>
        <translation>Configurações de MPEG</translation>
    </message>
    <message>
        <source>MPEG-2 Settings</source>
        <translation>Configurações de MPEG-2</translation>
    </message>
    <message>
        <source>MPEG-4 Settings</source>
        <translation>Configurações de MPEG-4</translation>
    </message>
    <message>
        <source>WMV and WMA Settings</source>
        <translation>Configurações de WMV e WMA</translation>
    </message>
    <message>
        <source>3GP Settings</source>
        <translation>Configurações de 3GP</translation>
    </message>
    <message>
        <source>FLV Settings</source>
        <translation>Configurações de FLV</translation>
    </message>
    <message>
        <source>MP3 Settings</source>
        <translation>Configurações de MP3</translation>
    </message>
    <message>
        <source>WAV Settings</source>
        <translation>Configurações de WAV</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>File Output Path:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Auto Open</source>
        <translation>Abrir automaticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Output Directory</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Can&apos;t create this directory.</source>
        <translation>Não é possível criar esta pasta.</translation>
    </message>
    <message>
        <source>H.265/HEVC MP4 Settings</source>
        <translation>Configurações de MP4 H.265/HEVC</translation>
    </message>
    <message>
        <source>MKV Settings</source>
        <translation>Configurações de MKV</translation>
    </message>
    <message>
        <source>WebM Settings</source>
        <translation>Configurações de WebM</translation>
    </message>
    <message>
        <source>FLAC Settings</source>
        <translation>Configurações de FLAC</translation>
    </message>
    <message>
        <source>Opus Settings</source>
        <translation>Configurações de Opus</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 video encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Codificador de vídeo %1 não encontrado. Por padrão, a conversão é feita sem compressão. Você pode escolher outro codificador AVI.</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 audio encoder. The default setting is converting with no compression. You can reset a new AVI encoder. </source>
        <translation>Codificador de áudio %1 não encontrado. Por padrão, a conversão é feita sem compressão. Você pode escolher outro codificador AVI.</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Arquivos convertidos ao mesmo tempo:</translation>
    </message>
    <message>
        <source>As many as cores</source>
        <translation>Tantos quanto os núcleos</translation>
    </message>
    <message>
        <source>Output formats</source>
        <translation>Formatos de saída</translation>
    </message>
</context>
<context>
    <name>kdo::ValueLists</name>
    <message>
        <source>Full Uncompressed</source>
        <translation>Sem compressão</translation>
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
        <translation>Não é possível ler o arquivo: permissão negada.</translation>
    </message>
    <message>
        <source>It took too long to read.</source>
        <translation>A leitura demorou demais.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete (%1).</source>
        <translation>Seus dados estão danificados ou incompletos (%1).</translation>
    </message>
    <message>
        <source>It is not a file the program can read.</source>
        <translation>Não é um arquivo que o programa consiga ler.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>No video or audio stream was found.</source>
        <translation>Nenhum fluxo de vídeo ou áudio foi encontrado.</translation>
    </message>
    <message>
        <source>Its data is damaged or incomplete: no picture or sound could be decoded.</source>
        <translation>Seus dados estão danificados ou incompletos: nenhuma imagem ou som pôde ser decodificado.</translation>
    </message>
    <message>
        <source>Its length cannot be told.</source>
        <translation>Não é possível determinar sua duração.</translation>
    </message>
</context>
</TS>
