<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>اجرای %1 ممکن نیست، چون نصب آن ناقص است: بخشی از آن وجود ندارد یا آسیب دیده است (%2).

برای ترمیم، برنامهٔ نصب آن را دوباره اجرا کنید.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>اجرای %1 ممکن نیست، چون پوشهٔ آن ناقص است: بخشی از آن وجود ندارد یا آسیب دیده است (%2).

برای ترمیم، فایل zip آن را همراه با همهٔ پوشه‌هایش دوباره از حالت فشرده خارج کنید.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Welcome</source>
        <translation>خوش آمدید</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>آتش</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>زبانه‌های آتش نارنجی و زرد درخشان بر زمینهٔ سیاه</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>خوش آمدید! با «شروع» کاوش سایبرنتیکی را با اسم آقا پسر و خانم آغاز کنید!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>صفحهٔ اصلی سازنده را در مرورگرتان باز می‌کند</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;شروع...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>مرحلهٔ ۱</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>اسم آقا پسر را بنویسید!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>مرد</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>نماد تصویری مردی ایستاده</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>نماد مردانه</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>نماد مردانه، دایره‌ای با یک پیکان</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>اسم آقا پسر</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>ا&amp;دامه...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>باز&amp;گشت...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>مرحلهٔ ۲</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>اسم خانم را بنویسید!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>زن</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>نماد تصویری زنی ایستاده با پیراهن بلند</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>نماد زنانه</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>نماد زنانه، دایره‌ای با یک صلیب در زیرش</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>باز&amp;گشت</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>اسم خانم</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>مثل دو کبوتر عاشق‌اند</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>جعبه‌ای صورتی پر از آب‌نبات‌های قلبی</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>are</source>
        <translation> </translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>دشمن هم‌اند</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>نشانی با یک جن غرّان و واژهٔ enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>زوجی مناسب برای ازدواج‌اند</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>دو حلقهٔ ازدواج طلایی که در هم قفل شده‌اند</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>شیفتهٔ هم‌اند</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>قطعه‌های چوبی که واژهٔ fans را می‌سازند</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>عاشق هم‌اند</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>قلبی سرخ و براق</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>دوست‌اند</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>نُه نماد تصویری از آدم‌هایی که دوستانه کنار هم‌اند</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ممنون!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>پرو&amp;نده</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>را&amp;هنما</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;فهرست مطالب...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;درباره...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>یک اسم درست بنویسید. ممکن است این اسم نویسه‌های نامعتبر داشته باشد.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 و %2 %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>مطمئنید که می‌خواهید خارج شوید؟</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 و %2 %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>و</translation>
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
        <translation>لوگوی Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>نام Quintavel با یک کرهٔ زمین و یک خط خمیدهٔ سرخ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بس&amp;تن</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>حق نشر © ۲۰۲۶ %1. همهٔ حقوق محفوظ است.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>نوشتهٔ %1 برای %2، %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>پرتره</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>پرترهٔ مصور شخصی در خیابانی از شهر</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>وبلاگ سازنده را در مرورگرتان باز می‌کند</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>دربارهٔ %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>‏%1، نسخهٔ %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>بازدید از %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>برای بستن Enter را فشار دهید.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>خطای JPEG شمارهٔ %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>تصویر بیش از حد بزرگ است (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>حافظه برای تصویر کافی نیست (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>با «بله» یا «نه» پاسخ دهید.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>خطا در خواندن %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
