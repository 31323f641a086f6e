<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 のインストールが不完全なため、起動できません。一部が見つからないか、破損しています (%2)。

セットアップをもう一度実行して修復してください。</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 のフォルダーが不完全なため、起動できません。一部が見つからないか、破損しています (%2)。

zip ファイルをすべてのフォルダーを含めてもう一度展開し、修復してください。</translation>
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
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>黒を背景に燃え上がる、鮮やかなオレンジと黄色の炎</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>ようこそ！「開始」をクリックして、サイバネティックな調査を始めましょう。彼の名前と、彼女の名前もご用意ください！</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>制作者のホームページをブラウザーで開きます</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>開始(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>ステップ 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>彼の名前を教えてね！</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男性</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>立っている男性のピクトグラム</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>男性記号</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>男性記号、矢印の付いた円</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>彼の名前</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>次へ(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>戻る(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>ステップ 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>彼女の名前を教えてね！</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女性</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>ワンピース姿で立っている女性のピクトグラム</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>女性記号</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>女性記号、下に十字の付いた円</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>彼女の名前</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>ラブラブです</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>ハート形キャンディーの入ったピンクの箱</translation>
    </message>
    <message>
        <source>and</source>
        <translation>と</translation>
    </message>
    <message>
        <source>are</source>
        <translation>は</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>犬猿の仲です</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>うなるゴブリンと「enemies」の文字が描かれたバッジ</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>結婚にぴったりの二人です</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>重なり合う二つの金の結婚指輪</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>お互いのファンです</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>「fans」の文字を並べた木のブロック</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>恋人同士です</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>つやのある赤いハート</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>友達です</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>友達として集まった九人のピクトグラム</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ありがとう！</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目次(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>有効な名前を入力してください。名前に無効な文字が含まれている可能性があります。</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1と%2は%3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>本当に終了しますか？</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1と%2は%3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>と</translation>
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
        <translation>Quintavel のロゴ</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>地球儀と赤い曲線をあしらった Quintavel の名前</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>Copyright © 2026 %1. 無断転載を禁じます。</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>制作: %1（%2、%3）</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>街の通りにいる人物を描いたイラストの肖像</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>制作者のブログをブラウザーで開きます</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 のバージョン情報</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1 バージョン %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 にアクセス</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>Enter キーで閉じます。</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>画像が大きすぎます (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>画像を読み込むメモリが足りません (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>「はい」か「いいえ」で答えてください。</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>%1.Picture.Data の読み込みエラー: %2</translation>
    </message>
</context>
</TS>
