<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>לא ניתן להפעיל את %1 כי ההתקנה שלו אינה שלמה: חלק ממנה חסר או פגום (%2).

הפעל שוב את תוכנית ההתקנה שלו כדי לתקן אותו.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>לא ניתן להפעיל את %1 כי התיקייה שלו אינה שלמה: חלק ממנה חסר או פגום (%2).

חלץ שוב את קובץ ה-zip שלו, עם כל התיקיות, כדי לתקן אותו.</translation>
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
        <translation>ברוכים הבאים</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>אש</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>לשונות אש כתומות וצהובות עזות על רקע שחור</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>ברוכים הבאים! לחצו על &quot;התחלה&quot; כדי לפתוח בחקירה הקיברנטית שלכם. ודאו שיש לכם את שם הבחור וגם את שם הבחורה!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>פותח את דף הבית של היצרן בדפדפן</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;התחלה...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>שלב 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>הזינו את שם הבחור!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>גבר</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>צלמית של גבר עומד</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>סמל הזכר</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>סמל הזכר, עיגול עם חץ</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>שם הבחור</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>&amp;המשך...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;חזרה...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>שלב 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>הזינו את שם הבחורה!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>אישה</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>צלמית של אישה עומדת בשמלה</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>סמל הנקבה</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>סמל הנקבה, עיגול ומתחתיו צלב</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;חזרה</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>שם הבחורה</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>זוג יונים</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>קופסה ורודה של סוכריות לבבות</translation>
    </message>
    <message>
        <source>and</source>
        <translation>ו</translation>
    </message>
    <message>
        <source>are</source>
        <translation>הם</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>אויבים</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>תג עם גובלין נוהם והמילה enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>זוג מתאים לנישואין</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>שתי טבעות נישואין מזהב שלובות זו בזו</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>מעריצים</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>קוביות עץ שיוצרות את המילה fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>מאוהבים</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>לב אדום מבריק</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>חברים</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>תשע צלמיות של אנשים יחד כחברים</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>תודה!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;תוכן...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;אודות...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>הזינו שם תקין. ייתכן שהשם מכיל תווים לא חוקיים.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 ו%2 הם %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>האם אתם בטוחים שברצונכם לצאת?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 ו%2 הם %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>ו</translation>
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
        <translation>הלוגו של Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>השם Quintavel עם גלובוס ומשיכת מכחול אדומה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>זכויות יוצרים © 2026 %1. כל הזכויות שמורות.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>נכתב על ידי %1 עבור %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>דיוקן</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>דיוקן מאויר של אדם ברחוב עירוני</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>פותח את הבלוג של היצרן בדפדפן</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>&#x200f;%1, גרסה %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>בקרו באתר %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>הקישו Enter כדי לסגור.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>שגיאת JPEG מס&apos; %1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>התמונה גדולה מדי (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>אין די זיכרון לתמונה (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>ענו כן או לא.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>שגיאה בקריאת %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
