<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 không thể khởi động vì bản cài đặt của nó chưa đầy đủ: một phần bị thiếu hoặc bị hỏng (%2).

Hãy chạy lại trình cài đặt của nó để sửa.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 không thể khởi động vì thư mục của nó chưa đầy đủ: một phần bị thiếu hoặc bị hỏng (%2).

Hãy giải nén lại tệp zip của nó, cùng với tất cả các thư mục, để sửa.</translation>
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
        <translation>Chào mừng</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Lửa</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>Những lưỡi lửa màu cam và vàng rực trên nền đen</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>Chào mừng bạn! Nhấn Bắt đầu để mở màn cuộc khám phá điều khiển học của bạn. Hãy chuẩn bị sẵn tên chàng trai và cả tên cô gái nhé!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>Mở trang chủ của nhà sản xuất trong trình duyệt</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>&amp;Bắt đầu...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>Bước 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>Nhập tên chàng trai!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Nam</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>Hình tượng một người đàn ông đang đứng</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>Ký hiệu nam</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>Ký hiệu nam, một vòng tròn có mũi tên</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>Tên chàng trai</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>Tiếp tụ&amp;c...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>&amp;Quay lại...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>Bước 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>Nhập tên cô gái!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Nữ</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>Hình tượng một người phụ nữ mặc váy đang đứng</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>Ký hiệu nữ</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>Ký hiệu nữ, một vòng tròn có chữ thập bên dưới</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Quay lại</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>Tên cô gái</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>Một cặp uyên ương</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>Một hộp kẹo hình trái tim màu hồng</translation>
    </message>
    <message>
        <source>and</source>
        <translation>và</translation>
    </message>
    <message>
        <source>are</source>
        <translation>là</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>Kẻ thù của nhau</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>Một huy hiệu có con yêu tinh đang gầm gừ và chữ enemies</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>Một cặp xứng đôi vừa lứa</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>Hai chiếc nhẫn cưới bằng vàng lồng vào nhau</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>Người hâm mộ của nhau</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>Những khối gỗ ghép thành chữ fans</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>Người yêu của nhau</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>Một trái tim đỏ bóng</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Bạn bè</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>Chín hình tượng những người bạn đứng bên nhau</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Cảm ơn!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Nội dung...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Giới thiệu...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>Hãy nhập một tên hợp lệ. Tên này có thể chứa ký tự không hợp lệ.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 và %2 là %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Bạn có chắc muốn thoát không?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 và %2 là %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>và</translation>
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
        <translation>Tên Quintavel với quả địa cầu và một nét cong màu đỏ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đó&amp;ng</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>© 2026 %1. Mọi quyền được bảo lưu.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>Do %1 viết cho %2, %3.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Chân dung</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>Chân dung minh họa một người trên đường phố</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>Mở blog của nhà sản xuất trong trình duyệt</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Giới thiệu %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, phiên bản %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>Truy cập %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Nhấn Enter để đóng.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>Lỗi JPEG #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>Hình quá lớn (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>Không đủ bộ nhớ cho hình (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>Hãy trả lời Có hoặc Không.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>Lỗi khi đọc %1.Picture.Data: %2</translation>
    </message>
</context>
</TS>
