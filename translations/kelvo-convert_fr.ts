<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>the file manager</source>
        <translation>le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Select a file in the file manager first</source>
        <translation>Sélectionnez d’abord un fichier dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>I can only convert files on this computer; copy them to a folder here first</source>
        <translation>Je ne peux convertir que les fichiers de cet ordinateur ; copiez-les d’abord dans un dossier ici</translation>
    </message>
    <message>
        <source>I couldn't ask the file manager what is selected</source>
        <translation>Je n’ai pas pu demander au gestionnaire de fichiers ce qui est sélectionné</translation>
    </message>
    <message>
        <source>Kelvo can't reach the file manager in this session</source>
        <translation>Kelvo ne peut pas joindre le gestionnaire de fichiers dans cette session</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then double-tap </source>
        <translation>Sélectionnez un fichier dans le gestionnaire de fichiers, puis touchez deux fois </translation>
    </message>
    <message>
        <source>Select a file in the file manager, then press Ctrl+Alt+C</source>
        <translation>Sélectionnez un fichier dans le gestionnaire de fichiers, puis appuyez sur Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>On Wayland: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Sous Wayland : utilisez « Convertir avec Kelvo Convert… » dans le gestionnaire de fichiers, ou Ctrl+Alt+C dans Nautilus</translation>
    </message>
    <message>
        <source>No double-tap here (the session lacks XInput 2.1): select a file, then press Ctrl+Alt+C</source>
        <translation>Pas de double touche ici (la session n’a pas XInput 2.1) : sélectionnez un fichier, puis appuyez sur Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>I can't read what a Wayland window has selected: use Convert with Kelvo Convert… in the file manager, or Ctrl+Alt+C in Nautilus</source>
        <translation>Je ne peux pas lire ce qu’une fenêtre Wayland a sélectionné : utilisez « Convertir avec Kelvo Convert… » dans le gestionnaire de fichiers, ou Ctrl+Alt+C dans Nautilus</translation>
    </message>
    <message>
        <source>The active window is not a file manager: select a file in the file manager, then double-tap</source>
        <translation>La fenêtre active n’est pas un gestionnaire de fichiers : sélectionnez un fichier dans le gestionnaire de fichiers, puis touchez deux fois</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>None (Ctrl+Alt+C only)</source>
        <translation>Aucune (Ctrl+Alt+C seulement)</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>⚠︎ Set up the double-tap…</source>
        <translation>⚠︎ Configurer la double touche…</translation>
    </message>
    <message>
        <source>Set up the double-tap…</source>
        <translation>Configurer la double touche…</translation>
    </message>
    <message>
        <source>Kelvo Convert is in your system tray</source>
        <translation>Kelvo Convert est dans votre zone de notification</translation>
    </message>
    <message>
        <source>The new file lands beside the original, which is never changed. Everything is converted on this computer; nothing is uploaded.</source>
        <translation>Le nouveau fichier arrive à côté de l’original, qui n’est jamais modifié. Tout est converti sur cet ordinateur ; rien n’est envoyé.</translation>
    </message>
    <message>
        <source>1. Select a file in the file manager: an image, a PDF, a document, a video or a sound.</source>
        <translation>1. Sélectionnez un fichier dans le gestionnaire de fichiers : une image, un PDF, un document, une vidéo ou un son.</translation>
    </message>
    <message>
        <source>2. Double-tap the </source>
        <translation>2. Touchez deux fois la touche </translation>
    </message>
    <message>
        <source> key (or press Ctrl+Alt+C).</source>
        <translation> (ou appuyez sur Ctrl+Alt+C).</translation>
    </message>
    <message>
        <source>2. Press Ctrl+Alt+C.</source>
        <translation>2. Appuyez sur Ctrl+Alt+C.</translation>
    </message>
    <message>
        <source>The double-tap needs an X11 session (or XWayland) that offers the XInput 2 extension, and this session does not. Ctrl+Alt+C and the tray menu work all the same.</source>
        <translation>La double touche a besoin d’une session X11 (ou XWayland) offrant l’extension XInput 2, ce que cette session n’offre pas. Ctrl+Alt+C et le menu de la zone de notification fonctionnent quand même.</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; Ctrl+Alt+C still opens the wheel, and starting Kelvo Convert again opens its settings</source>
        <translation>Je ne trouve pas de zone de notification dans cette session ; Ctrl+Alt+C ouvre toujours la roue, et relancer Kelvo Convert ouvre ses réglages</translation>
    </message>
    <message>
        <source>I can't find a system tray in this session; use Convert with Kelvo Convert… in the file manager, and start Kelvo Convert again for its settings</source>
        <translation>Je ne trouve pas de zone de notification dans cette session ; utilisez « Convertir avec Kelvo Convert… » dans le gestionnaire de fichiers, et relancez Kelvo Convert pour ses réglages</translation>
    </message>
    <message>
        <source>Kelvo Convert is running</source>
        <translation>Kelvo Convert est lancé</translation>
    </message>
    <message>
        <source>This desktop has no system tray, so Kelvo Convert shows no icon. Start Kelvo Convert again, from the applications or a terminal, to open its settings window; in the file manager, Convert with Kelvo Convert… in a file's menu converts it.</source>
        <translation>Ce bureau n’a pas de zone de notification, Kelvo Convert n’affiche donc pas d’icône. Relancez Kelvo Convert, depuis les applications ou un terminal, pour ouvrir sa fenêtre de réglages ; dans le gestionnaire de fichiers, « Convertir avec Kelvo Convert… » dans le menu d’un fichier le convertit.</translation>
    </message>
    <message>
        <source>Kelvo Convert needs an X11 display to show itself in the system tray, and none could be reached</source>
        <translation>Kelvo Convert a besoin d’un affichage X11 pour apparaître dans la zone de notification, et aucun n’a pu être joint</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running</source>
        <translation>Kelvo Convert est déjà lancé</translation>
    </message>
    <message>
        <source>Kelvo Convert is already running; its settings window is open</source>
        <translation>Kelvo Convert est déjà lancé ; sa fenêtre de réglages est ouverte</translation>
    </message>
    <message>
        <source>Kelvo Convert is running but did not answer; quit it from its tray menu and try again</source>
        <translation>Kelvo Convert est lancé mais n’a pas répondu ; quittez-le depuis son menu dans la zone de notification et réessayez</translation>
    </message>
    <message>
        <source>To read what is selected, Kelvo Convert asks the file manager to copy it, then puts your clipboard back as it was.</source>
        <translation>Pour lire ce qui est sélectionné, Kelvo Convert demande au gestionnaire de fichiers de le copier, puis remet votre presse-papiers tel qu’il était.</translation>
    </message>
    <message>
        <source>Convert with Kelvo Convert…</source>
        <translation>Convertir avec Kelvo Convert…</translation>
    </message>
    <message>
        <source>Convert the selected files with Kelvo Convert</source>
        <translation>Convertir les fichiers sélectionnés avec Kelvo Convert</translation>
    </message>
    <message>
        <source>I couldn't add Kelvo Convert to the file managers: </source>
        <translation>Je n’ai pas pu ajouter Kelvo Convert aux gestionnaires de fichiers : </translation>
    </message>
    <message>
        <source>I couldn't remove Kelvo Convert from the file managers: </source>
        <translation>Je n’ai pas pu retirer Kelvo Convert des gestionnaires de fichiers : </translation>
    </message>
    <message>
        <source>Thunar's custom actions (uca.xml) are not in a form I can read, so I left them as they were</source>
        <translation>Les actions personnalisées de Thunar (uca.xml) ne sont pas sous une forme que je sais lire, je les ai donc laissées telles quelles</translation>
    </message>
    <message>
        <source>%1 is ready</source>
        <translation>%1 est prêt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>1 file of another kind was left out</source>
        <translation>1 fichier d’un autre type a été laissé de côté</translation>
    </message>
    <message>
        <source>That didn't work</source>
        <translation>Cela n’a pas marché</translation>
    </message>
    <message>
        <source>CANCELLING</source>
        <translation>ANNULATION</translation>
    </message>
    <message>
        <source>Nothing to convert these to</source>
        <translation>Rien vers quoi convertir ces fichiers</translation>
    </message>
    <message>
        <source>I can't convert .%1 files yet</source>
        <translation>Je ne sais pas encore convertir les fichiers .%1</translation>
    </message>
    <message>
        <source>%1. %2 can become: %3</source>
        <translation>%1. %2 peut devenir : %3</translation>
    </message>
    <message>
        <source>Convert the selected files now</source>
        <translation>Convertir maintenant les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Cancel conversion</source>
        <translation>Annuler la conversion</translation>
    </message>
    <message>
        <source>Double-tap key</source>
        <translation>Touche à toucher deux fois</translation>
    </message>
    <message>
        <source>Open at login</source>
        <translation>Ouvrir à la connexion</translation>
    </message>
    <message>
        <source>Add to file managers</source>
        <translation>Ajouter aux gestionnaires de fichiers</translation>
    </message>
    <message>
        <source>How it works…</source>
        <translation>Comment ça marche…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Kelvo Convert</source>
        <translation>Quitter Kelvo Convert</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>3. Pick a format or an action in the wheel around your cursor.</source>
        <translation>3. Choisissez un format ou une action dans la roue autour du pointeur.</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>The name of the new file would be too long</source>
        <translation>Le nom du nouveau fichier serait trop long</translation>
    </message>
    <message>
        <source>I can't convert a folder</source>
        <translation>Je ne peux pas convertir un dossier</translation>
    </message>
    <message>
        <source>I can't convert this kind of file yet</source>
        <translation>Je ne sais pas encore convertir ce type de fichier</translation>
    </message>
    <message>
        <source>The conversion failed</source>
        <translation>La conversion a échoué</translation>
    </message>
    <message>
        <source>This document is too large to open: it holds more than 64 MB</source>
        <translation>Ce document est trop volumineux pour être ouvert : il contient plus de 64 Mo</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table can't be read</source>
        <translation>Ce document Word est endommagé : sa table de texte est illisible</translation>
    </message>
    <message>
        <source>This Word document is damaged: its container can't be read</source>
        <translation>Ce document Word est endommagé : son conteneur est illisible</translation>
    </message>
    <message>
        <source>This file holds no Word document</source>
        <translation>Ce fichier ne contient pas de document Word</translation>
    </message>
    <message>
        <source>This Word document is damaged: I can't find its text</source>
        <translation>Ce document Word est endommagé : je ne trouve pas son texte</translation>
    </message>
    <message>
        <source>This Word document is damaged: its text table is missing</source>
        <translation>Ce document Word est endommagé : sa table de texte manque</translation>
    </message>
    <message>
        <source>This Word document has no text part</source>
        <translation>Ce document Word n’a pas de partie texte</translation>
    </message>
    <message>
        <source>This document has a table too wide to lay out</source>
        <translation>Ce document contient un tableau trop large pour être mis en page</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: its list of contents is missing</source>
        <translation>Ce livre EPUB est endommagé : sa liste de contenus manque</translation>
    </message>
    <message>
        <source>This EPUB book is damaged: it lists no chapters</source>
        <translation>Ce livre EPUB est endommagé : il ne liste aucun chapitre</translation>
    </message>
    <message>
        <source>This document has more paragraphs than I can lay out</source>
        <translation>Ce document a plus de paragraphes que je ne peux en mettre en page</translation>
    </message>
    <message>
        <source>This document is nested too deeply to read</source>
        <translation>Ce document est trop imbriqué pour être lu</translation>
    </message>
    <message>
        <source>This document holds XML declarations that I don't accept</source>
        <translation>Ce document contient des déclarations XML que je n’accepte pas</translation>
    </message>
    <message>
        <source>This document is damaged: its XML can't be read</source>
        <translation>Ce document est endommagé : son XML est illisible</translation>
    </message>
    <message>
        <source>I couldn't read this Markdown</source>
        <translation>Je n’ai pas pu lire ce Markdown</translation>
    </message>
    <message>
        <source>This document is empty</source>
        <translation>Ce document est vide</translation>
    </message>
    <message>
        <source>I couldn't make the PDF</source>
        <translation>Je n’ai pas pu créer le PDF</translation>
    </message>
    <message>
        <source>This text is too long to convert</source>
        <translation>Ce texte est trop long pour être converti</translation>
    </message>
    <message>
        <source>This OpenDocument text has no content part</source>
        <translation>Ce texte OpenDocument n’a pas de partie de contenu</translation>
    </message>
    <message>
        <source>This isn't an RTF document</source>
        <translation>Ce n’est pas un document RTF</translation>
    </message>
    <message>
        <source>This RTFD bundle holds no TXT.rtf</source>
        <translation>Ce paquet RTFD ne contient pas de TXT.rtf</translation>
    </message>
    <message>
        <source>This document has a table larger than I can lay out</source>
        <translation>Ce document contient un tableau plus grand que je ne peux en mettre en page</translation>
    </message>
    <message>
        <source>This web archive has no main page</source>
        <translation>Cette archive web n’a pas de page principale</translation>
    </message>
    <message>
        <source>I found no text in this image</source>
        <translation>Je n’ai trouvé aucun texte dans cette image</translation>
    </message>
    <message>
        <source>I found no QR code in this image</source>
        <translation>Je n’ai trouvé aucun code QR dans cette image</translation>
    </message>
    <message>
        <source>This image is too small to halve</source>
        <translation>Cette image est trop petite pour être réduite de moitié</translation>
    </message>
    <message>
        <source>I couldn't read this image</source>
        <translation>Je n’ai pas pu lire cette image</translation>
    </message>
    <message>
        <source>Half size</source>
        <translation>Demi-taille</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Pivoter de 90°</translation>
    </message>
    <message>
        <source>Strip metadata</source>
        <translation>Retirer les métadonnées</translation>
    </message>
    <message>
        <source>Extract text</source>
        <translation>Extraire le texte</translation>
    </message>
    <message>
        <source>Read QR code</source>
        <translation>Lire le code QR</translation>
    </message>
    <message>
        <source>I couldn't create the PDF</source>
        <translation>Je n’ai pas pu créer le PDF</translation>
    </message>
    <message>
        <source>Not enough memory for this image</source>
        <translation>Pas assez de mémoire pour cette image</translation>
    </message>
    <message>
        <source>I can't write this kind of image</source>
        <translation>Je ne sais pas écrire ce type d’image</translation>
    </message>
    <message>
        <source>I couldn't redraw this image</source>
        <translation>Je n’ai pas pu redessiner cette image</translation>
    </message>
    <message>
        <source>The export failed</source>
        <translation>L’export a échoué</translation>
    </message>
    <message>
        <source>This video has no sound</source>
        <translation>Cette vidéo n’a pas de son</translation>
    </message>
    <message>
        <source>I couldn't read this video</source>
        <translation>Je n’ai pas pu lire cette vidéo</translation>
    </message>
    <message>
        <source>This video is protected by encryption</source>
        <translation>Cette vidéo est protégée par chiffrement</translation>
    </message>
    <message>
        <source>This video file is incomplete</source>
        <translation>Ce fichier vidéo est incomplet</translation>
    </message>
    <message>
        <source>This video is empty</source>
        <translation>Cette vidéo est vide</translation>
    </message>
    <message>
        <source>I can't export this video</source>
        <translation>Je ne peux pas exporter cette vidéo</translation>
    </message>
    <message>
        <source>I couldn't look for codes in this image</source>
        <translation>Je n’ai pas pu chercher de codes dans cette image</translation>
    </message>
    <message>
        <source>I couldn't start text recognition</source>
        <translation>Je n’ai pas pu lancer la reconnaissance de texte</translation>
    </message>
    <message>
        <source>I couldn't recognise the text in this image</source>
        <translation>Je n’ai pas pu reconnaître le texte de cette image</translation>
    </message>
    <message>
        <source>I couldn't create the GIF</source>
        <translation>Je n’ai pas pu créer le GIF</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation><numerusform>%n fichier</numerusform><numerusform>%n fichiers</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files</source>
        <translation><numerusform>%1 sur %n fichier</numerusform><numerusform>%1 sur %n fichiers</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files ready</source>
        <translation><numerusform>%n fichier prêt</numerusform><numerusform>%n fichiers prêts</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation><numerusform>%n en échec</numerusform><numerusform>%n en échec</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n files of another kind were left out</source>
        <translation><numerusform>%n fichier d’un autre type a été laissé de côté</numerusform><numerusform>%n fichiers d’un autre type ont été laissés de côté</numerusform></translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>⚠︎ </source>
        <translation>⚠︎ </translation>
    </message>
    <message>
        <source> is held by another program: choose another hot key…</source>
        <translation> est pris par un autre programme : choisir un autre raccourci…</translation>
    </message>
    <message>
        <source>Select a file in the file manager, then choose Convert the selected files now</source>
        <translation>Sélectionnez un fichier dans le gestionnaire de fichiers, puis choisissez « Convertir maintenant les fichiers sélectionnés »</translation>
    </message>
    <message>
        <source>PCManFM shows the entry only once libfm-modules is installed</source>
        <translation>PCManFM n’affiche l’entrée qu’une fois libfm-modules installé</translation>
    </message>
    <message>
        <source>Not enough memory for this file</source>
        <translation>Pas assez de mémoire pour ce fichier</translation>
    </message>
    <message>
        <source>I can't turn this document into %1</source>
        <translation>Je ne peux pas transformer ce document en %1</translation>
    </message>
    <message>
        <source>I can't write %1 files</source>
        <translation>Je ne sais pas écrire de fichiers %1</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't UTF-8 text</source>
        <translation>Je n’ai pas pu lire %1, car ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>I couldn't read %1 because it isn't text</source>
        <translation>Je n’ai pas pu lire %1, car ce n’est pas du texte</translation>
    </message>
    <message>
        <source>I couldn't open %1</source>
        <translation>Je n’ai pas pu ouvrir %1</translation>
    </message>
    <message>
        <source>This EPUB book is too large to open: it unpacks to more than %1 MB</source>
        <translation>Ce livre EPUB est trop volumineux pour être ouvert : décompressé, il dépasse %1 Mo</translation>
    </message>
    <message>
        <source>I couldn't find %1</source>
        <translation>Je n’ai pas trouvé %1</translation>
    </message>
    <message>
        <source>I can't turn sound into %1</source>
        <translation>Je ne peux pas transformer du son en %1</translation>
    </message>
    <message numerus="yes">
        <source>This video has more tracks than I can convert: at most %n</source>
        <translation><numerusform>Cette vidéo a plus de pistes que je ne peux en convertir : %n au plus</numerusform><numerusform>Cette vidéo a plus de pistes que je ne peux en convertir : %n au plus</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for a PDF page: it may be at most %n pixels a side</source>
        <translation><numerusform>Cette image est trop grande pour une page PDF : chaque côté peut mesurer au plus %n pixel</numerusform><numerusform>Cette image est trop grande pour une page PDF : chaque côté peut mesurer au plus %n pixels</numerusform></translation>
    </message>
    <message>
        <source>I couldn't write %1</source>
        <translation>Je n’ai pas pu écrire %1</translation>
    </message>
    <message numerus="yes">
        <source>This image is too large for %1: it may be at most %n pixels a side</source>
        <translation><numerusform>Cette image est trop grande pour le format %1 : chaque côté peut mesurer au plus %n pixel</numerusform><numerusform>Cette image est trop grande pour le format %1 : chaque côté peut mesurer au plus %n pixels</numerusform></translation>
    </message>
    <message>
        <source>I can't turn a video into %1</source>
        <translation>Je ne peux pas transformer une vidéo en %1</translation>
    </message>
    <message>
        <source>I couldn't start %1</source>
        <translation>Je n’ai pas pu lancer %1</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 n’est pas installé</translation>
    </message>
    <message>
        <source>There is no room left on the disk for %1</source>
        <translation>Il ne reste plus de place sur le disque pour %1</translation>
    </message>
    <message>
        <source>I don't have permission to convert %1</source>
        <translation>Je n’ai pas l’autorisation de convertir %1</translation>
    </message>
    <message>
        <source>The disk is read-only, so I couldn't convert %1</source>
        <translation>Le disque est en lecture seule : je n’ai pas pu convertir %1</translation>
    </message>
    <message>
        <source>There isn't enough memory to convert %1</source>
        <translation>Il n’y a pas assez de mémoire pour convertir %1</translation>
    </message>
    <message>
        <source>The file made from %1 would be too large</source>
        <translation>Le fichier créé à partir de %1 serait trop volumineux</translation>
    </message>
    <message>
        <source>Too many files are open to convert %1</source>
        <translation>Trop de fichiers sont ouverts pour convertir %1</translation>
    </message>
    <message>
        <source>The disk failed while I was converting %1</source>
        <translation>Le disque a rencontré une erreur pendant la conversion de %1</translation>
    </message>
    <message>
        <source>I couldn't convert %1</source>
        <translation>Je n’ai pas pu convertir %1</translation>
    </message>
    <message>
        <source>I can't write in the folder %1</source>
        <translation>Je ne peux pas écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>I can't turn a PDF into %1</source>
        <translation>Je ne peux pas transformer un PDF en %1</translation>
    </message>
    <message>
        <source>--open [--] FILE...</source>
        <translation>--open [--] FICHIER...</translation>
    </message>
    <message>
        <source>open the wheel for the files in the running tray application, which starts if it is not running; every argument after --open is a file</source>
        <translation>ouvrir la roue pour les fichiers dans l’application de la zone de notification, qui démarre si elle ne tourne pas ; chaque argument après --open est un fichier</translation>
    </message>
    <message>
        <source>--options FILE...</source>
        <translation>--options FICHIER...</translation>
    </message>
    <message>
        <source>print what the wheel offers for the files, one id and label a line: the formats, then the actions</source>
        <translation>afficher ce que la roue propose pour les fichiers, un identifiant et un libellé par ligne : les formats, puis les actions</translation>
    </message>
    <message>
        <source>--convert-test FILE OPTION</source>
        <translation>--convert-test FICHIER OPTION</translation>
    </message>
    <message>
        <source>convert FILE without any window and print "made: PATH" for each file made, or one line "FAILED: why"</source>
        <translation>convertir FICHIER sans aucune fenêtre et afficher « made: CHEMIN » pour chaque fichier créé, ou une ligne « FAILED: raison »</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>print the version and the licence and exit</source>
        <translation>afficher la version et la licence et quitter</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Sound files</source>
        <translation>Fichiers audio</translation>
    </message>
    <message>
        <source>Other files</source>
        <translation>Autres fichiers</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --open [--] FILE...
  or:  %1 --options FILE...
  or:  %1 --convert-test FILE OPTION
