<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 เริ่มทำงานไม่ได้ เนื่องจากการติดตั้งไม่สมบูรณ์: บางส่วนหายไปหรือเสียหาย (%2)

โปรดเรียกใช้โปรแกรมติดตั้งอีกครั้งเพื่อซ่อมแซม</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 เริ่มทำงานไม่ได้ เนื่องจากโฟลเดอร์ไม่สมบูรณ์: บางส่วนหายไปหรือเสียหาย (%2)

โปรดแตกไฟล์ zip อีกครั้งพร้อมโฟลเดอร์ทั้งหมดเพื่อซ่อมแซม</translation>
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
        <translation>ยินดีต้อนรับ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>ไฟ</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>เปลวไฟสีส้มและสีเหลืองสดบนพื้นสีดำ</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>ยินดี​ต้อนรับ! คลิก​“เริ่ม”​เพื่อ​เริ่ม​การ​สืบค้น​แบบ​ไซเบอร์เนติกส์​ของ​คุณ เตรียม​ชื่อ​ฝ่ายชาย​และ​ชื่อ​ฝ่ายหญิง​ไว้​ให้​พร้อม​นะ!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>เปิดหน้าแรกของผู้สร้างในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>เริ่ม(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>ขั้นที่ 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>ใส่ชื่อฝ่ายชาย!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>ผู้ชาย</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>รูปสัญลักษณ์ผู้ชายยืน</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>สัญลักษณ์เพศชาย</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>สัญลักษณ์เพศชาย วงกลมที่มีลูกศร</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>ชื่อฝ่ายชาย</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>ต่อไป(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>ย้อนกลับ(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ขั้นที่ 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>ใส่ชื่อฝ่ายหญิง!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>ผู้หญิง</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>รูปสัญลักษณ์ผู้หญิงใส่ชุดกระโปรงยืน</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>สัญลักษณ์เพศหญิง</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>สัญลักษณ์เพศหญิง วงกลมที่มีกากบาทอยู่ด้านล่าง</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>ย้อนกลับ(&amp;B)</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>ชื่อฝ่ายหญิง</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>คู่รักหวานแหวว</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>กล่องสีชมพูใส่ลูกอมรูปหัวใจ</translation>
    </message>
    <message>
        <source>and</source>
        <translation>และ</translation>
    </message>
    <message>
        <source>are</source>
        <translation>เป็น</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>ศัตรูกัน</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>เข็มกลัดรูปก็อบลินแยกเขี้ยวกับคำว่า enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>คู่ที่เหมาะจะแต่งงานกัน</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>แหวนแต่งงานทองคำสองวงคล้องกัน</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>แฟนคลับของกันและกัน</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>ตัวต่อไม้เรียงเป็นคำว่า fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>คนรักกัน</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>หัวใจสีแดงเงางาม</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>เพื่อนกัน</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>รูปสัญลักษณ์คนเก้าคนอยู่ด้วยกันฉันเพื่อน</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ขอบคุณ!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>แฟ้ม(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>เนื้อหา(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>เกี่ยวกับ(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>กรุณาใส่ชื่อที่ถูกต้อง ชื่ออาจมีอักขระที่ใช้ไม่ได้</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 และ %2 เป็น%3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>ต้องการออกจริงหรือไม่?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 และ %2 เป็น%3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>และ</translation>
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
        <translation>โลโก้ Quintavel</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>ชื่อ Quintavel พร้อมลูกโลกและเส้นโค้งสีแดง</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>ลิขสิทธิ์ © 2026 %1 สงวนลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>เขียนโดย %1 ให้ %2, %3</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ภาพบุคคล</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>ภาพวาดบุคคลบนถนนในเมือง</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>เปิดบล็อกของผู้สร้างในเบราว์เซอร์</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>เกี่ยวกับ %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1 เวอร์ชัน %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>ไปที่ %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>กด Enter เพื่อปิด</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>ข้อผิดพลาด JPEG #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>ภาพใหญ่เกินไป (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>หน่วยความจำไม่พอสำหรับภาพ (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>โปรดตอบ ใช่ หรือ ไม่</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>เกิดข้อผิดพลาดในการอ่าน %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
