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