</source>
        <translation>Utilisation : %1
  ou :  %1 --open [--] FICHIER...
  ou :  %1 --options FICHIER...
  ou :  %1 --convert-test FICHIER OPTION
</translation>
    </message>
    <message>
        <source>Converts files on this computer. Each result is a new file beside its source, which is never changed.</source>
        <translation>Convertit des fichiers sur cet ordinateur. Chaque résultat est un nouveau fichier placé à côté de sa source, qui n’est jamais modifiée.</translation>
    </message>
    <message>
        <source>Without arguments it starts the tray application: select files in the file manager, double-tap the chosen key or press Ctrl+Alt+C, and pick a format or an action in the wheel around the pointer.</source>
        <translation>Sans argument, l’application de la zone de notification démarre : sélectionnez des fichiers dans le gestionnaire de fichiers, tapez deux fois sur la touche choisie ou appuyez sur Ctrl+Alt+C, puis choisissez un format ou une action dans la roue autour du pointeur.</translation>
    </message>
    <message>
        <source>What each kind of file can become (the OPTION of --convert-test):</source>
        <translation>Ce que chaque type de fichier peut devenir (l’OPTION de --convert-test) :</translation>
    </message>
    <message>
        <source>A file is not offered its own format; an animated GIF is offered mp4 and webm too, in place of heic and tiff.</source>
        <translation>Un fichier ne se voit jamais proposer son propre format ; un GIF animé se voit aussi proposer mp4 et webm, à la place de heic et tiff.</translation>
    </message>
    <message>
        <source>Exit status: 0 when it worked, %1 when a conversion or a file failed, %2 when the command line is wrong.</source>
        <translation>Code de sortie : 0 si tout a fonctionné, %1 si une conversion ou un fichier a échoué, %2 si la ligne de commande est incorrecte.</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.</source>
        <translation>Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.</translation>
    </message>
    <message>
        <source>There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>Try '%1 --help' for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>%1 and %2 can't be used together</source>
        <translation>%1 et %2 ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>unexpected argument '%1'</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a file and an option</source>
        <translation>%1 demande un fichier et une option</translation>
    </message>
    <message>
        <source>unknown option '%1'</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs at least one file</source>
        <translation>%1 demande au moins un fichier</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Hot key:</source>
        <translation>Raccourci :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <translation>Crée une copie plus légère</translation>
    </message>
    <message>
        <source>Makes a copy at half the width and height</source>
        <translation>Crée une copie de largeur et hauteur moitié moindres</translation>
    </message>
    <message>
        <source>Makes a copy turned a quarter clockwise</source>
        <translation>Crée une copie tournée d’un quart de tour dans le sens horaire</translation>
    </message>
    <message>
        <source>Makes a copy without its location, camera and other details</source>
        <translation>Crée une copie sans lieu, appareil ni autres détails</translation>
    </message>
    <message>
        <source>Copies the text in the picture to the clipboard</source>
        <translation>Copie le texte de l’image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copies what the QR code says to the clipboard</source>
        <translation>Copie ce que dit le code QR dans le presse-papiers</translation>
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