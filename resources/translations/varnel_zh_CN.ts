<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 无法启动，因为其安装不完整：其中某个部分缺失或已损坏（%2）。

请重新运行其安装程序以修复。</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 无法启动，因为其文件夹不完整：其中某个部分缺失或已损坏（%2）。

请重新解压其 zip 文件（包括其中的所有文件夹）以修复。</translation>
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
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>黑色背景上明亮的橙色和黄色火舌</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>欢迎！点击“开始”，开启你的赛博探秘之旅。请准备好他和她的名字！</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>在浏览器中打开制作者的主页</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>开始(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>第 1 步</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>请输入他的名字！</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>站立男性的象形图</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>男性符号</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>男性符号，一个带箭头的圆圈</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>他的名字</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>继续(&amp;C)...</translation>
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
        <translation>请输入她的名字！</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>穿着连衣裙站立的女性象形图</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>女性符号</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>女性符号，一个下方带十字的圆圈</translation>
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
        <translation>结果</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>甜蜜情侣</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>一盒粉色的心形糖果</translation>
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
        <translation>死对头</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>一枚徽章，上面有一只咆哮的小妖精和 enemies 字样</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>理想的结婚对象</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>两枚相扣的金色结婚戒指</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>彼此的粉丝</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>拼出 fans 字样的木块</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>恋人</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>一颗亮晶晶的红心</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>朋友</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>九个象征朋友相聚的人形图</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>谢谢！</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目录(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>请输入有效的名字。名字中可能含有无效字符。</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1和%2是%3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗？</translation>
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
        <translation>Quintavel 标志</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>带有地球仪和红色弧线的 Quintavel 字样</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>版权所有 © 2026 %1。保留所有权利。</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>由 %1 为 %3 的 %2 编写。</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>城市街道上一个人的插画肖像</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>在浏览器中打开制作者的博客</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1，版本 %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>访问 %1</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>按 Enter 键关闭。</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG 错误 #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>图片太大（%1 x %2）</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>内存不足，无法加载图片（%1 x %2）</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>请选择“是”或“否”。</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>读取 %1.Picture.Data 时出错：%2</translation>
    </message>
</context>
</TS>
