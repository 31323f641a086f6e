<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 no puede iniciarse porque su instalación está incompleta: falta una parte o está dañada (%2).

Vuelva a ejecutar su instalador para repararlo.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 no puede iniciarse porque su carpeta está incompleta: falta una parte o está dañada (%2).

Vuelva a descomprimir su archivo zip, con todas sus carpetas, para repararlo.</translation>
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
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Lenguas de fuego naranja y amarillo brillante sobre fondo negro</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>¡Bienvenido! Pulsa Empezar para iniciar tu investigación cibernética. ¡Ten a mano el nombre del chico y también el de la chica!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Abre la página web del fabricante en tu navegador</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Empezar...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Paso 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>¡El nombre del chico!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Pictograma de un hombre de pie</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Símbolo masculino</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>El símbolo masculino, un círculo con una flecha</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Nombre del chico</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Continuar...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Volver...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Paso 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>¡El nombre de la chica!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Pictograma de una mujer de pie con vestido</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Símbolo femenino</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>El símbolo femenino, un círculo con una cruz debajo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Nombre de la chica</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Tortolitos</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Una caja rosa de caramelos en forma de corazón</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>are</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Enemigos</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Una insignia con un duende gruñón y la palabra «enemies»</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Perfectos para casarse</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Dos anillos de boda de oro entrelazados</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Admiradores</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Bloques de madera que forman la palabra «fans»</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Enamorados</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Un corazón rojo brillante</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Nueve pictogramas de personas juntas como amigos</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Escribe un nombre válido. Puede que el nombre contenga caracteres no válidos.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 y %2 son %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 e %2 son %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>e</translation>
    </message>
    <message>
        <source>(?!)</source>
        <comment>a regular expression for the start of the names before which and takes its second form; (?!) matches none</comment>
        <translation>h?(í|i(?![aeiou]))</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Quintavel logo</source>
        <translation>Logotipo de Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>El nombre Quintavel con un globo terráqueo y un trazo rojo</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Escrito por %1 para %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Retrato ilustrado de una persona en una calle de la ciudad</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Abre el blog del fabricante en tu navegador</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versión %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visita %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Pulsa Intro para cerrar.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>La imagen es demasiado grande (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>No hay memoria suficiente para la imagen (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Responde Sí o No.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Error al leer %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
