<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, mnożenie przez %2, umie %n z %3</numerusform>
            <numerusform>%1, mnożenie przez %2, umie %n z %3</numerusform>
            <numerusform>%1, mnożenie przez %2, umie %n z %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>umie %n z %1</numerusform>
            <numerusform>umie %n z %1</numerusform>
            <numerusform>umie %n z %1</numerusform>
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
            <numerusform>dobrze: %n</numerusform>
            <numerusform>dobrze: %n</numerusform>
            <numerusform>dobrze: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>źle: %n</numerusform>
            <numerusform>źle: %n</numerusform>
            <numerusform>źle: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Tydzień od %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>·%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, tydzień od %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Ćwiczenie w tym tygodniu: %n min</numerusform>
            <numerusform>Ćwiczenie w tym tygodniu: %n min</numerusform>
            <numerusform>Ćwiczenie w tym tygodniu: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Testy na czas</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Jeszcze nie było testu na czas.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Ostatni</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1 – pomoc</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Dobre odpowiedzi w każdym teście</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Klasa</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasa:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tabliczki</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Działania</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>&amp;Sortuj:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Według imienia</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Najpierw potrzebujący pomocy</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Zapisz jako &amp;PDF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Potrzebuje pomocy teraz</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Najczęstsze błędy w tym &amp;tygodniu:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Najlepszy test na czas</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Ostatni test na czas</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Odczyt z serwera szkoły…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Połączono z serwerem szkoły: odpowiedzi pojawiają się na bieżąco.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Na tym komputerze nie ma serwera szkoły.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Brakuje sterownika PostgreSQL.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Klasa czyta serwer szkoły przez usługę PostgreSQL „kelvaro”, a ten komputer jej nie ma.

