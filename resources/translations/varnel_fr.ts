<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 ne peut pas démarrer, car son installation est incomplète : une partie manque ou est endommagée (%2).

Relancez son installation pour le réparer.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 ne peut pas démarrer, car son dossier est incomplet : une partie manque ou est endommagée (%2).

Décompressez de nouveau son fichier zip, avec tous ses dossiers, pour le réparer.</translation>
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
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Des flammes orange vif et jaunes sur fond noir</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Bienvenue&#xa0;! Cliquez sur Démarrer pour lancer votre enquête cybernétique. Munissez-vous du nom du garçon et aussi de celui de la fille&#xa0;!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Ouvre la page d’accueil de l’éditeur dans votre navigateur</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Démarrer...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Étape 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Le nom du garçon&#xa0;!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Pictogramme d’un homme debout</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Symbole masculin</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Le symbole masculin, un cercle avec une flèche</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Nom du garçon</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Suivant...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Retour...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Étape 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Le nom de la fille&#xa0;!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Pictogramme d’une femme debout en robe</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Symbole féminin</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Le symbole féminin, un cercle avec une croix en dessous</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Nom de la fille</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Des tourtereaux</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Une boîte rose de bonbons en forme de cœur</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>are</source>
        <translation>sont</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Ennemis</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Un badge avec un gobelin grondant et le mot «&#xa0;enemies&#xa0;»</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Faits pour se marier</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Deux alliances en or entrelacées</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Sous le charme</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Des cubes en bois qui forment le mot «&#xa0;fans&#xa0;»</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Amoureux</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Un cœur rouge brillant</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Neuf pictogrammes de personnes réunies entre amis</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Veuillez saisir un nom valide. Le nom contient peut-être des caractères non autorisés.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 et %2 sont %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 et %2 sont %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>et</translation>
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
        <translation>Le nom Quintavel avec un globe et un trait rouge</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Écrit par %1 pour %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Portrait illustré d’une personne dans une rue de la ville</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Ouvre le blog de l’éditeur dans votre navigateur</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, version %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visitez %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Appuyez sur Entrée pour fermer.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>L’image est trop grande (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Mémoire insuffisante pour l’image (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Répondez Oui ou Non.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Erreur de lecture de %1.Picture.Data&#xa0;: %2</translation>
    </message>
</context>
</TS>
