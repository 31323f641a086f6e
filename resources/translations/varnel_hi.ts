<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>DamagedInstallation</name>
    <message>
        <source>%1 cannot start because its installation is incomplete: a part of it is missing or damaged (%2).

Run its setup again to repair it.</source>
        <translation>%1 शुरू नहीं हो सकता, क्योंकि इसका इंस्टॉलेशन अधूरा है: इसका कोई भाग गायब है या खराब हो गया है (%2)।

इसे ठीक करने के लिए इसका सेटअप फिर से चलाएँ।</translation>
    </message>
    <message>
        <source>%1 cannot start because its folder is incomplete: a part of it is missing or damaged (%2).

Unpack its zip file again, with all its folders, to repair it.</source>
        <translation>%1 शुरू नहीं हो सकता, क्योंकि इसका फ़ोल्डर अधूरा है: इसका कोई भाग गायब है या खराब हो गया है (%2)।

इसे ठीक करने के लिए इसकी zip फ़ाइल को, उसके सभी फ़ोल्डरों के साथ, फिर से एक्सट्रैक्ट करें।</translation>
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
        <translation>स्वागत</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>आग</translation>
    </message>
    <message>
        <source>Bright orange and yellow tongues of fire against black</source>
        <translation>काली पृष्ठभूमि पर चमकीली नारंगी और पीली लपटें</translation>
    </message>
    <message>
        <source>Welcome! Click begin to start your cybernetic enquiry. Make sure you have the guy&apos;s name and also the lady&apos;s! </source>
        <translation>स्वागत है! अपनी साइबरनेटिक खोज शुरू करने के लिए “शुरू करें” पर क्लिक करें। लड़के का नाम और लड़की का नाम भी तैयार रखें!</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s home page in your browser</source>
        <translation>निर्माता का होम पेज आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>&amp;Begin...</source>
        <translation>शुरू करें(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 1</source>
        <translation>चरण 1</translation>
    </message>
    <message>
        <source>Enter the guy&apos;s name!</source>
        <translation>लड़के का नाम लिखें!</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>पुरुष</translation>
    </message>
    <message>
        <source>Pictogram of a standing man</source>
        <translation>खड़े पुरुष का पिक्टोग्राम</translation>
    </message>
    <message>
        <source>Male sign</source>
        <translation>पुरुष चिह्न</translation>
    </message>
    <message>
        <source>The male sign, a circle with an arrow</source>
        <translation>पुरुष चिह्न, तीर वाला एक वृत्त</translation>
    </message>
    <message>
        <source>Guy&apos;s name</source>
        <translation>लड़के का नाम</translation>
    </message>
    <message>
        <source>&amp;Continue...</source>
        <translation>आगे बढ़ें(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Back...</source>
        <translation>वापस(&amp;B)...</translation>
    </message>
    <message>
        <source>Step 2</source>
        <translation>चरण 2</translation>
    </message>
    <message>
        <source>Enter the lady&apos;s name!</source>
        <translation>लड़की का नाम लिखें!</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>महिला</translation>
    </message>
    <message>
        <source>Pictogram of a standing woman in a dress</source>
        <translation>फ़्रॉक पहने खड़ी महिला का पिक्टोग्राम</translation>
    </message>
    <message>
        <source>Female sign</source>
        <translation>स्त्री चिह्न</translation>
    </message>
    <message>
        <source>The female sign, a circle with a cross below</source>
        <translation>स्त्री चिह्न, नीचे क्रॉस वाला एक वृत्त</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस(&amp;B)</translation>
    </message>
    <message>
        <source>Lady&apos;s name</source>
        <translation>लड़की का नाम</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Sweethearts</source>
        <translation>प्यार के पंछी हैं</translation>
    </message>
    <message>
        <source>A pink box of candy hearts</source>
        <translation>दिल के आकार की कैंडी का गुलाबी डिब्बा</translation>
    </message>
    <message>
        <source>and</source>
        <translation>और</translation>
    </message>
    <message>
        <source>are</source>
        <translation>दोनों</translation>
    </message>
    <message>
        <source>Enemies</source>
        <translation>दुश्मन हैं</translation>
    </message>
    <message>
        <source>A badge with a snarling goblin and the word enemies</source>
        <translation>गुर्राते गॉब्लिन और enemies शब्द वाला बिल्ला</translation>
    </message>
    <message>
        <source>Suitable Marriage Partners</source>
        <translation>एक-दूजे के लिए बने हैं</translation>
    </message>
    <message>
        <source>Two interlocked gold wedding rings</source>
        <translation>आपस में गुँथी सोने की दो शादी की अंगूठियाँ</translation>
    </message>
    <message>
        <source>Admirers</source>
        <translation>एक-दूसरे के प्रशंसक हैं</translation>
    </message>
    <message>
        <source>Wooden blocks spelling the word fans</source>
        <translation>fans शब्द बनाते लकड़ी के ब्लॉक</translation>
    </message>
    <message>
        <source>Lovers</source>
        <translation>प्रेमी हैं</translation>
    </message>
    <message>
        <source>A glossy red heart</source>
        <translation>चमकदार लाल दिल</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>दोस्त हैं</translation>
    </message>
    <message>
        <source>Nine pictograms of people together as friends</source>
        <translation>दोस्तों की तरह साथ खड़े लोगों के नौ पिक्टोग्राम</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>धन्यवाद!</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>विषय-सूची(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>परिचय(&amp;A)...</translation>
    </message>
    <message>
        <source>Enter a valid name? The name may contain invalid characters.</source>
        <translation>कोई मान्य नाम लिखें। इस नाम में अमान्य अक्षर हो सकते हैं।</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <translation>%1 और %2 दोनों %3</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>क्या आप सचमुच बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 and %2 are %3</source>
        <comment>before a name that takes the second and</comment>
        <translation>%1 और %2 दोनों %3</translation>
    </message>
    <message>
        <source>and</source>
        <comment>before a name that takes the second and</comment>
        <translation>और</translation>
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
        <translation>Quintavel का लोगो</translation>
    </message>
    <message>
        <source>The name Quintavel with a globe and a red swoosh</source>
        <translation>ग्लोब और लाल घुमावदार रेखा के साथ Quintavel नाम</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करें(&amp;C)</translation>
    </message>
    <message>
        <source>Copyright © 2026 %1. All rights reserved.</source>
        <translation>कॉपीराइट © 2026 %1. सर्वाधिकार सुरक्षित।</translation>
    </message>
    <message>
        <source>Written by %1 for %2, %3.</source>
        <translation>%3 के %2 के लिए %1 द्वारा लिखित।</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Illustrated portrait of a person in a city street</source>
        <translation>शहर की एक सड़क पर खड़े व्यक्ति का चित्रित पोर्ट्रेट</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s blog in your browser</source>
        <translation>निर्माता का ब्लॉग आपके ब्राउज़र में खोलता है</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 के बारे में</translation>
    </message>
    <message>
        <source>%1, version %2</source>
        <translation>%1, संस्करण %2</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translation>%1 पर जाएँ</translation>
    </message>
    <message>
        <source>Press Enter to close.</source>
        <translation>बंद करने के लिए Enter दबाएँ।</translation>
    </message>
</context>
<context>
    <name>varnel::JpegImage</name>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG त्रुटि #%1</translation>
    </message>
    <message>
        <source>The picture is too large (%1 x %2)</source>
        <translation>चित्र बहुत बड़ा है (%1 x %2)</translation>
    </message>
    <message>
        <source>Not enough memory for the picture (%1 x %2)</source>
        <translation>चित्र के लिए पर्याप्त मेमोरी नहीं है (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>varnel::MessageBoxes</name>
    <message>
        <source>Answer Yes or No.</source>
        <translation>हाँ या नहीं में जवाब दें।</translation>
    </message>
</context>
<context>
    <name>varnel::PictureBox</name>
    <message>
        <source>Error reading %1.Picture.Data: %2</source>
        <translation>%1.Picture.Data पढ़ने में त्रुटि: %2</translation>
    </message>
</context>
</TS>
