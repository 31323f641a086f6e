<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(?!)</source>
        <comment>a regular expression for the start of the names before which and takes its second form; (?!) matches none</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Quintavel logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
