<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 non può avviarsi perché la sua installazione è incompleta: una parte manca o è danneggiata (%2).

Esegui di nuovo il programma di installazione per ripararlo.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 non può avviarsi perché la sua cartella è incompleta: una parte manca o è danneggiata (%2).

Decomprimi di nuovo il file zip, con tutte le cartelle, per ripararlo.</translation>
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
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Lingue di fuoco arancioni e gialle brillanti su sfondo nero</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Benvenuto! Fai clic su Inizia per avviare la tua indagine cibernetica. Tieni pronti il nome del ragazzo e anche quello della ragazza!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Apre la home page del produttore nel browser</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Inizia...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Passo 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Il nome di lui!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Pittogramma di un uomo in piedi</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Simbolo maschile</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Il simbolo maschile, un cerchio con una freccia</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Nome di lui</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>A&amp;vanti...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Indietro...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Il nome di lei!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Donna</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Pittogramma di una donna in piedi con un vestito</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Simbolo femminile</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Il simbolo femminile, un cerchio con una croce sotto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Nome di lei</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Piccioncini</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Una scatola rosa di caramelle a forma di cuore</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sono</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Nemici</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Un distintivo con un goblin che ringhia e la parola «enemies»</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Fatti per sposarsi</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Due fedi d’oro intrecciate</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Ammiratori</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Cubi di legno che formano la parola «fans»</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Innamorati</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Un cuore rosso lucido</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amici</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Nove pittogrammi di persone insieme come amici</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommario...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Inserisci un nome valido. Il nome potrebbe contenere caratteri non validi.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 e %2 sono %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 ed %2 sono %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>ed</translation>
    </message>
    <message>
        <source>(?!)</source>
        <comment>a regular expression for the start of the names before which and takes its second form; (?!) matches none</comment>
        <translation>[eéè]</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Quintavel logo</source>
        <translation>Logo Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>Il nome Quintavel con un globo e una scia rossa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Scritto da %1 per %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Ritratto</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Ritratto illustrato di una persona in una strada di città</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Apre il blog del produttore nel browser</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versione %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Premi Invio per chiudere.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>L’immagine è troppo grande (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Memoria insufficiente per l’immagine (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Rispondi Sì o No.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Errore nella lettura di %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
