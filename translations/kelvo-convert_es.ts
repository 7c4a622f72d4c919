<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>el gestor de archivos</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Seleccione primero un archivo en el gestor de archivos</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Solo puedo convertir archivos de este equipo; cópielos primero a una carpeta de aquí</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>No pude preguntar al gestor de archivos qué está seleccionado</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>Kelvo no puede comunicarse con el gestor de archivos en esta sesión</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Seleccione un archivo en el gestor de archivos y pulse dos veces </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Seleccione un archivo en el gestor de archivos y pulse Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>En Wayland: use «Convertir con Kelvo Convert…» en el gestor de archivos, o Ctrl+Alt+C en Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Aquí no hay doble pulsación (la sesión no tiene XInput 2.1): seleccione un archivo y pulse Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>No puedo leer lo que tiene seleccionado una ventana de Wayland: use «Convertir con Kelvo Convert…» en el gestor de archivos, o Ctrl+Alt+C en Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>La ventana activa no es un gestor de archivos: seleccione un archivo en el gestor de archivos y pulse dos veces</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecha</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt derecha</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Ninguna (solo Ctrl+Alt+C)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Configurar la doble pulsación…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Configurar la doble pulsación…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>Kelvo Convert está en la bandeja del sistema</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>El archivo nuevo queda junto al original, que nunca se modifica. Todo se convierte en este equipo; no se sube nada.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Seleccione un archivo en el gestor de archivos: una imagen, un PDF, un documento, un vídeo o un sonido.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Pulse dos veces la tecla </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (o pulse Ctrl+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Pulse Ctrl+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>La doble pulsación necesita una sesión X11 (o XWayland) con la extensión XInput 2, y esta sesión no la tiene. Ctrl+Alt+C y el menú de la bandeja funcionan igualmente.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>No encuentro una bandeja del sistema en esta sesión; Ctrl+Alt+C sigue abriendo la rueda, y volver a iniciar Kelvo Convert abre su configuración</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>No encuentro una bandeja del sistema en esta sesión; use «Convertir con Kelvo Convert…» en el gestor de archivos y vuelva a iniciar Kelvo Convert para su configuración</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>Kelvo Convert está en marcha</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>Este escritorio no tiene bandeja del sistema, así que Kelvo Convert no muestra ningún icono. Vuelva a iniciar Kelvo Convert, desde las aplicaciones o una terminal, para abrir su ventana de configuración; en el gestor de archivos, «Convertir con Kelvo Convert…» en el menú de un archivo lo convierte.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>Kelvo Convert necesita una pantalla X11 para aparecer en la bandeja del sistema, y no se pudo acceder a ninguna</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>Kelvo Convert ya está en marcha</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>Kelvo Convert ya está en marcha; su ventana de configuración está abierta</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>Kelvo Convert está en marcha pero no respondió; ciérrelo desde su menú de la bandeja e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Para leer lo que está seleccionado, Kelvo Convert pide al gestor de archivos que lo copie y luego deja el portapapeles como estaba.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Convertir con Kelvo Convert…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Convertir los archivos seleccionados con Kelvo Convert</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>No pude añadir Kelvo Convert a los gestores de archivos: </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>No pude quitar Kelvo Convert de los gestores de archivos: </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>Las acciones personalizadas de Thunar (uca.xml) no tienen un formato que pueda leer, así que las dejé como estaban</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 está listo</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>Se omitió 1 archivo de otro tipo</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>No ha funcionado</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>CANCELANDO</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>No hay nada a lo que convertir estos archivos</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Todavía no puedo convertir archivos .%1</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 puede convertirse en: %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Convertir ahora los archivos seleccionados</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Cancelar la conversión</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Tecla de doble pulsación</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Añadir a los gestores de archivos</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>Cómo funciona…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Salir de Kelvo Convert</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Elija un formato o una acción en la rueda alrededor del puntero.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Comprimir</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>El nombre del archivo nuevo sería demasiado largo</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>No puedo convertir una carpeta</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Todavía no puedo convertir este tipo de archivo</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversión ha fallado</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Este documento es demasiado grande para abrirlo: contiene más de 64 MB</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Este documento de Word está dañado: su tabla de texto no se puede leer</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Este documento de Word está dañado: su contenedor no se puede leer</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>Este archivo no contiene ningún documento de Word</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Este documento de Word está dañado: no encuentro su texto</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Este documento de Word está dañado: falta su tabla de texto</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>Este documento de Word no tiene parte de texto</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>Este documento tiene una tabla demasiado ancha para maquetarla</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Este libro EPUB está dañado: falta su lista de contenidos</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Este libro EPUB está dañado: no enumera ningún capítulo</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>Este documento tiene más párrafos de los que puedo maquetar</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Este documento está anidado a demasiada profundidad para leerlo</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>Este documento contiene declaraciones XML que no acepto</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Este documento está dañado: su XML no se puede leer</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>No pude leer este Markdown</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Este documento está vacío</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>No pude crear el PDF</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Este texto es demasiado largo para convertirlo</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>Este texto OpenDocument no tiene parte de contenido</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Esto no es un documento RTF</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>Este paquete RTFD no contiene ningún TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>Este documento tiene una tabla más grande de lo que puedo maquetar</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>Este archivo web no tiene página principal</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>No encontré texto en esta imagen</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>No encontré ningún código QR en esta imagen</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Esta imagen es demasiado pequeña para reducirla a la mitad</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>No pude leer esta imagen</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Mitad de tamaño</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Quitar metadatos</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Extraer texto</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>Leer código QR</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>No pude crear el PDF</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>No hay memoria suficiente para esta imagen</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>No puedo escribir este tipo de imagen</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>No pude redibujar esta imagen</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>La exportación ha fallado</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>Este vídeo no tiene sonido</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>No pude leer este vídeo</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Este vídeo está protegido con cifrado</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Este archivo de vídeo está incompleto</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Este vídeo está vacío</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>No puedo exportar este vídeo</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>No pude buscar códigos en esta imagen</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>No pude iniciar el reconocimiento de texto</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>No pude reconocer el texto de esta imagen</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>No pude crear el GIF</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n archivo</numerusform><numerusform>%n archivos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 de %n archivo</numerusform><numerusform>%1 de %n archivos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n archivo listo</numerusform><numerusform>%n archivos listos</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n falló</numerusform><numerusform>%n fallaron</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>Se omitió %n archivo de otro tipo</numerusform><numerusform>Se omitieron %n archivos de otro tipo</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> lo usa otro programa: elegir otro atajo…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Seleccione un archivo en el gestor de archivos y elija «Convertir ahora los archivos seleccionados»</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>PCManFM solo muestra la entrada cuando libfm-modules está instalado</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>No hay memoria suficiente para este archivo</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>No puedo convertir este documento en %1</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>No puedo escribir archivos %1</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>No pude leer %1 porque no es texto UTF-8</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>No pude leer %1 porque no es texto</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>No pude abrir %1</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Este libro EPUB es demasiado grande para abrirlo: descomprimido ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>No encontré %1</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>No puedo convertir sonido en %1</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>Este vídeo tiene más pistas de las que puedo convertir: %n como máximo</numerusform><numerusform>Este vídeo tiene más pistas de las que puedo convertir: %n como máximo</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Esta imagen es demasiado grande para una página PDF: cada lado puede medir como máximo %n píxel</numerusform><numerusform>Esta imagen es demasiado grande para una página PDF: cada lado puede medir como máximo %n píxeles</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>No pude escribir %1</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Esta imagen es demasiado grande para %1: cada lado puede medir como máximo %n píxel</numerusform><numerusform>Esta imagen es demasiado grande para %1: cada lado puede medir como máximo %n píxeles</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>No puedo convertir un vídeo en %1</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>No pude iniciar %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 no está instalado</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>No queda espacio en el disco para %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>No tengo permiso para convertir %1</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>El disco es de solo lectura, así que no pude convertir %1</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>No hay memoria suficiente para convertir %1</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>El archivo creado a partir de %1 sería demasiado grande</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Hay demasiados archivos abiertos para convertir %1</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>El disco falló mientras convertía %1</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>No pude convertir %1</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>No puedo escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>No puedo convertir un PDF en %1</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] ARCHIVO...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>abrir la rueda para los archivos en la aplicación de la bandeja del sistema, que se inicia si no está en marcha; cada argumento tras --open es un archivo</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options ARCHIVO...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>mostrar lo que ofrece la rueda para los archivos, un identificador y una etiqueta por línea: los formatos y luego las acciones</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test ARCHIVO OPCIÓN</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>convertir ARCHIVO sin ninguna ventana y mostrar «made: RUTA» por cada archivo creado, o una línea «FAILED: motivo»</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>mostrar esta ayuda y salir</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>mostrar la versión y la licencia y salir</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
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
        <translation>Archivos de sonido</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Otros archivos</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Uso: %1
  o:   %1 --open [--] ARCHIVO...
  o:   %1 --options ARCHIVO...
  o:   %1 --convert-test ARCHIVO OPCIÓN
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Convierte archivos en este ordenador. Cada resultado es un archivo nuevo junto a su original, que nunca se modifica.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Sin argumentos se inicia la aplicación de la bandeja del sistema: seleccione archivos en el gestor de archivos, pulse dos veces la tecla elegida o pulse Ctrl+Alt+C, y elija un formato o una acción en la rueda alrededor del puntero.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>En qué puede convertirse cada tipo de archivo (la OPCIÓN de --convert-test):</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>A un archivo no se le ofrece su propio formato; a un GIF animado se le ofrecen además mp4 y webm, en lugar de heic y tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Estado de salida: 0 si todo fue bien, %1 si falló una conversión o un archivo, %2 si la línea de órdenes es incorrecta.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Esto es software libre: usted es libre de modificarlo y redistribuirlo.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>NO hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 y %2 no pueden usarse juntos</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 necesita un archivo y una opción</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 necesita al menos un archivo</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>Crea una copia más pequeña</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Crea una copia con la mitad de ancho y alto</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Crea una copia girada un cuarto de vuelta en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Crea una copia sin ubicación, cámara ni otros datos</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Copia el texto de la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Copia lo que dice el código QR al portapapeles</translation>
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