Administrator szkoły ją ustawia: adres serwera w sekcji [kelvaro] pliku /etc/postgresql-common/pg_service.conf (lub ~/.pg_service.conf) oraz rolę dla Ciebie, która uczy Twoje klasy. Jak to zrobić, opisuje README programu Kelvaro w części „A school&apos;s server”.</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Klasa potrzebuje sterownika PostgreSQL z Qt: zainstaluj pakiet libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Serwer szkoły nie wpuścił Cię: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Nie można połączyć się z serwerem szkoły. To, co widać, odczytano o %1; trwa ponowna próba.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Nie można połączyć się z serwerem szkoły; trwa ponowna próba.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Serwer szkoły wymaga aktualizacji.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>Serwer szkoły ma starsze kroki Kelvaro, niż czyta ten program. Poproś administratora o zastosowanie nowych kroków. Niczego nie odczytano ani nie zmieniono.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Ten program jest starszy niż serwer szkoły.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>Serwer szkoły ma nowsze kroki Kelvaro, niż czyta ten program. Zainstaluj nowszą wersję Kelvaro Klasa. Niczego nie odczytano ani nie zmieniono.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Na serwerze szkoły nie uczysz żadnej klasy. Poproś administratora o wpisanie Cię jako osoby uczącej Twoją klasę.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Ta klasa nie ma jeszcze uczniów.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Klasa: %1</translation>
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
            <numerusform>%1: błędy: %n (%2)</numerusform>
            <numerusform>%1: błędy: %n (%2)</numerusform>
            <numerusform>%1: błędy: %n (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>W ostatnich 10 minutach nikt się nie pomylił.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: błędy: %n</numerusform>
            <numerusform>%1: błędy: %n</numerusform>
            <numerusform>%1: błędy: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>W tym tygodniu nie było błędów.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Nie udało się wydrukować arkuszy.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Nie udało się zapisać arkuszy w %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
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
        <translation>Dokładam wszelkich starań, aby dostarczać dobre programy,
ale nie gwarantuję, że moje oprogramowanie jest wolne od błędów.
Jest ono udostępniane w takim stanie, w jakim jest, a korzystają
z niego Państwo na własne ryzyko.

Nie udzielam żadnych gwarancji, wyraźnych ani dorozumianych,
w tym gwarancji działania, przydatności handlowej lub
przydatności do określonego celu.

Żadna ustna ani pisemna informacja ode mnie nie stanowi
gwarancji.

W żadnym wypadku nie odpowiadam za szkody bezpośrednie,
pośrednie, szczególne, przypadkowe ani wynikowe, powstałe
w wyniku używania, niewłaściwego używania lub niemożności
używania tego oprogramowania, nawet jeśli zostałem
uprzedzony o możliwości powstania takich szkód.

Te wyłączenia i ograniczenia mogą nie obowiązywać we
wszystkich krajach. Mogą Państwo mieć dodatkowe prawa,
a niektóre z tych ograniczeń mogą Państwa nie dotyczyć.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Ćwicz tabliczkę mnożenia!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Nie pokazuj tego okna przy starcie</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Zastrzeżenia</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Jak masz na imię?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Logowanie</translation>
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
        <translation>Wpisz liczbę!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Ups!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Kliknij, aby podać odpowiedź</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Kliknij, aby zacząć test na czas</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Kliknij, aby zobaczyć ostatni wynik</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Kliknij, aby zobaczyć najlepszy wynik</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Nie udało się zapisać twoich wyników i ustawień.
Kelvaro nie mógł zapisać w %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Plik ma uszkodzone wiersze i nie udało się też zachować jego kopii w dotychczasowym stanie.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Ostatni wynik</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Kiedy:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Zacznij test na czas</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedź</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Podaj odpowiedź</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>Po&amp;wtórka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tykanie</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Podpowiedzi</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Bez mnożenia przez 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Od nowa</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Wybierz liczbę...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Jeszcze raz</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Spis treści &amp;&amp; indeks</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Wpisz wynik i naciśnij Enter</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd, d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Nie udało się odczytać historii twoich ćwiczeń.
Program Kelvaro odłożył ją jako %1 i zaczął nową.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Postępy...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>Ćwicz moje po&amp;myłki</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>Została %n sekunda</numerusform>
            <numerusform>Zostały %n sekundy</numerusform>
            <numerusform>Zostało %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Koniec czasu! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n dobra odpowiedź</numerusform>
            <numerusform>%n dobre odpowiedzi</numerusform>
            <numerusform>%n dobrych odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n błędna odpowiedź</numerusform>
            <numerusform>%n błędne odpowiedzi</numerusform>
            <numerusform>%n błędnych odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n procent dobrych odpowiedzi</numerusform>
            <numerusform>%n procent dobrych odpowiedzi</numerusform>
            <numerusform>%n procent dobrych odpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Nie udało się zapisać historii twoich ćwiczeń.
Kelvaro nie mógł zapisać w %1.
Zachowano z tej sesji: %2 oraz %3.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 z %n odpowiedzi</numerusform>
            <numerusform>%1 z %n odpowiedzi</numerusform>
            <numerusform>%1 z %n odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 z %n testu na czas</numerusform>
            <numerusform>%1 z %n testów na czas</numerusform>
            <numerusform>%1 z %n testów na czas</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Twoja historia ćwiczeń została zapisana przez nowszą wersję Kelvaro. Ta wersja zostawia ją bez zmian, więc odpowiedzi, których teraz udzielasz, nie są zapisywane na tym komputerze. Serwer szkoły je przechowuje.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Serwer szkoły ma z tej sesji: %1 oraz %2.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Postępy: %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Testy na czas: dobre odpowiedzi według dat</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Nie ma jeszcze testów na czas: każdy test na czas pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Zapisz jako &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Wyczyść &amp;historię...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Czytam historię...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, pominięte</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Pominięte, gdy włączone jest „Bez mnożenia przez 1”</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Nie można odczytać historii odpowiedzi, więc nie ma czego pokazać. Ćwiczenie trwa dalej bez niej.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Nie ma jeszcze odpowiedzi: żadnego działania jeszcze nie było, a ćwiczenie wypełni tabelę.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Nie można pokazać wykresu testów na czas: brakuje tej części Kelvaro.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Testy na czas</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Dobre odpowiedzi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Najlepszy wynik</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 odpowiedzi.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Nie można odczytać historii odpowiedzi, więc nic nie zostało zapisane.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Nie udało się zapisać odpowiedzi w %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Usunąć z historii wszystkie odpowiedzi i testy na czas gracza %1? Najlepsze wyniki zostaną.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Nie udało się wyczyścić historii.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Mediana czasu: %1 s</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro jest prawie pewien, że jutro będzie pamiętane.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro jest dość pewien, że jutro będzie pamiętane.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro nie jest jeszcze pewien, czy jutro będzie pamiętane.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Najlepszy wynik: %2 (%3).</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n test na czas</numerusform>
            <numerusform>%n testy na czas</numerusform>
            <numerusform>%n testów na czas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n dobra odpowiedź</numerusform>
            <numerusform>%n dobre odpowiedzi</numerusform>
            <numerusform>%n dobrych odpowiedzi</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>Historia została wyczyszczona na tym komputerze, ale jeszcze nie na serwerze szkoły. Kelvaro spróbuje ponownie później.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Ostatnia odpowiedź: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n dobra odpowiedź</numerusform>
            <numerusform>%n dobre odpowiedzi</numerusform>
            <numerusform>%n dobrych odpowiedzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n błędna odpowiedź</numerusform>
            <numerusform>%n błędne odpowiedzi</numerusform>
            <numerusform>%n błędnych odpowiedzi</numerusform>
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
            <numerusform>Umiesz %1 z %n działania, które już było</numerusform>
            <numerusform>Umiesz %1 z %n działań, które już były</numerusform>
            <numerusform>Umiesz %1 z %n działań, które już były</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
            <numerusform>Odpowiedzi w tym tygodniu: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Czas ćwiczeń w tym tygodniu: %1</translation>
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
        <translation>Losowo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Wybierz liczbę</translation>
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
        <translation>do ćwiczenia</translation>
    </message>
    <message>
        <source>known</source>
        <translation>umiesz</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>uczysz się</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>jeszcze nie było</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>pominięte</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>ostatnia odpowiedź była zła albo właśnie się zapomina</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>jutro nadal będziesz to wiedzieć: dobrze w dwa różne dni i dobrze zapamiętane</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>pytane, ale jeszcze nie wiadomo, czy zostanie do jutra</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nie było ani razu</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>działania z 1, gdy włączone jest „Bez mnożenia przez 1”</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Historię twoich ćwiczeń zapisała nowsza wersja programu Kelvaro. Ta wersja zostawia ją bez zmian, więc odpowiedzi, których udzielasz teraz, nie zostaną zachowane.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Twoje odpowiedzi docierają na serwer szkoły.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Twoje odpowiedzi nie docierają na serwer szkoły: ten komputer nie zna żadnego serwera szkolnego o nazwie kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Twoje odpowiedzi nie docierają na serwer szkoły: serwer nie przyjmuje ich z tego komputera. Zapytaj nauczyciela.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Twoje odpowiedzi nie docierają teraz na serwer szkoły: nie można się z nim połączyć. Kelvaro je przechowa i wyśle później.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Twoje odpowiedzi nie mogą dotrzeć do serwera szkoły: Kelvaro potrzebuje do tego pakietu libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
