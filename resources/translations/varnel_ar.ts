<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>لا يمكن تشغيل %1 لأن تثبيته غير مكتمل: جزء منه مفقود أو تالف (%2).

شغّل برنامج إعداده مرة أخرى لإصلاحه.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>لا يمكن تشغيل %1 لأن مجلده غير مكتمل: جزء منه مفقود أو تالف (%2).

فك ضغط ملف zip الخاص به مرة أخرى، بكل مجلداته، لإصلاحه.</translation>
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
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>نار</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>ألسنة لهب برتقالية وصفراء زاهية على خلفية سوداء</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>مرحبًا! انقر «ابدأ» لتبدأ تحقيقك السيبراني. تأكّد من أن لديك اسم الشاب واسم الفتاة أيضًا!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>يفتح الصفحة الرئيسية للشركة المصنّعة في متصفحك</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>اب&amp;دأ...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>الخطوة 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>أدخل اسم الشاب!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>رجل</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>رمز تصويري لرجل واقف</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>رمز الذكر</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>رمز الذكر، دائرة بسهم</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>اسم الشاب</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>ا&amp;لتالي...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;رجوع...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>الخطوة 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>أدخل اسم الفتاة!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>امرأة</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>رمز تصويري لامرأة واقفة ترتدي فستانًا</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>رمز الأنثى</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>رمز الأنثى، دائرة أسفلها صليب</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>اسم الفتاة</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>حبيبان</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>علبة وردية من حلوى على شكل قلوب</translation>
    </message>
    <message>
        <source>and</source>
        <translation>و</translation>
    </message>
    <message>
        <source>are</source>
        <translation>هما</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>عدوّان</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>شارة عليها عفريت مزمجر وكلمة enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>زوجان مثاليان</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>خاتما زواج ذهبيان متشابكان</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>معجبان</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>مكعبات خشبية تكوّن كلمة fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>عاشقان</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>قلب أحمر لامع</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>صديقان</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>تسعة رموز تصويرية لأشخاص معًا كأصدقاء</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;تعليمات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>ا&amp;لمحتويات...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>الرجاء إدخال اسم صالح. قد يحتوي الاسم على أحرف غير صالحة.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 و%2 هما %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>هل تريد الخروج من اللعبة؟</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 و%2 هما %3</translation>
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
        <translation>شعار Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>اسم Quintavel مع كرة أرضية وخط أحمر منحنٍ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>حقوق النشر © 2026 %1. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>كتبته %1 لصالح %2، %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>صورة شخصية</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>صورة شخصية مرسومة لشخص في أحد شوارع المدينة</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>يفتح مدونة الشركة المصنّعة في متصفحك</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>&#x200f;%1، الإصدار %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>زُر %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>اضغط Enter للإغلاق.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>خطأ JPEG رقم %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>الصورة كبيرة جدًا (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>لا تكفي الذاكرة للصورة (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>أجب بنعم أو لا.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>خطأ في قراءة %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
