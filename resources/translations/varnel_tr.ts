<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 başlatılamıyor, çünkü kurulumu eksik: bir parçası eksik ya da bozuk (%2).

Onarmak için kurulumunu yeniden çalıştırın.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 başlatılamıyor, çünkü klasörü eksik: bir parçası eksik ya da bozuk (%2).

Onarmak için zip dosyasını tüm klasörleriyle birlikte yeniden açın.</translation>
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
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Ateş</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Siyah üzerinde parlak turuncu ve sarı alevler</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Hoş geldiniz! Sibernetik araştırmanıza başlamak için Başla&apos;ya tıklayın. Hem erkeğin hem de kadının adını hazır bulundurun!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Üreticinin ana sayfasını tarayıcınızda açar</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Başla...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Adım 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Erkeğin adını girin!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Erkek</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Ayakta duran bir erkek piktogramı</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Erkek simgesi</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Erkek simgesi, oklu bir daire</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Erkeğin adı</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>De&amp;vam...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Geri...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Adım 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Kadının adını girin!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Kadın</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Elbiseli, ayakta duran bir kadın piktogramı</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Kadın simgesi</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Kadın simgesi, altında artı olan bir daire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Kadının adı</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Tatlı bir sevda</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Kalp şeklinde şekerlerle dolu pembe bir kutu</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>are</source>
        <translation>kaderleri:</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Düşmanlık</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Hırlayan bir goblin ve “enemies” yazılı bir rozet</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Mutlu bir evlilik</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Birbirine geçmiş iki altın alyans</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Hayranlık</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>“fans” kelimesini oluşturan tahta bloklar</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Aşk</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Parlak kırmızı bir kalp</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Dostluk</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Arkadaş olarak bir arada dokuz insan piktogramı</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Teşekkürler!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>İçinde&amp;kiler...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Geçerli bir ad girin. Ad geçersiz karakterler içeriyor olabilir.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 ve %2, kaderleri: %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 ve %2, kaderleri: %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>ve</translation>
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
        <translation>Quintavel logosu</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>Bir küre ve kırmızı bir kıvrımla Quintavel adı</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Telif hakkı © 2026 %1. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>%2, %3 için %1 tarafından yazıldı.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portre</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Şehirde bir sokakta duran bir kişinin resimli portresi</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Üreticinin blogunu tarayıcınızda açar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, sürüm %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 adresini ziyaret edin</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Kapatmak için Enter tuşuna basın.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG hatası #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Resim çok büyük (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Resim için yeterli bellek yok (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Evet veya Hayır ile yanıtlayın.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>%1.Picture.Data okunurken hata: %2</translation>
    </message>
</context>
</TS>
