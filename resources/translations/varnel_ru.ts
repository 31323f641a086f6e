<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 не может запуститься, потому что его установка неполна: часть её отсутствует или повреждена (%2).

Запустите его программу установки ещё раз, чтобы исправить это.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 не может запуститься, потому что его папка неполна: часть её отсутствует или повреждена (%2).

Распакуйте его zip-файл ещё раз, со всеми папками, чтобы исправить это.</translation>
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
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Ярко-оранжевые и жёлтые языки пламени на чёрном фоне</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Добро пожаловать! Нажмите «Начать», и кибернетическое исследование начнётся. Приготовьте имена парня и девушки!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Открывает домашнюю страницу производителя в браузере</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Начать...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Шаг 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Как зовут парня?</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Мужчина</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Пиктограмма стоящего мужчины</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Мужской символ</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Мужской символ: круг со стрелкой</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Имя парня</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;Далее...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Назад...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Шаг 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Как зовут девушку?</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Женщина</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Пиктограмма стоящей женщины в платье</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Женский символ</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Женский символ: круг с крестиком внизу</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Имя девушки</translation>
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
        <translation>Розовая коробка конфет-сердечек</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>are</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Враги</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Значок с рычащим гоблином и словом «enemies»</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Будущие супруги</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Два сплетённых золотых обручальных кольца</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Поклонники</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Деревянные кубики, из которых сложено слово «fans»</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Влюблённые</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Блестящее красное сердце</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Девять пиктограмм людей вместе, как друзья</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Содержание...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Введите допустимое имя. Возможно, имя содержит недопустимые символы.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 и %2 — %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 и %2 — %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>и</translation>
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
        <translation>Название Quintavel с глобусом и красным росчерком</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. Все права защищены.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Написано %1 для %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Портрет</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Иллюстрированный портрет человека на городской улице</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Открывает блог производителя в браузере</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, версия %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Посетите %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Нажмите Enter, чтобы закрыть.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ошибка JPEG № %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Изображение слишком большое (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Недостаточно памяти для изображения (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Ответьте «Да» или «Нет».</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Ошибка чтения %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
