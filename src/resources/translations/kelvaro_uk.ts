<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, множення на %2, знає %n з %3</numerusform>
            <numerusform>%1, множення на %2, знає %n з %3</numerusform>
            <numerusform>%1, множення на %2, знає %n з %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>знає %n з %1</numerusform>
            <numerusform>знає %n з %1</numerusform>
            <numerusform>знає %n з %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A timed test&apos;s result: %1 its right answers, %2 its wrong ones, each written by a text of its own</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of a timed test&apos;s right answers</extracomment>
        <translation>
            <numerusform>правильно: %n</numerusform>
            <numerusform>правильно: %n</numerusform>
            <numerusform>правильно: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>помилок: %n</numerusform>
            <numerusform>помилок: %n</numerusform>
            <numerusform>помилок: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Тиждень від %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Учень</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>·%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, тиждень від %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Тренування цього тижня: %n хв</numerusform>
            <numerusform>Тренування цього тижня: %n хв</numerusform>
            <numerusform>Тренування цього тижня: %n хв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Відповідей цього тижня: %n</numerusform>
            <numerusform>Відповідей цього тижня: %n</numerusform>
            <numerusform>Відповідей цього тижня: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Тести на час</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Ще не було тесту на час.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Найкращий</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Останній</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Довідка %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперед</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Покажчик</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>За&amp;крити</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Правильні відповіді в кожному тесті</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Клас</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Клас:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Таблиці</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Приклади</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>&amp;Сортувати:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>За іменем</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Спершу ті, кому потрібна допомога</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Друкувати…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Зберегти як P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Потрібна допомога зараз</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Найчастіші помилки цього &amp;тижня:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Цей тиждень</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Відповіді</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Найкращий тест на час</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Останній тест на час</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Читання зі шкільного сервера…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Підключено до шкільного сервера: відповіді з’являються одразу, як надходять.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>На цьому комп’ютері немає шкільного сервера.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Бракує драйвера PostgreSQL.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Клас читає шкільний сервер через службу PostgreSQL «kelvaro», а на цьому комп’ютері її немає.

