<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="pt_BR">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>o gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Selecione primeiro um arquivo no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Só consigo converter arquivos deste computador; copie-os primeiro para uma pasta daqui</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>Não consegui perguntar ao gerenciador de arquivos o que está selecionado</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>O Kelvo não consegue acessar o gerenciador de arquivos nesta sessão</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Selecione um arquivo no gerenciador de arquivos e toque duas vezes em </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Selecione um arquivo no gerenciador de arquivos e pressione Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>No Wayland: use “Converter com o Kelvo Convert…” no gerenciador de arquivos, ou Ctrl+Alt+C no Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Sem toque duplo aqui (a sessão não tem XInput 2.1): selecione um arquivo e pressione Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Não consigo ler o que uma janela do Wayland tem selecionado: use “Converter com o Kelvo Convert…” no gerenciador de arquivos, ou Ctrl+Alt+C no Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>A janela ativa não é um gerenciador de arquivos: selecione um arquivo no gerenciador de arquivos e toque duas vezes</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt direito</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Nenhuma (só Ctrl+Alt+C)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Configurar o toque duplo…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Configurar o toque duplo…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>O Kelvo Convert está na bandeja do sistema</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>O arquivo novo fica ao lado do original, que nunca é alterado. Tudo é convertido neste computador; nada é enviado.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Selecione um arquivo no gerenciador de arquivos: uma imagem, um PDF, um documento, um vídeo ou um som.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Toque duas vezes a tecla </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (ou pressione Ctrl+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Pressione Ctrl+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>O toque duplo precisa de uma sessão X11 (ou XWayland) com a extensão XInput 2, e esta sessão não a oferece. Ctrl+Alt+C e o menu da bandeja funcionam do mesmo jeito.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>Não encontro uma bandeja do sistema nesta sessão; Ctrl+Alt+C ainda abre a roda, e iniciar o Kelvo Convert de novo abre as configurações</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>Não encontro uma bandeja do sistema nesta sessão; use “Converter com o Kelvo Convert…” no gerenciador de arquivos e inicie o Kelvo Convert de novo para as configurações</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>O Kelvo Convert está em execução</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>Esta área de trabalho não tem bandeja do sistema, então o Kelvo Convert não mostra ícone. Inicie o Kelvo Convert de novo, pelos aplicativos ou por um terminal, para abrir a janela de configurações; no gerenciador de arquivos, “Converter com o Kelvo Convert…” no menu de um arquivo o converte.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>O Kelvo Convert precisa de uma tela X11 para aparecer na bandeja do sistema, e nenhuma pôde ser acessada</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>O Kelvo Convert já está em execução</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>O Kelvo Convert já está em execução; a janela de configurações está aberta</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>O Kelvo Convert está em execução, mas não respondeu; feche-o pelo menu da bandeja e tente de novo</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Para ler o que está selecionado, o Kelvo Convert pede ao gerenciador de arquivos que o copie e depois devolve a área de transferência como estava.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Converter com o Kelvo Convert…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Converter os arquivos selecionados com o Kelvo Convert</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>Não consegui adicionar o Kelvo Convert aos gerenciadores de arquivos: </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>Não consegui remover o Kelvo Convert dos gerenciadores de arquivos: </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>As ações personalizadas do Thunar (uca.xml) não estão num formato que eu consiga ler, então as deixei como estavam</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 está pronto</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>1 arquivo de outro tipo foi deixado de fora</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>Não deu certo</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>CANCELANDO</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>Não há para o que converter estes arquivos</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Ainda não consigo converter arquivos .%1</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 pode virar: %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Converter agora os arquivos selecionados</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Cancelar a conversão</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Tecla do toque duplo</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Adicionar aos gerenciadores de arquivos</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>Como funciona…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Sair do Kelvo Convert</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Escolha um formato ou uma ação na roda em volta do cursor.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>O nome do arquivo novo seria longo demais</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>Não consigo converter uma pasta</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Ainda não consigo converter este tipo de arquivo</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>A conversão falhou</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Este documento é grande demais para abrir: ele tem mais de 64 MB</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Este documento do Word está danificado: a tabela de texto não pode ser lida</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Este documento do Word está danificado: o contêiner não pode ser lido</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>Este arquivo não contém nenhum documento do Word</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Este documento do Word está danificado: não encontro o texto</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Este documento do Word está danificado: falta a tabela de texto</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>Este documento do Word não tem parte de texto</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>Este documento tem uma tabela larga demais para diagramar</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Este livro EPUB está danificado: falta a lista de conteúdo</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Este livro EPUB está danificado: não lista nenhum capítulo</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>Este documento tem mais parágrafos do que consigo diagramar</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Este documento está aninhado fundo demais para ser lido</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>Este documento contém declarações XML que eu não aceito</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Este documento está danificado: o XML não pode ser lido</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>Não consegui ler este Markdown</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Este documento está vazio</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>Não consegui criar o PDF</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Este texto é longo demais para converter</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>Este texto OpenDocument não tem parte de conteúdo</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Isto não é um documento RTF</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>Este pacote RTFD não contém TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>Este documento tem uma tabela maior do que consigo diagramar</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>Este arquivo da web não tem página principal</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>Não encontrei texto nesta imagem</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>Não encontrei nenhum código QR nesta imagem</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Esta imagem é pequena demais para reduzir pela metade</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>Não consegui ler esta imagem</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Metade do tamanho</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Remover metadados</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Extrair texto</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>Ler código QR</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>Não consegui criar o PDF</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>Não há memória suficiente para esta imagem</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>Não consigo gravar este tipo de imagem</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>Não consegui redesenhar esta imagem</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>A exportação falhou</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>Este vídeo não tem som</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>Não consegui ler este vídeo</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Este vídeo está protegido por criptografia</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Este arquivo de vídeo está incompleto</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Este vídeo está vazio</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>Não consigo exportar este vídeo</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>Não consegui procurar códigos nesta imagem</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>Não consegui iniciar o reconhecimento de texto</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>Não consegui reconhecer o texto desta imagem</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>Não consegui criar o GIF</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n arquivo</numerusform><numerusform>%n arquivos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 de %n arquivo</numerusform><numerusform>%1 de %n arquivos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n arquivo pronto</numerusform><numerusform>%n arquivos prontos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n falhou</numerusform><numerusform>%n falharam</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>%n arquivo de outro tipo foi deixado de fora</numerusform><numerusform>%n arquivos de outro tipo foram deixados de fora</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> está em uso por outro programa: escolher outro atalho…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Selecione um arquivo no gerenciador de arquivos e escolha “Converter agora os arquivos selecionados”</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>O PCManFM só mostra a entrada depois que o libfm-modules é instalado</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>Não há memória suficiente para este arquivo</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>Não consigo transformar este documento em %1</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>Não consigo gravar arquivos %1</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>Não consegui ler %1 porque não é texto UTF-8</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>Não consegui ler %1 porque não é texto</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>Não consegui abrir %1</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Este livro EPUB é grande demais para abrir: descompactado, ele passa de %1 MB</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>Não encontrei %1</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>Não consigo transformar som em %1</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>Este vídeo tem mais faixas do que consigo converter: no máximo %n</numerusform><numerusform>Este vídeo tem mais faixas do que consigo converter: no máximo %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Esta imagem é grande demais para uma página PDF: cada lado pode ter no máximo %n pixel</numerusform><numerusform>Esta imagem é grande demais para uma página PDF: cada lado pode ter no máximo %n pixels</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>Não consegui gravar %1</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Esta imagem é grande demais para %1: cada lado pode ter no máximo %n pixel</numerusform><numerusform>Esta imagem é grande demais para %1: cada lado pode ter no máximo %n pixels</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>Não consigo transformar um vídeo em %1</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>Não consegui iniciar %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 não está instalado</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>Não há mais espaço no disco para %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>Não tenho permissão para converter %1</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>O disco é somente leitura, por isso não consegui converter %1</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>Não há memória suficiente para converter %1</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>O arquivo criado a partir de %1 ficaria grande demais</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Há arquivos demais abertos para converter %1</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>O disco falhou enquanto eu convertia %1</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>Não consegui converter %1</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>Não consigo gravar na pasta %1</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>Não consigo transformar um PDF em %1</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] ARQUIVO...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>abrir a roda para os arquivos no aplicativo da bandeja do sistema, que é iniciado se não estiver rodando; cada argumento depois de --open é um arquivo</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options ARQUIVO...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>mostrar o que a roda oferece para os arquivos, um identificador e um rótulo por linha: os formatos, depois as ações</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test ARQUIVO OPÇÃO</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>converter ARQUIVO sem nenhuma janela e mostrar "made: CAMINHO" para cada arquivo criado, ou uma linha "FAILED: motivo"</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ajuda e sair</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>mostrar a versão e a licença e sair</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Arquivos de som</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Outros arquivos</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Uso: %1
  ou:  %1 --open [--] ARQUIVO...
  ou:  %1 --options ARQUIVO...
  ou:  %1 --convert-test ARQUIVO OPÇÃO
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Converte arquivos neste computador. Cada resultado é um arquivo novo ao lado do original, que nunca é alterado.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Sem argumentos, inicia o aplicativo da bandeja do sistema: selecione arquivos no gerenciador de arquivos, toque duas vezes na tecla escolhida ou pressione Ctrl+Alt+C e escolha um formato ou uma ação na roda em volta do cursor.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>No que cada tipo de arquivo pode virar (a OPÇÃO de --convert-test):</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>Um arquivo não recebe a oferta do próprio formato; um GIF animado também recebe mp4 e webm, no lugar de heic e tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Status de saída: 0 quando deu certo, %1 quando uma conversão ou um arquivo falhou, %2 quando a linha de comando está errada.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Este é um software livre: você é livre para alterá-lo e redistribuí-lo.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NÃO há GARANTIA, na medida permitida pela lei.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>Tente "%1 --help" para mais informações.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 e %2 não podem ser usados juntos</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argumento inesperado "%1"</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 precisa de um arquivo e uma opção</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>opção desconhecida "%1"</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 precisa de pelo menos um arquivo</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>WheelAccessible</name>
    <message>
        <source>Kelvo Convert</source>
        <translation>Kelvo Convert</translation>
    </message>
    <message>
        <source>Makes a smaller copy</source>
        <translation>Cria uma cópia menor</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Cria uma cópia com metade da largura e da altura</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Cria uma cópia girada um quarto de volta no sentido horário</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Cria uma cópia sem local, câmera e outros detalhes</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Copia o texto da imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Copia o que o código QR diz para a área de transferência</translation>
    </message>
</context>
<context>
    <name>kelvo::SettingsWindow</name>
    <message>
        <source>Kelvo Convert</source>
        <translation>Kelvo Convert</translation>
    </message>
</context>
</TS>