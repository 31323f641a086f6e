<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 無法啟動，因為其安裝不完整：其中某個部分遺失或已損毀（%2）。

請重新執行其安裝程式以進行修復。</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 無法啟動，因為其資料夾不完整：其中某個部分遺失或已損毀（%2）。

請重新解壓縮其 zip 檔（連同其中所有資料夾）以進行修復。</translation>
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
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>黑色背景上明亮的橙色與黃色火舌</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>歡迎！按一下「開始」，展開你的賽博探秘之旅。請準備好他和她的名字！</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>在瀏覽器中開啟製作者的首頁</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>開始(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>請輸入他的名字！</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>站立男性的圖示</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>男性符號</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>男性符號，一個帶箭頭的圓圈</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>他的名字</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>繼續(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>返回(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>請輸入她的名字！</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>穿著洋裝站立的女性圖示</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>女性符號</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>女性符號，一個下方帶十字的圓圈</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>她的名字</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>甜蜜情侶</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>一盒粉紅色的愛心糖果</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>are</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>死對頭</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>一枚徽章，上面有一隻咆哮的小妖精和 enemies 字樣</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>理想的結婚對象</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>兩枚相扣的金色結婚戒指</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>彼此的粉絲</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>拼出 fans 字樣的木塊</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>戀人</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>一顆亮晶晶的紅心</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>朋友</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>九個象徵朋友相聚的人形圖示</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>謝謝！</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目錄(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>關於(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>請輸入有效的名字。名字中可能含有無效的字元。</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1和%2是%3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎？</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1和%2是%3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>和</translation>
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
        <translation>Quintavel 標誌</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>帶有地球儀和紅色弧線的 Quintavel 字樣</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>版權所有 © 2026 %1。保留一切權利。</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>由 %1 為 %3 的 %2 撰寫。</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>城市街道上一個人的插畫肖像</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>在瀏覽器中開啟製作者的部落格</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1，版本 %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>造訪 %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>按 Enter 鍵關閉。</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG 錯誤 #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>圖片太大（%1 x %2）</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>記憶體不足，無法載入圖片（%1 x %2）</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>請選擇「是」或「否」。</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>讀取 %1.Picture.Data 時發生錯誤：%2</translation>
    </message>
</context>
</TS>