Шкільний адміністратор налаштовує її: адреса сервера в розділі [kelvaro] файлу /etc/postgresql-common/pg_service.conf (або ~/.pg_service.conf) і роль для вас, яка викладає у ваших класах. Як це зробити, пояснює README програми Kelvaro в розділі «A school&apos;s server».</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Клас потребує драйвера PostgreSQL для Qt: встановіть пакет libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Шкільний сервер вас не впустив: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Шкільний сервер недоступний. Те, що ви бачите, прочитано о %1; пробуємо знову.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Шкільний сервер недоступний; пробуємо знову.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Шкільний сервер потребує оновлення.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>На шкільному сервері старіші кроки Kelvaro, ніж читає ця програма. Попросіть адміністратора застосувати нові кроки. Нічого не прочитано й не змінено.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Ця програма старіша за шкільний сервер.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>На шкільному сервері новіші кроки Kelvaro, ніж читає ця програма. Встановіть новішу версію Kelvaro Клас. Нічого не прочитано й не змінено.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>На шкільному сервері ви не викладаєте в жодному класі. Попросіть адміністратора вписати вас учителем вашого класу.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>У цьому класі ще немає учнів.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Клас: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A cell of the grid of pupils by facts: %1 the pupil, %2 the fact and its state</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n missed (%2)</source>
        <extracomment>In &quot;Needs help now&quot;: %1 the pupil, %n the facts missed in the last 10 minutes, %2 the facts</extracomment>
        <translation>
            <numerusform>%1: помилок: %n (%2)</numerusform>
            <numerusform>%1: помилок: %n (%2)</numerusform>
            <numerusform>%1: помилок: %n (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>За останні 10 хвилин ніхто не помилився.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: помилок: %n</numerusform>
            <numerusform>%1: помилок: %n</numerusform>
            <numerusform>%1: помилок: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Цього тижня помилок не було.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Не вдалося надрукувати аркуші.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Не вдалося зберегти аркуші в %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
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
        <translation>Я докладаю всіх зусиль, щоб створювати якісні програми,
але не гарантую, що моє програмне забезпечення не містить
вад. Воно надається «як є», і Ви користуєтеся ним на власний
ризик.

Я не надаю жодних гарантій, ні явних, ні неявних, зокрема
щодо роботи, придатності для продажу чи придатності для
певної мети.

Жодне усне чи письмове повідомлення або відомості від мене
не створюють гарантії.

За жодних обставин я не несу відповідальності за прямі,
непрямі, особливі, випадкові чи опосередковані збитки,
спричинені використанням, неправильним використанням
або неможливістю використання цієї програми, навіть якщо
мене попереджали про можливість таких збитків.

Ці винятки та обмеження можуть діяти не в усіх країнах.
Ви можете мати додаткові права, і деякі з цих обмежень
можуть на Вас не поширюватися.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Тренуй таблицю множення!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Не показувати під час запуску</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Застереження</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версія %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Як тебе звати?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Вхід</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>%1  X %2 =</source>
        <translation>%1  · %2 =</translation>
    </message>
    <message>
        <source>%1 X %2 = %3</source>
        <translation>%1 · %2 = %3</translation>
    </message>
    <message>
        <source>Put a number in!</source>
        <translation>Введи число!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Ой!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Натисни, щоб відповісти</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Натисни, щоб почати тест на час</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Натисни, щоб побачити останній результат</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Натисни, щоб побачити рекорд</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Не вдалося зберегти твої результати й опції.
Kelvaro не може записати в %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>У файлі є пошкоджені рядки, і його копію в попередньому вигляді теж не вдалося зберегти.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вірно</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Останній результат</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Коли:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Почати тест на час</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Відповісти</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Опції</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Повторення</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Цокання</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Підказки</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Без множення на 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Спочатку</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Вибрати таблицю...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Ще раз</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити список</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Зміст &amp;&amp; покажчик</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Введи відповідь і натисни Enter</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Не вдалося прочитати історію твоїх вправ.
Kelvaro відклав її як %1 і почав нову.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Успіхи...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;Тренувати складні приклади</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>Залишилася %n секунда</numerusform>
            <numerusform>Залишилося %n секунди</numerusform>
            <numerusform>Залишилося %n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Час вийшов! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n правильна відповідь</numerusform>
            <numerusform>%n правильні відповіді</numerusform>
            <numerusform>%n правильних відповідей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n помилка</numerusform>
            <numerusform>%n помилки</numerusform>
            <numerusform>%n помилок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n відсоток правильних</numerusform>
            <numerusform>%n відсотки правильних</numerusform>
            <numerusform>%n відсотків правильних</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Не вдалося зберегти історію твоїх вправ.
Kelvaro не зміг записати в %1.
Збережено з цього сеансу: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 з %n відповіді</numerusform>
            <numerusform>%1 з %n відповідей</numerusform>
            <numerusform>%1 з %n відповідей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 з %n тесту на час</numerusform>
            <numerusform>%1 з %n тестів на час</numerusform>
            <numerusform>%1 з %n тестів на час</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Твою історію вправ збережено новішою версією Kelvaro. Ця версія залишає її такою, як є, тож відповіді, які ти даєш зараз, не зберігаються на цьому комп’ютері. Їх зберігає сервер школи.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Сервер школи має з цього сеансу: %1, %2.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Успіхи: %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Зберегти як CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Приклади</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Тести на час: правильні відповіді за датами</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Ще немає тестів на час: кожен тест на час з’явиться тут.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Зберегти як &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Очистити &amp;історію...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Читаю історію...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, пропущено</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Пропущено, поки ввімкнено «Без множення на 1»</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Не вдається прочитати історію відповідей, тож показати нічого. Вправи тривають і без неї.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Ще немає відповідей: жодного прикладу ще не було, а вправи заповнять таблицю.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Не вдається показати графік тестів на час: цієї частини Kelvaro бракує.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Тести на час</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильні відповіді</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 відповіді.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Не вдається прочитати історію відповідей, тож нічого не збережено.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Не вдалося зберегти відповіді в %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Видалити з історії всі відповіді й тести на час гравця %1? Рекорди залишаться.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Не вдалося очистити історію.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Медіана часу: %1 с</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro майже певен, що це пам’ятатимуть і завтра.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro досить певен, що це пам’ятатимуть і завтра.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro ще не певен, що це пам’ятатимуть і завтра.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Рекорд: %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n тест на час</numerusform>
            <numerusform>%n тести на час</numerusform>
            <numerusform>%n тестів на час</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n правильна відповідь</numerusform>
            <numerusform>%n правильні відповіді</numerusform>
            <numerusform>%n правильних відповідей</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>Історію очищено на цьому комп’ютері, але ще не на сервері школи. Kelvaro спробує ще раз пізніше.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Остання відповідь: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n правильна відповідь</numerusform>
            <numerusform>%n правильні відповіді</numerusform>
            <numerusform>%n правильних відповідей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n помилка</numerusform>
            <numerusform>%n помилки</numerusform>
            <numerusform>%n помилок</numerusform>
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
            <numerusform>Знаєш %1 з %n прикладу, який уже був</numerusform>
            <numerusform>Знаєш %1 з %n прикладів, які вже були</numerusform>
            <numerusform>Знаєш %1 з %n прикладів, які вже були</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Відповідей цього тижня: %n</numerusform>
            <numerusform>Відповідей цього тижня: %n</numerusform>
            <numerusform>Відповідей цього тижня: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Час вправ цього тижня: %1</translation>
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
        <translation>Різні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Вибери таблицю</translation>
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
        <translation>потренуй</translation>
    </message>
    <message>
        <source>known</source>
        <translation>знаєш</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>вчиш</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>ще не було</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>остання відповідь неправильна або це зараз забувається</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>завтра ти це ще знатимеш: правильно у два різні дні й добре запам’ятовано</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>уже був, але ще не певно, що протримається до завтра</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>жодного разу не було</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>приклади з 1, поки ввімкнено «Без множення на 1»</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Історію твоїх вправ збережено новішою версією Kelvaro. Ця версія залишає її як є, тому відповіді, які ти даєш зараз, не буде збережено.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Твої відповіді надходять на сервер школи.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Твої відповіді не надходять на сервер школи: цей комп’ютер не знає шкільного сервера з назвою kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Твої відповіді не надходять на сервер школи: він не приймає їх із цього комп’ютера. Запитай свого вчителя.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Твої відповіді зараз не надходять на сервер школи: до нього не вдається достукатися. Kelvaro зберігає їх і надішле пізніше.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Твої відповіді не можуть потрапити на шкільний сервер: для цього Kelvaro потрібен пакет libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
