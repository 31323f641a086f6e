; Setup in Hindi: NSIS's texts for the language and the installer's own.
!insertmacro MUI_LANGUAGE "Hindi"
LangString VARNEL_GAME_RUNNING ${LANG_HINDI} "$(^NameDA) चल रहा है। इसे बंद करें, फिर ‘पुनः प्रयास करें’ पर क्लिक करें।"
LangString VARNEL_OLD_COPY_STAYS ${LANG_HINDI} "$0 में मौजूद $(^NameDA) की प्रति हटाई नहीं जा सकी, इसलिए कुछ भी इंस्टॉल नहीं किया गया।"
LangString VARNEL_NEEDS_ADMINISTRATOR ${LANG_HINDI} "$(^NameDA) इस कंप्यूटर के सभी उपयोगकर्ताओं के लिए इंस्टॉल किया गया था; केवल व्यवस्थापक ही इसे हटा सकता है।"
LangString VARNEL_NOTICES_TITLE ${LANG_HINDI} "सूचनाएँ"
LangString VARNEL_NOTICES_SUBTITLE ${LANG_HINDI} "दूसरों का सॉफ़्टवेयर, जो $(^NameDA) में शामिल है।"
LangString VARNEL_NOTICES_TOP ${LANG_HINDI} "$(^NameDA) में दूसरों का सॉफ़्टवेयर शामिल है, जो उनके अपने लाइसेंसों के अधीन है:"
LangString VARNEL_NOTICES_BOTTOM ${LANG_HINDI} "ये सूचनाएँ और लाइसेंस ‘licenses’ फ़ोल्डर में भी इंस्टॉल किए जाते हैं।"
