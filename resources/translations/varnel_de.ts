<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 kann nicht starten, weil seine Installation unvollständig ist: Ein Teil davon fehlt oder ist beschädigt (%2).

Führen Sie sein Setup erneut aus, um es zu reparieren.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 kann nicht starten, weil sein Ordner unvollständig ist: Ein Teil davon fehlt oder ist beschädigt (%2).

Entpacken Sie seine ZIP-Datei erneut, mit allen Ordnern, um es zu reparieren.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Leuchtend orange und gelbe Flammenzungen vor Schwarz</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Willkommen! Klicke auf „Beginnen“, um deine kybernetische Erkundung zu starten. Halte den Namen des Mannes und auch den der Frau bereit!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Öffnet die Homepage des Herstellers im Browser</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Beginnen...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Schritt 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Gib seinen Namen ein!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Piktogramm eines stehenden Mannes</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Männlichkeitssymbol</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Das Männlichkeitssymbol, ein Kreis mit einem Pfeil</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Name von ihm</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Weiter...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Zurück...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Schritt 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Gib ihren Namen ein!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Piktogramm einer stehenden Frau im Kleid</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Weiblichkeitssymbol</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Das Weiblichkeitssymbol, ein Kreis mit einem Kreuz darunter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Name von ihr</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Turteltauben</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Eine rosa Schachtel mit Zuckerherzen</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sind</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Feinde</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Ein Abzeichen mit einem knurrenden Kobold und dem Wort „enemies“</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>ein ideales Ehepaar</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Zwei ineinander verschlungene goldene Eheringe</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>einander zugetan</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Holzklötze, die das Wort „fans“ bilden</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>ein Liebespaar</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Ein glänzendes rotes Herz</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Neun Piktogramme von Menschen, vereint als Freunde</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Bitte gib einen gültigen Namen ein. Der Name enthält vielleicht ungültige Zeichen.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 und %2 sind %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Willst du das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 und %2 sind %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>und</translation>
    </message>
    <message>
        <source>(?!)</source>
        <comment>a regular expression for the start of the names before which and takes its second form; (?!) matches none</comment>
        <translation>(?!)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Quintavel logo</source>
        <translation>Quintavel-Logo</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>Der Name Quintavel mit einem Globus und einem roten Schwung</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Geschrieben von %1 für %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Illustriertes Porträt einer Person in einer Straße der Stadt</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Öffnet den Blog des Herstellers im Browser</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, Version %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Besuche %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Drücke die Eingabetaste, um zu schließen.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Das Bild ist zu groß (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Nicht genug Speicher für das Bild (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Antworte mit Ja oder Nein.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Fehler beim Lesen von %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
