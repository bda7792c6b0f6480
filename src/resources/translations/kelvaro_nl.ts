<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, de tafel van %2, %n van %3 gekend</numerusform>
            <numerusform>%1, de tafel van %2, %n van %3 gekend</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n van %1 gekend</numerusform>
            <numerusform>%n van %1 gekend</numerusform>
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
            <numerusform>%n goed</numerusform>
            <numerusform>%n goed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fout</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Week van %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, week van %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Geoefend deze week: %n min</numerusform>
            <numerusform>Geoefend deze week: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Antwoorden deze week: %n</numerusform>
            <numerusform>Antwoorden deze week: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Tempotoetsen</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Nog geen tempotoets.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Laatste</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Goede antwoorden per toets</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Klas</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klas:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tafels</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Sommen</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>S&amp;orteren:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Op naam</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Wie hulp nodig heeft eerst</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Heeft nu hulp nodig</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Deze &amp;week het vaakst fout:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Leerling</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Beste tempotoets</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Laatste tempotoets</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>De schoolserver wordt gelezen…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Verbonden met de schoolserver: antwoorden verschijnen zodra ze binnenkomen.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Op deze computer is geen schoolserver ingesteld.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Het PostgreSQL-stuurprogramma ontbreekt.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Klas leest de schoolserver via de PostgreSQL-dienst ‘kelvaro’, en deze computer heeft die niet.

