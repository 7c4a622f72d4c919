<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>der Dateimanager</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Wählen Sie zuerst eine Datei im Dateimanager aus</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Ich kann nur Dateien auf diesem Computer umwandeln; kopieren Sie sie zuerst in einen Ordner hier</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>Ich konnte den Dateimanager nicht fragen, was ausgewählt ist</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>Kelvo erreicht den Dateimanager in dieser Sitzung nicht</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Wählen Sie eine Datei im Dateimanager aus und tippen Sie dann zweimal auf </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Wählen Sie eine Datei im Dateimanager aus und drücken Sie dann Strg+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Unter Wayland: Verwenden Sie „Mit Kelvo Convert umwandeln…“ im Dateimanager oder Strg+Alt+C in Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Hier gibt es kein Doppeltippen (der Sitzung fehlt XInput 2.1): Wählen Sie eine Datei aus und drücken Sie dann Strg+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Ich kann nicht lesen, was in einem Wayland-Fenster ausgewählt ist: Verwenden Sie „Mit Kelvo Convert umwandeln…“ im Dateimanager oder Strg+Alt+C in Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>Das aktive Fenster ist kein Dateimanager: Wählen Sie eine Datei im Dateimanager aus und tippen Sie dann zweimal</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Strg+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Keine (nur Strg+Alt+C)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Doppeltippen einrichten…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Doppeltippen einrichten…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>Kelvo Convert ist jetzt im Systembereich der Kontrollleiste</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>Die neue Datei landet neben dem Original, das nie verändert wird. Alles wird auf diesem Computer umgewandelt; nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Wählen Sie im Dateimanager eine Datei aus: ein Bild, ein PDF, ein Dokument, ein Video oder einen Ton.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Tippen Sie zweimal auf die Taste </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (oder drücken Sie Strg+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Drücken Sie Strg+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>Das Doppeltippen braucht eine X11-Sitzung (oder XWayland) mit der Erweiterung XInput 2, und diese Sitzung hat sie nicht. Strg+Alt+C und das Menü im Systembereich funktionieren trotzdem.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>Ich finde in dieser Sitzung keinen Systembereich; Strg+Alt+C öffnet trotzdem das Rad, und ein erneuter Start von Kelvo Convert öffnet die Einstellungen</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>Ich finde in dieser Sitzung keinen Systembereich; verwenden Sie „Mit Kelvo Convert umwandeln…“ im Dateimanager und starten Sie Kelvo Convert erneut für die Einstellungen</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>Kelvo Convert läuft</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>Diese Arbeitsumgebung hat keinen Systembereich, daher zeigt Kelvo Convert kein Symbol. Starten Sie Kelvo Convert erneut, aus den Anwendungen oder einem Terminal, um das Einstellungsfenster zu öffnen; im Dateimanager wandelt „Mit Kelvo Convert umwandeln…“ im Menü einer Datei diese um.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>Kelvo Convert braucht eine X11-Anzeige, um sich im Systembereich zu zeigen, und keine war erreichbar</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>Kelvo Convert läuft bereits</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>Kelvo Convert läuft bereits; sein Einstellungsfenster ist geöffnet</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>Kelvo Convert läuft, hat aber nicht geantwortet; beenden Sie es über sein Menü im Systembereich und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Um zu lesen, was ausgewählt ist, bittet Kelvo Convert den Dateimanager, es zu kopieren, und stellt danach Ihre Zwischenablage wieder her, wie sie war.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Mit Kelvo Convert umwandeln…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Die ausgewählten Dateien mit Kelvo Convert umwandeln</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>Ich konnte Kelvo Convert nicht zu den Dateimanagern hinzufügen: </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>Ich konnte Kelvo Convert nicht aus den Dateimanagern entfernen: </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>Die benutzerdefinierten Aktionen von Thunar (uca.xml) haben keine Form, die ich lesen kann, daher habe ich sie gelassen, wie sie waren</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 ist fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>1 Datei anderer Art wurde ausgelassen</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>Das hat nicht geklappt</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>WIRD ABGEBROCHEN</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>Diese lassen sich in nichts umwandeln</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Ich kann .%1-Dateien noch nicht umwandeln</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 lässt sich umwandeln in: %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Ausgewählte Dateien jetzt umwandeln</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Umwandlung abbrechen</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Taste zum Doppeltippen</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Zu den Dateimanagern hinzufügen</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>So funktioniert es…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Kelvo Convert beenden</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Wählen Sie im Rad um den Mauszeiger ein Format oder eine Aktion.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>Der Name der neuen Datei wäre zu lang</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>Ich kann keinen Ordner umwandeln</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Diese Art von Datei kann ich noch nicht umwandeln</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>Die Umwandlung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Dieses Dokument ist zu groß zum Öffnen: Es enthält mehr als 64 MB</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Dieses Word-Dokument ist beschädigt: Seine Texttabelle lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Dieses Word-Dokument ist beschädigt: Sein Container lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>Diese Datei enthält kein Word-Dokument</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Dieses Word-Dokument ist beschädigt: Ich finde seinen Text nicht</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Dieses Word-Dokument ist beschädigt: Seine Texttabelle fehlt</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>Dieses Word-Dokument hat keinen Textteil</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>Dieses Dokument hat eine Tabelle, die zu breit für das Layout ist</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Dieses EPUB-Buch ist beschädigt: Sein Inhaltsverzeichnis fehlt</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Dieses EPUB-Buch ist beschädigt: Es nennt keine Kapitel</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>Dieses Dokument hat mehr Absätze, als ich setzen kann</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Dieses Dokument ist zu tief verschachtelt, um es zu lesen</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>Dieses Dokument enthält XML-Deklarationen, die ich nicht annehme</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Dieses Dokument ist beschädigt: Sein XML lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>Ich konnte dieses Markdown nicht lesen</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Dieses Dokument ist leer</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>Ich konnte das PDF nicht erstellen</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Dieser Text ist zu lang zum Umwandeln</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>Dieser OpenDocument-Text hat keinen Inhaltsteil</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Das ist kein RTF-Dokument</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>Dieses RTFD-Paket enthält kein TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>Dieses Dokument hat eine Tabelle, die größer ist, als ich setzen kann</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>Dieses Webarchiv hat keine Hauptseite</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>Ich habe in diesem Bild keinen Text gefunden</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>Ich habe in diesem Bild keinen QR-Code gefunden</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Dieses Bild ist zu klein zum Halbieren</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>Ich konnte dieses Bild nicht lesen</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Halbe Größe</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>90° drehen</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Metadaten entfernen</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Text erkennen</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>QR-Code lesen</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>Ich konnte das PDF nicht anlegen</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>Nicht genug Speicher für dieses Bild</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>Diese Art von Bild kann ich nicht schreiben</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>Ich konnte dieses Bild nicht neu zeichnen</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Der Export ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>Dieses Video hat keinen Ton</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>Ich konnte dieses Video nicht lesen</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Dieses Video ist durch Verschlüsselung geschützt</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Diese Videodatei ist unvollständig</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Dieses Video ist leer</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>Ich kann dieses Video nicht exportieren</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>Ich konnte in diesem Bild nicht nach Codes suchen</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>Ich konnte die Texterkennung nicht starten</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>Ich konnte den Text in diesem Bild nicht erkennen</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>Ich konnte das GIF nicht erstellen</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 von %n Datei</numerusform><numerusform>%1 von %n Dateien</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n Datei fertig</numerusform><numerusform>%n Dateien fertig</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n fehlgeschlagen</numerusform><numerusform>%n fehlgeschlagen</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>%n Datei anderer Art wurde ausgelassen</numerusform><numerusform>%n Dateien anderer Art wurden ausgelassen</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> ist von einem anderen Programm belegt: anderes Tastenkürzel wählen…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Wählen Sie eine Datei im Dateimanager aus und wählen Sie dann „Ausgewählte Dateien jetzt umwandeln“</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>PCManFM zeigt den Eintrag erst, wenn libfm-modules installiert ist</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>Nicht genug Arbeitsspeicher für diese Datei</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>Ich kann dieses Dokument nicht in %1 umwandeln</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>%1-Dateien kann ich nicht schreiben</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>Ich konnte %1 nicht lesen, weil es kein UTF-8-Text ist</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>Ich konnte %1 nicht lesen, weil es kein Text ist</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>Ich konnte %1 nicht öffnen</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Dieses EPUB-Buch ist zu groß zum Öffnen: Entpackt umfasst es mehr als %1 MB</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>Ich konnte %1 nicht finden</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>Ich kann Ton nicht in %1 umwandeln</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>Dieses Video hat mehr Spuren, als ich umwandeln kann: höchstens %n</numerusform><numerusform>Dieses Video hat mehr Spuren, als ich umwandeln kann: höchstens %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Dieses Bild ist zu groß für eine PDF-Seite: Jede Seite darf höchstens %n Pixel lang sein</numerusform><numerusform>Dieses Bild ist zu groß für eine PDF-Seite: Jede Seite darf höchstens %n Pixel lang sein</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>Ich konnte %1 nicht schreiben</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Dieses Bild ist zu groß für %1: Jede Seite darf höchstens %n Pixel lang sein</numerusform><numerusform>Dieses Bild ist zu groß für %1: Jede Seite darf höchstens %n Pixel lang sein</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>Ich kann ein Video nicht in %1 umwandeln</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>Ich konnte %1 nicht starten</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>Ich habe keine Berechtigung, %1 umzuwandeln</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>Der Datenträger ist schreibgeschützt, deshalb konnte ich %1 nicht umwandeln</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>Es ist nicht genug Arbeitsspeicher frei, um %1 umzuwandeln</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>Die aus %1 erstellte Datei wäre zu groß</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Es sind zu viele Dateien geöffnet, um %1 umzuwandeln</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>Beim Umwandeln von %1 ist ein Fehler des Datenträgers aufgetreten</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>Ich konnte %1 nicht umwandeln</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>Ich kann nicht in den Ordner %1 schreiben</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>Ich kann ein PDF nicht in %1 umwandeln</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] DATEI...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>das Rad für die Dateien in der laufenden Anwendung im Systembereich öffnen, die startet, falls sie nicht läuft; jedes Argument nach --open ist eine Datei</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options DATEI...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>ausgeben, was das Rad für die Dateien anbietet, je Zeile eine Kennung und eine Bezeichnung: erst die Formate, dann die Aktionen</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test DATEI OPTION</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>DATEI ohne Fenster umwandeln und für jede erstellte Datei „made: PFAD“ ausgeben, oder eine Zeile „FAILED: Grund“</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>Version und Lizenz anzeigen und beenden</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Andere Dateien</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Aufruf: %1
  oder: %1 --open [--] DATEI...
  oder: %1 --options DATEI...
  oder: %1 --convert-test DATEI OPTION
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Wandelt Dateien auf diesem Computer um. Jedes Ergebnis ist eine neue Datei neben der Quelldatei, die nie verändert wird.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Ohne Argumente startet die Anwendung im Systembereich: Wählen Sie Dateien im Dateimanager aus, tippen Sie zweimal auf die gewählte Taste oder drücken Sie Strg+Alt+C, und wählen Sie im Rad um den Mauszeiger ein Format oder eine Aktion.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>Was aus jeder Art von Datei werden kann (die OPTION von --convert-test):</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>Das eigene Format einer Datei wird ihr nicht angeboten; einem animierten GIF werden außerdem mp4 und webm angeboten, statt heic und tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Rückgabewert: 0, wenn es geklappt hat, %1, wenn eine Umwandlung oder eine Datei fehlgeschlagen ist, %2, wenn die Befehlszeile falsch ist.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Dies ist freie Software: Sie dürfen sie verändern und weitergeben.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Es gibt KEINERLEI GARANTIE, soweit das Gesetz es zulässt.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>„%1 --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 und %2 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 braucht eine Datei und eine Option</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 braucht mindestens eine Datei</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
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
        <translation>Erstellt eine kleinere Kopie</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Erstellt eine Kopie mit halber Breite und Höhe</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Erstellt eine Kopie, um eine Vierteldrehung im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Erstellt eine Kopie ohne Ort, Kamera und andere Angaben</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Kopiert den Text im Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Kopiert den Inhalt des QR-Codes in die Zwischenablage</translation>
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