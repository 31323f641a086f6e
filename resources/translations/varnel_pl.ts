<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>Nie można uruchomić %1, ponieważ jego instalacja jest niekompletna: brakuje jej części lub jest uszkodzona (%2).

Uruchom ponownie instalator, aby go naprawić.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>Nie można uruchomić %1, ponieważ jego folder jest niekompletny: brakuje jego części lub jest uszkodzona (%2).

Rozpakuj ponownie plik zip, ze wszystkimi folderami, aby go naprawić.</translation>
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
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Jasnopomarańczowe i żółte języki ognia na czarnym tle</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Witaj! Kliknij „Zacznij”, aby rozpocząć cybernetyczne dochodzenie. Przygotuj imię chłopaka, a także imię dziewczyny!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Otwiera stronę domową producenta w przeglądarce</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Zacznij...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Krok 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Podaj imię chłopaka!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Piktogram stojącego mężczyzny</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Symbol męski</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Symbol męski, okrąg ze strzałką</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Imię chłopaka</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Dalej...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Wstecz...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Krok 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Podaj imię dziewczyny!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Piktogram stojącej kobiety w sukience</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Symbol żeński</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Symbol żeński, okrąg z krzyżykiem pod spodem</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Imię dziewczyny</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Parą gołąbków</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Różowe pudełko cukierków w kształcie serc</translation>
    </message>
    <message>
        <source>and</source>
        <translation>i</translation>
    </message>
    <message>
        <source>are</source>
        <translation>są</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Wrogami</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Odznaka z warczącym goblinem i słowem „enemies”</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Stworzeni do małżeństwa</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Dwie splecione złote obrączki</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Wielbicielami</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Drewniane klocki układające się w słowo „fans”</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Zakochani</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Błyszczące czerwone serce</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Przyjaciółmi</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Dziewięć piktogramów ludzi razem, jak przyjaciele</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Dzięki!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Spis treści...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Wpisz poprawne imię. Imię może zawierać niedozwolone znaki.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 i %2 są %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Czy na pewno chcesz wyjść?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 i %2 są %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>i</translation>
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
        <translation>Logo Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>Nazwa Quintavel z globusem i czerwonym zawijasem</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Napisała %1 dla %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Ilustrowany portret osoby na miejskiej ulicy</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Otwiera blog producenta w przeglądarce</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, wersja %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Odwiedź %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Naciśnij Enter, aby zamknąć.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Obraz jest za duży (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Za mało pamięci na obraz (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Odpowiedz Tak lub Nie.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Błąd odczytu %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