De beheerder van de school stelt hem in: het adres van de server in de sectie [kelvaro] van /etc/postgresql-common/pg_service.conf (of ~/.pg_service.conf), en een rol voor u die uw klassen lesgeeft. De README van Kelvaro legt het uit onder ‘A school&apos;s server’.</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Klas heeft het PostgreSQL-stuurprogramma van Qt nodig: installeer het pakket libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>De schoolserver liet u niet binnen: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>De schoolserver is niet bereikbaar. Wat u ziet, is om %1 gelezen; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>De schoolserver is niet bereikbaar; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>De schoolserver moet bijgewerkt worden.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>De schoolserver heeft oudere Kelvaro-stappen dan dit programma leest. Vraag de beheerder de nieuwe stappen toe te passen. Er is niets gelezen of gewijzigd.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Dit programma is ouder dan de schoolserver.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>De schoolserver heeft nieuwere Kelvaro-stappen dan dit programma leest. Installeer de nieuwere Kelvaro Klas. Er is niets gelezen of gewijzigd.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>U geeft op de schoolserver aan geen enkele klas les. Vraag de beheerder u als leerkracht van uw klas in te schrijven.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Deze klas heeft nog geen leerlingen.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Klas: %1</translation>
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
            <numerusform>%1: %n fout (%2)</numerusform>
            <numerusform>%1: %n fout (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Niemand had iets fout in de laatste 10 minuten.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: %n keer fout</numerusform>
            <numerusform>%1: %n keer fout</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Deze week is geen som fout gegaan.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>De bladen konden niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>De bladen konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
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
        <translation>Ik doe mijn uiterste best om software van goede kwaliteit te
leveren, maar ik garandeer niet dat mijn software vrij is van
fouten. Mijn software wordt geleverd zoals ze is, en u gebruikt
de software op eigen risico.

Ik geef geen enkele garantie, uitdrukkelijk of stilzwijgend,
op prestaties, verkoopbaarheid, geschiktheid voor een bepaald
doel of wat dan ook.

Geen mondelinge of schriftelijke mededeling of informatie van
mij schept een garantie.

Ik ben in geen geval aansprakelijk voor directe, indirecte,
bijzondere, incidentele of gevolgschade door het gebruik, het
misbruik of het niet kunnen gebruiken van deze software, ook
niet als ik op de mogelijkheid van zulke schade ben gewezen.

Deze uitsluitingen en beperkingen gelden misschien niet overal.
U kunt aanvullende rechten hebben, en sommige van deze
beperkingen gelden dan misschien niet voor u.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Oefen je tafels!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Dit bericht niet meer tonen bij het starten</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Uitsluiting van aansprakelijkheid</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Hoe heet je?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Inloggen</translation>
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
        <translation>Typ een getal!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Oeps!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Klik om je antwoord te geven</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Klik om een tempotoets te starten</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Klik om je laatste score te zien</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Klik om je record te zien</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Je scores en instellingen konden niet worden opgeslagen.
Kelvaro kon niet schrijven naar %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Het bestand heeft beschadigde regels, en ook een kopie van het bestand zoals het was kon niet worden bewaard.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Beste tempotoets</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Laatste tempotoets</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Tempotoets starten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwoord</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Antwoord geven</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>He&amp;rhalen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tikken</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>T&amp;ips tonen</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Zonder tafel van 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Opnieuw beginnen</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>Tafel &amp;kiezen...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Fouten oefenen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Inhoud &amp;&amp; index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Typ het antwoord en druk op Enter</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Je oefengeschiedenis kon niet worden gelezen.
Kelvaro heeft hem apart gezet als %1 en een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Voortgang...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;Moeilijke sommen vaker</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>De tijd is om! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n goed</numerusform>
            <numerusform>%n goed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fout</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n procent goed</numerusform>
            <numerusform>%n procent goed</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Je oefengeschiedenis kon niet worden opgeslagen.
Kelvaro kon niet schrijven naar %1.
Bewaard: %2 en %3 van deze sessie.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 van %n antwoord</numerusform>
            <numerusform>%1 van de %n antwoorden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 van %n tempotoets</numerusform>
            <numerusform>%1 van de %n tempotoetsen</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Je oefengeschiedenis is opgeslagen door een nieuwere versie van Kelvaro. Deze versie laat hem zoals hij is, dus de antwoorden die je nu geeft, worden niet op deze computer bewaard. De server van school bewaart ze.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>De server van school heeft %1 en %2 van deze sessie.</translation>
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
        <translation>Voortgang van %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Sommen</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Tempotoetsen: goede antwoorden per datum</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Nog geen tempotoetsen: elke tempotoets komt hier te staan.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Opslaan als &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>&amp;Geschiedenis wissen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>De geschiedenis wordt gelezen...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, weggelaten</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Weggelaten zolang ‘Zonder tafel van 1’ aan staat</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>De geschiedenis van de antwoorden kan niet worden gelezen, dus er is niets te laten zien. Het oefenen gaat gewoon door.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Nog geen antwoorden: er is nog geen som gevraagd, en door te oefenen vult de tabel zich.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>De grafiek van de tempotoetsen kan niet worden getoond: dat deel van Kelvaro ontbreekt.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Tempotoetsen</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Goede antwoorden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 antwoorden.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>De geschiedenis van de antwoorden kan niet worden gelezen, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>De antwoorden konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Alle antwoorden en tempotoetsen van %1 uit de geschiedenis verwijderen? De records blijven staan.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>De geschiedenis kon niet worden gewist.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Mediane tijd: %1 s</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro weet bijna zeker dat het morgen nog gekend wordt.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro weet vrij zeker dat het morgen nog gekend wordt.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro weet nog niet zeker of het morgen nog gekend wordt.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Record: %2, op %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n tempotoets</numerusform>
            <numerusform>%n tempotoetsen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n goed</numerusform>
            <numerusform>%n goed</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>De geschiedenis is op deze computer gewist, maar nog niet op de server van school. Kelvaro probeert het later opnieuw.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Laatste antwoord: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n goed</numerusform>
            <numerusform>%n goed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n fout</numerusform>
            <numerusform>%n fout</numerusform>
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
            <numerusform>Sommen die je kent: %1 van de %n gevraagde</numerusform>
            <numerusform>Sommen die je kent: %1 van de %n gevraagde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Antwoorden deze week: %n</numerusform>
            <numerusform>Antwoorden deze week: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Oefentijd deze week: %1</translation>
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
        <translation>Mix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Welke tafel?</translation>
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
        <translation>nog oefenen</translation>
    </message>
    <message>
        <source>known</source>
        <translation>ken je</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aan het leren</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>nog niet gevraagd</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>weggelaten</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>het laatste antwoord was fout, of het wordt nu vergeten</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>je weet het morgen nog: goed op twee verschillende dagen, en goed onthouden</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>gevraagd, maar nog niet zeker dat het tot morgen blijft</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nooit gevraagd</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>de sommen met 1, zolang ‘Zonder tafel van 1’ aan staat</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Je oefengeschiedenis is opgeslagen door een nieuwere versie van Kelvaro. Deze versie laat hem zoals hij is, dus de antwoorden die je nu geeft, worden niet bewaard.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Je antwoorden komen aan op de server van school.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Je antwoorden komen niet aan op de server van school: deze computer kent geen schoolserver met de naam kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Je antwoorden komen niet aan op de server van school: hij neemt ze van deze computer niet aan. Vraag het aan je juf of meester.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Je antwoorden komen nu niet aan op de server van school: hij is niet bereikbaar. Kelvaro bewaart ze en stuurt ze later.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Je antwoorden kunnen geen schoolserver bereiken: Kelvaro heeft daarvoor het pakket libqt6sql6-psql nodig.</translation>
    </message>
</context>
</TS>
