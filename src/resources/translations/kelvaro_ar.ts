<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>مساعدة %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;تقدّم</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;محتويات</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;فهرس</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>While I make every effort to deliver high quality products, I do not
guarantee my software to be free from defects.  My software is provided
as is, and you use the software at your own risk.

I make no warranties as to performance, merchantability, fitness for
a particular purpose, or any other warranties whether expressed
or implied.

No oral or written communication from or information provided by me
shall create a warranty.   

Under no circumstances shall I be liable for direct, indirect, special,
incidental, or consequential damages resulting from the use, misuse
or inability to use this software, even if I have been advised of the
possibility of such damages. 

These exclusions and limitations may not apply in all jurisdictions. You
may have additional rights and some of these limitations may not apply
to you.</source>
        <translation>أبذل كل جهد لتقديم برامج عالية الجودة، لكنني لا أضمن
أن يكون برنامجي خاليًا من العيوب. يُقدَّم البرنامج كما هو،
ويكون استخدامه على مسؤولية المستخدم.

لا أقدّم أي ضمان للأداء أو القابلية للتسويق أو الملاءمة
لغرض معيّن، ولا أي ضمان آخر، صريحًا كان أم ضمنيًا.

لا ينشأ أي ضمان عن أي تواصل شفهي أو مكتوب مني،
ولا عن أي معلومات أقدّمها.

لا أتحمّل بأي حال المسؤولية عن الأضرار المباشرة أو غير
المباشرة أو الخاصة أو العرضية أو التبعية الناتجة عن
استخدام هذا البرنامج أو سوء استخدامه أو تعذّر استخدامه،
حتى لو نُبّهت إلى احتمال وقوع مثل هذه الأضرار.

قد لا تسري هذه الاستثناءات والقيود في كل البلدان. وقد
تكون للمستخدم حقوق إضافية، وقد لا يسري عليه بعض
هذه القيود.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>تدرّب على جدول الضرب!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>لا تعرض هذه الرسالة عند البدء</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>إخلاء المسؤولية</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>الإصدار %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>ما اسمك؟</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>دخول</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1  X %2 =</source>
        <translation>%1  × %2 =</translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <translation>%1 × %2 = %3</translation>
    </message>
    <message>
        <source>Put a number in!</source>
        <translation>اكتب عددًا!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>عفوًا!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>انقر هنا لإدخال إجابتك</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>انقر هنا لبدء اختبار موقوت</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>انقر هنا لرؤية آخر نتيجة</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>انقر هنا لرؤية أفضل نتيجة</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>تعذّر حفظ نتائجك وخياراتك.
لم يتمكّن Kelvaro من الكتابة في %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>في الملف أسطر تالفة، وتعذّر أيضًا الاحتفاظ بنسخة منه كما كان.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>صح</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>أفضل اختبار موقوت</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>آخر اختبار موقوت</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>ابدأ اختبارًا موقوتًا</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>أدخل إجابتك</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>م&amp;راجعة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;تكتكة المؤقّت</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;عرض التلميحات</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;بدون الضرب في 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>ابدأ من &amp;جديد</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;اختر جدولًا...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>أعد ال&amp;محاولة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;المحتويات &amp;&amp; الفهرس</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;حول...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>اكتب الإجابة ثم اضغط Enter</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd، d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>تعذّرت قراءة سجل تدريبك.
احتفظ Kelvaro به جانبًا باسم %1 وبدأ سجلًا جديدًا.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;تقدّمي...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;ركّز على أخطائي</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>انتهى الوقت! %1، %2، %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>لا إجابات صحيحة</numerusform>
            <numerusform>إجابة صحيحة واحدة</numerusform>
            <numerusform>إجابتان صحيحتان</numerusform>
            <numerusform>%n إجابات صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>لا إجابات خاطئة</numerusform>
            <numerusform>إجابة خاطئة واحدة</numerusform>
            <numerusform>إجابتان خاطئتان</numerusform>
            <numerusform>%n إجابات خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>النسبة: %n بالمئة</numerusform>
            <numerusform>النسبة: %n بالمئة</numerusform>
            <numerusform>النسبة: %n بالمئة</numerusform>
            <numerusform>النسبة: %n بالمئة</numerusform>
            <numerusform>النسبة: %n بالمئة</numerusform>
            <numerusform>النسبة: %n بالمئة</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>تعذّر حفظ سجل تدريبك.
