<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1의 설치가 불완전하여 시작할 수 없습니다. 일부가 없거나 손상되었습니다(%2).

설치 프로그램을 다시 실행하여 복구하세요.</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1의 폴더가 불완전하여 시작할 수 없습니다. 일부가 없거나 손상되었습니다(%2).

zip 파일을 모든 폴더와 함께 다시 압축 해제하여 복구하세요.</translation>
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
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>불꽃</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>검은 배경 위로 타오르는 밝은 주황색과 노란색 불길</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>환영합니다! &apos;시작&apos;을 눌러 사이버네틱 탐구를 시작하세요. 남자의 이름과 여자의 이름도 꼭 준비해 두세요!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>제작자의 홈페이지를 브라우저에서 엽니다</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>시작(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>1단계</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>남자의 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>남자</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>서 있는 남자의 픽토그램</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>남성 기호</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>남성 기호, 화살표가 달린 원</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>남자의 이름</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>계속(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>뒤로(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>여자의 이름을 입력하세요!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>여자</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>원피스를 입고 서 있는 여자의 픽토그램</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>여성 기호</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>여성 기호, 아래에 십자가 달린 원</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>여자의 이름</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>알콩달콩 커플이에요</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>하트 사탕이 담긴 분홍색 상자</translation>
    </message>
    <message>
        <source>and</source>
        <translation>씨와</translation>
    </message>
    <message>
        <source>are</source>
        <translation>씨는</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>원수 사이예요</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>으르렁거리는 고블린과 enemies라는 글자가 있는 배지</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>천생배필이에요</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>서로 맞물린 금색 결혼반지 두 개</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>서로의 팬이에요</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>fans라는 글자를 이루는 나무 블록</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>연인 사이예요</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>윤기 나는 빨간 하트</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>친구 사이예요</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>친구로 함께 모인 사람들의 픽토그램 아홉 개</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>고마워요!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>목차(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>올바른 이름을 입력하세요. 이름에 사용할 수 없는 문자가 들어 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 씨와 %2 씨는 %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>정말 끝낼까요?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 씨와 %2 씨는 %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>씨와</translation>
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
        <translation>Quintavel 로고</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>지구본과 빨간 곡선이 있는 Quintavel 이름</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>%1가 %3의 %2을 위해 썼습니다.</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>초상화</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>도시의 거리에 있는 사람을 그린 일러스트 초상화</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>제작자의 블로그를 브라우저에서 엽니다</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, 버전 %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 방문하기</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Enter 키를 눌러 닫으세요.</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG 오류 #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>그림이 너무 큽니다(%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>그림을 읽을 메모리가 부족합니다(%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>‘예’ 또는 ‘아니요’로 답해 주세요.</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>%1.Picture.Data를 읽는 중 오류: %2</translation>
    </message>
</context>
</TS>
