<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>il file manager</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Seleziona prima un file nel file manager</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Posso convertire solo i file di questo computer; copiali prima in una cartella qui</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>Non sono riuscito a chiedere al file manager che cosa è selezionato</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>Kelvo non riesce a raggiungere il file manager in questa sessione</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Seleziona un file nel file manager, poi premi due volte </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Seleziona un file nel file manager, poi premi Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Su Wayland: usa «Converti con Kelvo Convert…» nel file manager, oppure Ctrl+Alt+C in Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Qui il doppio tocco non c’è (alla sessione manca XInput 2.1): seleziona un file, poi premi Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Non riesco a leggere che cosa ha selezionato una finestra Wayland: usa «Converti con Kelvo Convert…» nel file manager, oppure Ctrl+Alt+C in Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>La finestra attiva non è un file manager: seleziona un file nel file manager, poi premi due volte</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl destro</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt destro</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Nessuno (solo Ctrl+Alt+C)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Configura il doppio tocco…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Configura il doppio tocco…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>Kelvo Convert è nell’area di notifica</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>Il nuovo file finisce accanto all’originale, che non viene mai modificato. Tutto viene convertito su questo computer; nulla viene caricato.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Seleziona un file nel file manager: un’immagine, un PDF, un documento, un video o un suono.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Premi due volte il tasto </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (oppure premi Ctrl+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Premi Ctrl+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>Il doppio tocco richiede una sessione X11 (o XWayland) con l’estensione XInput 2, e questa sessione non la offre. Ctrl+Alt+C e il menu dell’area di notifica funzionano comunque.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>Non trovo un’area di notifica in questa sessione; Ctrl+Alt+C apre comunque la ruota, e riavviare Kelvo Convert ne apre le impostazioni</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>Non trovo un’area di notifica in questa sessione; usa «Converti con Kelvo Convert…» nel file manager e riavvia Kelvo Convert per le impostazioni</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>Kelvo Convert è in esecuzione</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>Questo desktop non ha un’area di notifica, quindi Kelvo Convert non mostra alcuna icona. Riavvia Kelvo Convert, dalle applicazioni o da un terminale, per aprirne la finestra delle impostazioni; nel file manager, «Converti con Kelvo Convert…» nel menu di un file lo converte.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>Kelvo Convert ha bisogno di un display X11 per mostrarsi nell’area di notifica, e non è stato possibile raggiungerne alcuno</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>Kelvo Convert è già in esecuzione</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>Kelvo Convert è già in esecuzione; la finestra delle impostazioni è aperta</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>Kelvo Convert è in esecuzione ma non ha risposto; chiudilo dal suo menu nell’area di notifica e riprova</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Per leggere che cosa è selezionato, Kelvo Convert chiede al file manager di copiarlo, poi rimette gli appunti com’erano.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Converti con Kelvo Convert…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Converti i file selezionati con Kelvo Convert</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>Non sono riuscito ad aggiungere Kelvo Convert ai file manager: </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>Non sono riuscito a rimuovere Kelvo Convert dai file manager: </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>Le azioni personalizzate di Thunar (uca.xml) non sono in una forma che so leggere, quindi le ho lasciate com’erano</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 è pronto</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>1 file di un altro tipo è stato escluso</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>Non ha funzionato</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>ANNULLAMENTO</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>Non c’è nulla in cui convertire questi file</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Non so ancora convertire i file .%1</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 può diventare: %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Converti ora i file selezionati</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Annulla la conversione</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Tasto del doppio tocco</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Aggiungi ai file manager</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>Come funziona…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Esci da Kelvo Convert</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Scegli un formato o un’azione nella ruota intorno al puntatore.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>Il nome del nuovo file sarebbe troppo lungo</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>Non posso convertire una cartella</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Non so ancora convertire questo tipo di file</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversione non è riuscita</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Questo documento è troppo grande da aprire: contiene più di 64 MB</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Questo documento Word è danneggiato: la sua tabella del testo non si può leggere</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Questo documento Word è danneggiato: il suo contenitore non si può leggere</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>Questo file non contiene alcun documento Word</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Questo documento Word è danneggiato: non trovo il suo testo</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Questo documento Word è danneggiato: manca la sua tabella del testo</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>Questo documento Word non ha una parte di testo</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>Questo documento ha una tabella troppo larga da impaginare</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Questo libro EPUB è danneggiato: manca il suo elenco dei contenuti</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Questo libro EPUB è danneggiato: non elenca alcun capitolo</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>Questo documento ha più paragrafi di quanti ne possa impaginare</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Questo documento è annidato troppo in profondità per leggerlo</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>Questo documento contiene dichiarazioni XML che non accetto</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Questo documento è danneggiato: il suo XML non si può leggere</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>Non sono riuscito a leggere questo Markdown</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Questo documento è vuoto</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>Non sono riuscito a creare il PDF</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Questo testo è troppo lungo da convertire</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>Questo testo OpenDocument non ha una parte di contenuto</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Questo non è un documento RTF</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>Questo pacchetto RTFD non contiene TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>Questo documento ha una tabella più grande di quanto possa impaginare</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>Questo archivio web non ha una pagina principale</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>Non ho trovato testo in questa immagine</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>Non ho trovato alcun codice QR in questa immagine</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Questa immagine è troppo piccola da dimezzare</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>Non sono riuscito a leggere questa immagine</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Metà dimensione</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Rimuovi metadati</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Estrai testo</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>Leggi codice QR</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>Non sono riuscito a creare il PDF</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>Memoria insufficiente per questa immagine</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>Non so scrivere questo tipo di immagine</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>Non sono riuscito a ridisegnare questa immagine</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>L’esportazione non è riuscita</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>Questo video non ha audio</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>Non sono riuscito a leggere questo video</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Questo video è protetto da cifratura</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Questo file video è incompleto</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Questo video è vuoto</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>Non posso esportare questo video</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>Non sono riuscito a cercare codici in questa immagine</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>Non sono riuscito ad avviare il riconoscimento del testo</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>Non sono riuscito a riconoscere il testo in questa immagine</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>Non sono riuscito a creare la GIF</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n file</numerusform><numerusform>%n file</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 di %n file</numerusform><numerusform>%1 di %n file</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n file pronto</numerusform><numerusform>%n file pronti</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n non riuscito</numerusform><numerusform>%n non riusciti</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>%n file di un altro tipo è stato escluso</numerusform><numerusform>%n file di un altro tipo sono stati esclusi</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> è occupata da un altro programma: scegli un’altra scorciatoia…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Seleziona un file nel file manager, poi scegli «Converti ora i file selezionati»</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>PCManFM mostra la voce solo dopo che libfm-modules è installato</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>Memoria insufficiente per questo file</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>Non posso trasformare questo documento in %1</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>Non so scrivere file %1</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>Non sono riuscito a leggere %1 perché non è testo UTF-8</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>Non sono riuscito a leggere %1 perché non è testo</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>Non sono riuscito ad aprire %1</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Questo libro EPUB è troppo grande da aprire: decompresso supera i %1 MB</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>Non ho trovato %1</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>Non posso trasformare un suono in %1</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>Questo video ha più tracce di quante io ne possa convertire: al massimo %n</numerusform><numerusform>Questo video ha più tracce di quante io ne possa convertire: al massimo %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Questa immagine è troppo grande per una pagina PDF: ogni lato può misurare al massimo %n pixel</numerusform><numerusform>Questa immagine è troppo grande per una pagina PDF: ogni lato può misurare al massimo %n pixel</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>Non sono riuscito a scrivere %1</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Questa immagine è troppo grande per %1: ogni lato può misurare al massimo %n pixel</numerusform><numerusform>Questa immagine è troppo grande per %1: ogni lato può misurare al massimo %n pixel</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>Non posso trasformare un video in %1</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>Non sono riuscito ad avviare %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 non è installato</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>Non c’è più spazio sul disco per %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>Non ho il permesso di convertire %1</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>Il disco è di sola lettura, quindi non sono riuscito a convertire %1</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>Non c’è memoria sufficiente per convertire %1</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>Il file ricavato da %1 sarebbe troppo grande</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Ci sono troppi file aperti per convertire %1</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>Il disco ha avuto un errore mentre convertivo %1</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>Non sono riuscito a convertire %1</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>Non posso scrivere nella cartella %1</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>Non posso trasformare un PDF in %1</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] FILE...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>apri la ruota per i file nell’applicazione dell’area di notifica, che si avvia se non è in esecuzione; ogni argomento dopo --open è un file</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options FILE...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>mostra ciò che la ruota offre per i file, un identificativo e un’etichetta per riga: i formati, poi le azioni</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test FILE OPZIONE</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>converte FILE senza alcuna finestra e mostra «made: PERCORSO» per ogni file creato, oppure una riga «FAILED: motivo»</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>mostra la versione e la licenza ed esce</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Altri file</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Uso: %1
  o:   %1 --open [--] FILE...
  o:   %1 --options FILE...
  o:   %1 --convert-test FILE OPZIONE
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Converte file su questo computer. Ogni risultato è un nuovo file accanto all’originale, che non viene mai modificato.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Senza argomenti avvia l’applicazione dell’area di notifica: seleziona i file nel file manager, tocca due volte il tasto scelto o premi Ctrl+Alt+C, e scegli un formato o un’azione nella ruota intorno al puntatore.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>Che cosa può diventare ogni tipo di file (l’OPZIONE di --convert-test):</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>A un file non viene offerto il suo stesso formato; a una GIF animata vengono offerti anche mp4 e webm, al posto di heic e tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Stato di uscita: 0 se è andato tutto bene, %1 se una conversione o un file non è riuscito, %2 se la riga di comando è sbagliata.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Questo è software libero: sei libero di modificarlo e ridistribuirlo.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NON c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>Prova «%1 --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 e %2 non possono essere usati insieme</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 richiede un file e un’opzione</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 richiede almeno un file</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Scorciatoia:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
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
        <translation>Crea una copia più piccola</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Crea una copia con metà larghezza e altezza</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Crea una copia ruotata di un quarto di giro in senso orario</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Crea una copia senza posizione, fotocamera e altri dettagli</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Copia il testo dell’immagine negli appunti</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Copia negli appunti quello che dice il codice QR</translation>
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