لم يتمكّن Kelvaro من الكتابة في %1.
حُفظ من هذه الجلسة: %2، و%3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>الإجابات %1 من %n</numerusform>
            <numerusform>الإجابات %1 من %n</numerusform>
            <numerusform>الإجابات %1 من %n</numerusform>
            <numerusform>الإجابات %1 من %n</numerusform>
            <numerusform>الإجابات %1 من %n</numerusform>
            <numerusform>الإجابات %1 من %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
            <numerusform>الاختبارات الموقوتة %1 من %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>حُفظ سجل تدريبك بإصدار أحدث من Kelvaro. هذا الإصدار يتركه كما هو، لذلك لا تُحفظ الإجابات التي تعطيها الآن على هذا الحاسوب. خادم المدرسة يحتفظ بها.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>لدى خادم المدرسة من هذه الجلسة: %1، و%2.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>تقدّم %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>ملفات CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>المسائل</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>الاختبارات الموقوتة: الإجابات الصحيحة حسب التاريخ</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>لا اختبارات موقوتة بعد: سيظهر هنا كل اختبار موقوت.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>&amp;حفظ بصيغة CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>&amp;مسح السجل...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>جارٍ قراءة السجل...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1، مستبعدة</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>مستبعدة ما دام «بدون الضرب في 1» مفعّلًا</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>تتعذّر قراءة سجل الإجابات، فلا شيء يُعرض. ويستمر التدريب من دونه.</translation>
    </message>
    <message>
        <source>Facts known: %1 of %2 asked. Answers this week: %3. Time practised this week: %4.</source>
        <translation>المحفوظ: %1 من المسائل التي سُئلت (%2). إجابات هذا الأسبوع: %3. وقت التدريب هذا الأسبوع: %4.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>لا إجابات بعد: لم تُسأل أي مسألة بعد، والتدريب يملأ الجدول.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>يتعذّر عرض مخطط الاختبارات الموقوتة: الجزء الخاص به من Kelvaro مفقود.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>الاختبارات الموقوتة</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>الإجابات الصحيحة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>أفضل نتيجة</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>إجابات %1.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>تتعذّر قراءة سجل الإجابات، فلم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>تعذّر حفظ الإجابات في %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>حذف كل الإجابات والاختبارات الموقوتة الخاصة بـ«%1» من السجل؟ تبقى أفضل النتائج.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>تعذّر مسح السجل.</translation>
    </message>
    <message>
        <source>%1: %2 right, %3 wrong
Last answered: %4</source>
        <translation>%1: صح %2، خطأ %3
آخر إجابة: %4</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>الوقت الوسيط: %1 ث</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro شبه متأكد من أنها ستُتذكَّر غدًا.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro متأكد إلى حدٍّ ما من أنها ستُتذكَّر غدًا.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro ليس متأكدًا بعد من أنها ستُتذكَّر غدًا.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. أفضل نتيجة: %2، يوم %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n اختبار موقوت</numerusform>
            <numerusform>اختبار موقوت واحد</numerusform>
            <numerusform>اختباران موقوتان</numerusform>
            <numerusform>%n اختبارات موقوتة</numerusform>
            <numerusform>%n اختبارًا موقوتًا</numerusform>
            <numerusform>%n اختبار موقوت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>لا إجابات صحيحة</numerusform>
            <numerusform>إجابة صحيحة واحدة</numerusform>
            <numerusform>إجابتان صحيحتان</numerusform>
            <numerusform>%n إجابات صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>مُسح السجل على هذا الحاسوب، لكن ليس على خادم المدرسة بعد. سيحاول Kelvaro مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>frmTables</name>
    <message>
        <source>2s</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5s</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7s</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9s</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11s</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12s</source>
        <translation>12</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>عشوائي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> اختر جدولًا</translation>
    </message>
</context>
<context>
    <name>grid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>تحتاج تدريبًا</translation>
    </message>
    <message>
        <source>known</source>
        <translation>محفوظة</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>قيد التعلّم</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>لم تُسأل بعد</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>مستبعدة</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>كانت آخر إجابة خطأ، أو أنها تُنسى الآن</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>ستظل تعرفها غدًا: صحيحة في يومين مختلفين، ومحفوظة جيدًا</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>سُئلت، لكن ليس مؤكدًا بعد أنها ستبقى حتى الغد</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>لم تُسأل قط</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>المسائل التي فيها 1، ما دام «بدون الضرب في 1» مفعّلًا</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>حُفظ سجل تدريبك بإصدار أحدث من Kelvaro. يتركه هذا الإصدار كما هو، لذلك لن تُحفظ الإجابات التي تعطيها الآن.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>إجاباتك تصل إلى خادم المدرسة.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>إجاباتك لا تصل إلى خادم المدرسة: هذا الحاسوب لا يعرف خادمًا للمدرسة باسم kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>إجاباتك لا تصل إلى خادم المدرسة: الخادم لا يقبلها من هذا الحاسوب. اسأل معلّمك.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>إجاباتك لا تصل إلى خادم المدرسة الآن: لا يمكن الوصول إليه. يحتفظ Kelvaro بها ويرسلها لاحقًا.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>لا يمكن أن تصل إجاباتك إلى خادم مدرسة: يحتاج Kelvaro لذلك إلى الحزمة libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
