<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ru">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>файловый менеджер</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Сначала выберите файл в файловом менеджере</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Я могу преобразовывать только файлы на этом компьютере; сначала скопируйте их в папку здесь</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>Не удалось узнать у файлового менеджера, что выбрано</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>Kelvo не может связаться с файловым менеджером в этом сеансе</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Выберите файл в файловом менеджере и дважды нажмите </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Выберите файл в файловом менеджере и нажмите Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>В Wayland: используйте «Преобразовать в Kelvo Convert…» в файловом менеджере или Ctrl+Alt+C в Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Двойное нажатие здесь недоступно (в сеансе нет XInput 2.1): выберите файл и нажмите Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Я не могу прочитать, что выбрано в окне Wayland: используйте «Преобразовать в Kelvo Convert…» в файловом менеджере или Ctrl+Alt+C в Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>Активное окно — не файловый менеджер: выберите файл в файловом менеджере и нажмите дважды</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>правый Ctrl</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>левый Ctrl</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>правый Alt</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Нет (только Ctrl+Alt+C)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Настроить двойное нажатие…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Настроить двойное нажатие…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>Kelvo Convert находится в системном лотке</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>Новый файл появляется рядом с исходным, который никогда не изменяется. Всё преобразуется на этом компьютере; ничего не загружается в сеть.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Выберите файл в файловом менеджере: изображение, PDF, документ, видео или звук.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Дважды нажмите клавишу </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (или нажмите Ctrl+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Нажмите Ctrl+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>Для двойного нажатия нужен сеанс X11 (или XWayland) с расширением XInput 2, а в этом сеансе его нет. Ctrl+Alt+C и меню в лотке работают как обычно.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>Я не нахожу системный лоток в этом сеансе; Ctrl+Alt+C по-прежнему открывает колесо, а повторный запуск Kelvo Convert открывает настройки</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>Я не нахожу системный лоток в этом сеансе; используйте «Преобразовать в Kelvo Convert…» в файловом менеджере и запустите Kelvo Convert снова, чтобы открыть настройки</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>Kelvo Convert запущен</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>На этом рабочем столе нет системного лотка, поэтому Kelvo Convert не показывает значок. Запустите Kelvo Convert снова, из меню приложений или из терминала, чтобы открыть окно настроек; в файловом менеджере пункт «Преобразовать в Kelvo Convert…» в меню файла преобразует его.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>Kelvo Convert нужен дисплей X11, чтобы показаться в системном лотке, но ни один не доступен</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>Kelvo Convert уже запущен</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>Kelvo Convert уже запущен; окно настроек открыто</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>Kelvo Convert запущен, но не ответил; закройте его через меню в лотке и попробуйте снова</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Чтобы узнать, что выбрано, Kelvo Convert просит файловый менеджер скопировать это, а затем возвращает буфер обмена в прежнее состояние.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Преобразовать в Kelvo Convert…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Преобразовать выбранные файлы в Kelvo Convert</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>Не удалось добавить Kelvo Convert в файловые менеджеры: </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>Не удалось убрать Kelvo Convert из файловых менеджеров: </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>Пользовательские действия Thunar (uca.xml) записаны в виде, который я не могу прочитать, поэтому я оставил их как есть</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 готов</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>1 файл другого типа пропущен</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>Не получилось</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>ОТМЕНА</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>Эти файлы не во что преобразовать</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Я пока не умею преобразовывать файлы .%1</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 можно преобразовать в: %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Преобразовать выбранные файлы сейчас</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Отменить преобразование</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Клавиша двойного нажатия</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Открывать при входе в систему</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Добавить в файловые менеджеры</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>Как это работает…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Выйти из Kelvo Convert</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Выберите формат или действие на колесе вокруг указателя.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Сжать</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>Имя нового файла получилось бы слишком длинным</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>Я не могу преобразовать папку</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Я пока не умею преобразовывать файлы такого типа</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>Преобразование не удалось</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Этот документ слишком велик, чтобы его открыть: в нём больше 64 МБ</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Этот документ Word повреждён: его таблицу текста не удаётся прочитать</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Этот документ Word повреждён: его контейнер не удаётся прочитать</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>В этом файле нет документа Word</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Этот документ Word повреждён: я не нахожу в нём текст</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Этот документ Word повреждён: в нём нет таблицы текста</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>В этом документе Word нет текстовой части</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>В этом документе таблица слишком широка для вёрстки</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Эта книга EPUB повреждена: в ней нет списка содержимого</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Эта книга EPUB повреждена: в ней не указано ни одной главы</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>В этом документе больше абзацев, чем я могу сверстать</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Этот документ слишком глубоко вложен, чтобы его прочитать</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>В этом документе есть объявления XML, которые я не принимаю</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Этот документ повреждён: его XML не удаётся прочитать</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>Не удалось прочитать этот Markdown</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Этот документ пуст</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>Не удалось создать PDF</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Этот текст слишком длинный для преобразования</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>В этом тексте OpenDocument нет части с содержимым</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Это не документ RTF</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>В этом пакете RTFD нет файла TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>В этом документе таблица больше, чем я могу сверстать</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>В этом веб-архиве нет главной страницы</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>Я не нашёл текста на этом изображении</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>Я не нашёл QR-кода на этом изображении</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Это изображение слишком маленькое, чтобы уменьшить его вдвое</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>Не удалось прочитать это изображение</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Вдвое меньше</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Убрать метаданные</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Извлечь текст</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>Прочитать QR-код</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>Не удалось создать PDF</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>Недостаточно памяти для этого изображения</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>Я не умею записывать изображения такого типа</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>Не удалось перерисовать это изображение</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>Экспорт не удался</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>В этом видео нет звука</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>Не удалось прочитать это видео</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Это видео защищено шифрованием</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Этот видеофайл неполный</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Это видео пустое</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>Я не могу экспортировать это видео</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>Не удалось поискать коды на этом изображении</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>Не удалось запустить распознавание текста</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>Не удалось распознать текст на этом изображении</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>Не удалось создать GIF</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n файл</numerusform><numerusform>%n файла</numerusform><numerusform>%n файлов</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 из %n файла</numerusform><numerusform>%1 из %n файлов</numerusform><numerusform>%1 из %n файлов</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n файл готов</numerusform><numerusform>%n файла готовы</numerusform><numerusform>%n файлов готово</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n не удался</numerusform><numerusform>%n не удались</numerusform><numerusform>%n не удалось</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>%n файл другого типа пропущен</numerusform><numerusform>%n файла другого типа пропущены</numerusform><numerusform>%n файлов другого типа пропущено</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> занято другой программой: выбрать другое сочетание…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Выберите файл в файловом менеджере и выберите «Преобразовать выбранные файлы сейчас»</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>PCManFM показывает этот пункт, только когда установлен libfm-modules</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>Недостаточно памяти для этого файла</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>Я не могу преобразовать этот документ в %1</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>Я не умею записывать файлы %1</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>Не удалось прочитать %1: это не текст в UTF-8</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>Не удалось прочитать %1: это не текст</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Эта книга EPUB слишком велика, чтобы её открыть: в распакованном виде она больше %1 МБ</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>Не удалось найти %1</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>Я не могу преобразовать звук в %1</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>В этом видео больше дорожек, чем я могу преобразовать: не больше %n</numerusform><numerusform>В этом видео больше дорожек, чем я могу преобразовать: не больше %n</numerusform><numerusform>В этом видео больше дорожек, чем я могу преобразовать: не больше %n</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Это изображение слишком велико для страницы PDF: каждая сторона — не больше %n пикселя</numerusform><numerusform>Это изображение слишком велико для страницы PDF: каждая сторона — не больше %n пикселей</numerusform><numerusform>Это изображение слишком велико для страницы PDF: каждая сторона — не больше %n пикселей</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Это изображение слишком велико для %1: каждая сторона — не больше %n пикселя</numerusform><numerusform>Это изображение слишком велико для %1: каждая сторона — не больше %n пикселей</numerusform><numerusform>Это изображение слишком велико для %1: каждая сторона — не больше %n пикселей</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>Я не могу преобразовать видео в %1</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>Не удалось запустить %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 не установлен</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>На диске не осталось места для %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>У меня нет прав на преобразование %1</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>Диск доступен только для чтения, поэтому не удалось преобразовать %1</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>Недостаточно памяти, чтобы преобразовать %1</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>Файл, созданный из %1, получился бы слишком большим</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Открыто слишком много файлов, чтобы преобразовать %1</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>Во время преобразования %1 произошёл сбой диска</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>Не удалось преобразовать %1</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>Я не могу записывать в папку %1</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>Я не могу преобразовать PDF в %1</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] ФАЙЛ...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>открыть колесо для файлов в запущенном приложении в системном лотке (оно запустится, если не запущено); каждый аргумент после --open — это файл</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options ФАЙЛ...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>вывести, что колесо предлагает для файлов, по идентификатору и названию в строке: сначала форматы, затем действия</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test ФАЙЛ ПАРАМЕТР</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>преобразовать ФАЙЛ без окон и вывести «made: ПУТЬ» для каждого созданного файла или одну строку «FAILED: причина»</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>показать версию и лицензию и выйти</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Файлы PDF</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Звуковые файлы</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Другие файлы</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Использование: %1
  или: %1 --open [--] ФАЙЛ...
  или: %1 --options ФАЙЛ...
  или: %1 --convert-test ФАЙЛ ПАРАМЕТР
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Преобразует файлы на этом компьютере. Каждый результат — новый файл рядом с исходным, который никогда не изменяется.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Без аргументов запускается приложение в системном лотке: выберите файлы в файловом менеджере, дважды нажмите выбранную клавишу или нажмите Ctrl+Alt+C и выберите формат или действие на колесе вокруг указателя.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>Во что можно преобразовать файлы каждого типа (ПАРАМЕТР для --convert-test):</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>Собственный формат файла ему не предлагается; анимированному GIF также предлагаются mp4 и webm вместо heic и tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Код возврата: 0, если всё получилось, %1, если не удалось преобразование или файл, %2, если командная строка неверна.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Это свободное программное обеспечение: вы можете изменять и распространять его.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>НИКАКИХ ГАРАНТИЙ не предоставляется в той мере, в какой это допускает закон.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>Попробуйте «%1 --help» для получения дополнительной информации.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 и %2 нельзя использовать вместе</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 требует файл и параметр</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 требует хотя бы один файл</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Сочетание клавиш:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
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
        <translation>Создаёт копию поменьше</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Создаёт копию вдвое меньшей ширины и высоты</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Создаёт копию, повёрнутую на четверть оборота по часовой стрелке</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Создаёт копию без места съёмки, камеры и других сведений</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Копирует текст с картинки в буфер обмена</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Копирует содержимое QR-кода в буфер обмена</translation>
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