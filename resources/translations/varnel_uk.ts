<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>Не вдається запустити %1, бо встановлення програми неповне: якоїсь частини бракує або її пошкоджено (%2).

Щоб виправити це, запустіть програму встановлення ще раз.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>Не вдається запустити %1, бо папка програми неповна: якоїсь частини бракує або її пошкоджено (%2).

Щоб виправити це, розпакуйте zip-файл ще раз, з усіма папками.</translation>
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
        <translation>Ласкаво просимо</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Вогонь</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Яскраві помаранчеві та жовті язики полум’я на чорному тлі</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Ласкаво просимо! Натисніть «Почати», щоб розпочати кібернетичне дослідження. Приготуйте ім’я хлопця, а також ім’я дівчини!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Відкриває домашню сторінку розробника у браузері</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Почати...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Крок 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Введіть ім’я хлопця!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Чоловік</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Піктограма чоловіка, що стоїть</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Чоловічий символ</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Чоловічий символ, коло зі стрілкою</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Ім’я хлопця</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>Да&amp;лі...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Назад...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Крок 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Введіть ім’я дівчини!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Жінка</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Піктограма жінки в сукні, що стоїть</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Жіночий символ</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Жіночий символ, коло з хрестиком унизу</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Ім’я дівчини</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Голубки</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Рожева коробка цукерок-сердечок</translation>
    </message>
    <message>
        <source>and</source>
        <translation>та</translation>
    </message>
    <message>
        <source>are</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Вороги</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Значок із гарчливим гобліном і словом enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Майбутнє подружжя</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Дві переплетені золоті обручки</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Шанувальники</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Дерев’яні кубики, що складають слово fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Закохані</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Блискуче червоне серце</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Друзі</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Дев’ять піктограм людей, що разом, як друзі</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Дякую!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Зміст...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Введіть правильне ім’я. Ім’я може містити неприпустимі символи.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 та %2 — %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Ви справді хочете вийти?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 та %2 — %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>та</translation>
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
        <translation>Логотип Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>Назва Quintavel із глобусом і червоним розчерком</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Усі права захищено.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Написала %1 для %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Ілюстрований портрет людини на міській вулиці</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Відкриває блог розробника у браузері</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, версія %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Відвідати %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Натисніть Enter, щоб закрити.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Помилка JPEG № %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Зображення завелике (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Бракує пам’яті для зображення (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Дайте відповідь «Так» або «Ні».</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Помилка читання %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
