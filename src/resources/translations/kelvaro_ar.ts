<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
            <numerusform>%1، جدول %2، المحفوظ %n من %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>المحفوظ %n من %1</numerusform>
            <numerusform>المحفوظ %n من %1</numerusform>
            <numerusform>المحفوظ %n من %1</numerusform>
            <numerusform>المحفوظ %n من %1</numerusform>
            <numerusform>المحفوظ %n من %1</numerusform>
            <numerusform>المحفوظ %n من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A timed test&apos;s result: %1 its right answers, %2 its wrong ones, each written by a text of its own</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>الصحيحة %n</numerusform>
            <numerusform>الصحيحة %n</numerusform>
            <numerusform>الصحيحة %n</numerusform>
            <numerusform>الصحيحة %n</numerusform>
            <numerusform>الصحيحة %n</numerusform>
            <numerusform>الصحيحة %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>الخاطئة %n</numerusform>
            <numerusform>الخاطئة %n</numerusform>
            <numerusform>الخاطئة %n</numerusform>
            <numerusform>الخاطئة %n</numerusform>
            <numerusform>الخاطئة %n</numerusform>
            <numerusform>الخاطئة %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>أسبوع %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1، أسبوع %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>التدريب هذا الأسبوع: %n دقيقة</numerusform>
            <numerusform>التدريب هذا الأسبوع: %n دقيقة</numerusform>
            <numerusform>التدريب هذا الأسبوع: %n دقيقة</numerusform>
            <numerusform>التدريب هذا الأسبوع: %n دقائق</numerusform>
            <numerusform>التدريب هذا الأسبوع: %n دقيقة</numerusform>
            <numerusform>التدريب هذا الأسبوع: %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
            <numerusform>الإجابات هذا الأسبوع: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>الاختبارات الموقوتة</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>لا يوجد اختبار موقوت بعد.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>الأخير</translation>
    </message>
</context>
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
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>الإجابات الصحيحة في كل اختبار</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro الصف</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>ال&amp;صف:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>ال&amp;جداول</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>ال&amp;مسائل</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>&amp;ترتيب:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>من يحتاج مساعدة أولًا</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;طباعة…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>حفظ بصيغة P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>يحتاج مساعدة الآن</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>الأكثر خطأً هذا الأ&amp;سبوع:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>هذا الأسبوع</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>أفضل اختبار موقوت</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>آخر اختبار موقوت</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>جارٍ القراءة من خادم المدرسة…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>متصل بخادم المدرسة: تظهر الإجابات فور وصولها.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>لا يوجد خادم مدرسة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>برنامج تشغيل PostgreSQL غير موجود.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>يقرأ Kelvaro الصف خادم المدرسة عبر خدمة PostgreSQL المسماة «kelvaro»، ولا توجد هذه الخدمة على هذا الحاسوب.

يُعِدّها مسؤول المدرسة: عنوان الخادم في القسم [kelvaro] من الملف /etc/postgresql-common/pg_service.conf (أو ~/.pg_service.conf)، ودورًا لك يدرّس صفوفك. يشرح ملف README الخاص بـ Kelvaro الطريقة في القسم «A school&apos;s server».</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>يحتاج Kelvaro الصف إلى برنامج تشغيل PostgreSQL الخاص بـ Qt: ثبّت الحزمة libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>لم يسمح لك خادم المدرسة بالدخول: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>تعذّر الوصول إلى خادم المدرسة. ما تراه قُرئ في الساعة %1؛ جارٍ المحاولة من جديد.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>تعذّر الوصول إلى خادم المدرسة؛ جارٍ المحاولة من جديد.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>يحتاج خادم المدرسة إلى تحديث.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>خطوات Kelvaro على خادم المدرسة أقدم مما يقرؤه هذا البرنامج. اطلب من المسؤول تطبيق الخطوات الجديدة. لم يُقرأ أي شيء ولم يُغيَّر.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>هذا البرنامج أقدم من خادم المدرسة.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>خطوات Kelvaro على خادم المدرسة أحدث مما يقرؤه هذا البرنامج. ثبّت الإصدار الأحدث من Kelvaro الصف. لم يُقرأ أي شيء ولم يُغيَّر.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>لا تدرّس أي صف على خادم المدرسة. اطلب من المسؤول أن يسجّلك معلّمًا لصفك.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>لا يوجد تلاميذ في هذا الصف بعد.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro الصف: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
            <numerusform>%1: الأخطاء %n (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>لم يخطئ أحد في آخر 10 دقائق.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: الأخطاء %n</numerusform>
            <numerusform>%1: الأخطاء %n</numerusform>
            <numerusform>%1: الأخطاء %n</numerusform>
            <numerusform>%1: الأخطاء %n</numerusform>
            <numerusform>%1: الأخطاء %n</numerusform>
            <numerusform>%1: الأخطاء %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>لم تُخطأ أي مسألة هذا الأسبوع.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>تعذّرت طباعة الأوراق.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>تعذّر حفظ الأوراق في %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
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
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2، %3
آخر إجابة: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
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
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>لا إجابات خاطئة</numerusform>
            <numerusform>إجابة خاطئة واحدة</numerusform>
            <numerusform>إجابتان خاطئتان</numerusform>
            <numerusform>%n إجابات خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
            <numerusform>%n إجابة خاطئة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3.</source>
        <extracomment>The summary under the grid: %1 the facts known, %2 this week&apos;s answers, %3 this week&apos;s time, each written by a text of its own</extracomment>
        <translation>%1. %2. %3.</translation>
    </message>
    <message numerus="yes">
        <source>Facts known: %1 of %n asked</source>
        <comment>count of the facts asked</comment>
        <translation>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
            <numerusform>المحفوظ: %1 من المسائل التي سُئلت (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
            <numerusform>إجابات هذا الأسبوع: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>وقت التدريب هذا الأسبوع: %1</translation>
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
