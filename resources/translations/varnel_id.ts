<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 tidak dapat dimulai karena instalasinya tidak lengkap: sebagian darinya hilang atau rusak (%2).

Jalankan lagi program instalasinya untuk memperbaikinya.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 tidak dapat dimulai karena foldernya tidak lengkap: sebagian darinya hilang atau rusak (%2).

Ekstrak lagi file zip-nya, beserta semua foldernya, untuk memperbaikinya.</translation>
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
        <translation>Selamat Datang</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Api</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Lidah api jingga dan kuning terang berlatar hitam</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Selamat datang! Klik Mulai untuk memulai penyelidikan sibernetikmu. Siapkan nama si pria dan juga nama si wanita!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Membuka beranda pembuatnya di peramban</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Mulai...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Langkah 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Ketik nama si pria!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Pria</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Piktogram pria yang sedang berdiri</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Simbol pria</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Simbol pria, lingkaran dengan panah</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Nama si pria</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Lanjut...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Kembali...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Langkah 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Ketik nama si wanita!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Wanita</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Piktogram wanita bergaun yang sedang berdiri</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Simbol wanita</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Simbol wanita, lingkaran dengan salib di bawahnya</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Kembali</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Nama si wanita</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hasil</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Sepasang merpati</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Sekotak permen hati berwarna merah muda</translation>
    </message>
    <message>
        <source>and</source>
        <translation>dan</translation>
    </message>
    <message>
        <source>are</source>
        <translation>adalah</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Musuh</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Lencana bergambar goblin yang menggeram dan kata enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Pasangan serasi untuk menikah</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Dua cincin kawin emas yang saling bertaut</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Pengagum satu sama lain</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Balok kayu yang membentuk kata fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Sepasang kekasih</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Hati merah yang mengilap</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Teman</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Sembilan piktogram orang yang berkumpul sebagai teman</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Makasih!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Isi...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tentang...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Masukkan nama yang valid. Nama itu mungkin berisi karakter yang tidak valid.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 dan %2 adalah %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Yakin ingin keluar?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 dan %2 adalah %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>dan</translation>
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
        <translation>Nama Quintavel dengan bola dunia dan sapuan merah</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Hak cipta dilindungi.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Karya %1 untuk %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Potret</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Potret ilustrasi seseorang di jalan kota</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Membuka blog pembuatnya di peramban</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Tentang %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, versi %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Kunjungi %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Tekan Enter untuk menutup.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Galat JPEG #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Gambar terlalu besar (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Memori tidak cukup untuk gambar (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Jawab Ya atau Tidak.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Galat saat membaca %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
