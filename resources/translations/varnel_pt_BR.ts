<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>O %1 não pode ser iniciado porque sua instalação está incompleta: uma parte dela está faltando ou danificada (%2).

Execute o instalador novamente para repará-lo.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>O %1 não pode ser iniciado porque sua pasta está incompleta: uma parte dela está faltando ou danificada (%2).

Descompacte o arquivo zip novamente, com todas as pastas, para repará-lo.</translation>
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
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Línguas de fogo laranja e amarelo vivos sobre fundo preto</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Boas-vindas! Clique em Começar para iniciar sua investigação cibernética. Tenha em mãos o nome do rapaz e também o da moça!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Abre a página do fabricante no seu navegador</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Começar...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Etapa 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>O nome do rapaz!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Pictograma de um homem em pé</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Símbolo masculino</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>O símbolo masculino, um círculo com uma seta</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Nome do rapaz</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Continuar...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Voltar...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Etapa 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>O nome da moça!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Pictograma de uma mulher em pé, de vestido</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Símbolo feminino</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>O símbolo feminino, um círculo com uma cruz embaixo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Nome da moça</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Pombinhos</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Uma caixa cor-de-rosa de balas em forma de coração</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>are</source>
        <translation>são</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Inimigos</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Um distintivo com um duende rosnando e a palavra “enemies”</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Feitos para casar</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Duas alianças de ouro entrelaçadas</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Admiradores</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Blocos de madeira formando a palavra “fans”</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Apaixonados</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Um coração vermelho brilhante</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Nove pictogramas de pessoas juntas como amigos</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Valeu!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Conteúdo...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Digite um nome válido. O nome pode conter caracteres inválidos.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 e %2 são %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 e %2 são %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>e</translation>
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
        <translation>Logotipo da Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>O nome Quintavel com um globo e um traço vermelho</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Escrito por %1 para a %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Retrato ilustrado de uma pessoa em uma rua da cidade</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Abre o blog do fabricante no seu navegador</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versão %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Visite %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Pressione Enter para fechar.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>A imagem é grande demais (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Memória insuficiente para a imagem (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Responda Sim ou Não.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Erro ao ler %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
