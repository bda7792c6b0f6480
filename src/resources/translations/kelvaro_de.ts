<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, die %2er-Reihe, %n von %3 gekonnt</numerusform>
            <numerusform>%1, die %2er-Reihe, %n von %3 gekonnt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n von %1 gekonnt</numerusform>
            <numerusform>%n von %1 gekonnt</numerusform>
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
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n falsch</numerusform>
            <numerusform>%n falsch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Woche ab %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>%1er</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, Woche ab %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Geübt in dieser Woche: %n Min.</numerusform>
            <numerusform>Geübt in dieser Woche: %n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Antworten in dieser Woche: %n</numerusform>
            <numerusform>Antworten in dieser Woche: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Tests auf Zeit</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Noch kein Test auf Zeit.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Bester</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Letzter</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Richtige Antworten, Test für Test</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Klasse</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Klasse:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Reihen</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Aufgaben</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>&amp;Sortieren:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Namen</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Wer Hilfe braucht zuerst</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als &amp;PDF speichern…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Braucht jetzt Hilfe</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Diese &amp;Woche am häufigsten falsch:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Bester Test auf Zeit</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Letzter Test auf Zeit</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Daten werden vom Schulserver gelesen…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Mit dem Schulserver verbunden: Antworten erscheinen, sobald sie kommen.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Auf diesem Computer gibt es keinen Schulserver.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Der PostgreSQL-Treiber fehlt.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Klasse liest den Schulserver über den PostgreSQL-Dienst „kelvaro“, und dieser Computer hat keinen.

Die Administratorin oder der Administrator der Schule richtet ihn ein: die Adresse des Servers im Abschnitt [kelvaro] von /etc/postgresql-common/pg_service.conf (oder ~/.pg_service.conf) und eine Rolle für Sie, die Ihre Klassen unterrichtet. Wie, steht in Kelvaros README unter „A school&apos;s server“.</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Klasse braucht den PostgreSQL-Treiber von Qt: Installieren Sie das Paket libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Der Schulserver hat Sie nicht hereingelassen: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Der Schulserver ist nicht erreichbar. Was Sie sehen, wurde um %1 gelesen; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Der Schulserver ist nicht erreichbar; neuer Versuch läuft.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Der Schulserver braucht ein Update.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>Der Schulserver hat ältere Kelvaro-Schritte, als dieses Programm liest. Bitten Sie die Administration, die neuen Schritte anzuwenden. Es wurde nichts gelesen oder geändert.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Dieses Programm ist älter als der Schulserver.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>Der Schulserver hat neuere Kelvaro-Schritte, als dieses Programm liest. Installieren Sie das neuere Kelvaro Klasse. Es wurde nichts gelesen oder geändert.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Auf dem Schulserver unterrichten Sie keine Klasse. Bitten Sie die Administration, Sie als Lehrkraft Ihrer Klasse einzutragen.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Diese Klasse hat noch keine Kinder.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Klasse: %1</translation>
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
            <numerusform>%1: %n falsch (%2)</numerusform>
            <numerusform>%1: %n falsch (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>In den letzten 10 Minuten hat niemand etwas falsch gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: %n-mal falsch</numerusform>
            <numerusform>%1: %n-mal falsch</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Diese Woche war keine Aufgabe falsch.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Die Blätter konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Die Blätter konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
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
        <translation>Ich gebe mir alle Mühe, gute Software zu liefern,
garantiere aber nicht, dass meine Software fehlerfrei ist.
Sie wird geliefert, wie sie ist, und die Nutzung erfolgt auf
eigene Gefahr.

Ich gebe keinerlei Gewähr, weder ausdrücklich noch
stillschweigend, auch nicht für Leistung, Marktgängigkeit
oder Eignung für einen bestimmten Zweck.

Keine mündliche oder schriftliche Mitteilung oder Auskunft
von mir begründet eine Gewähr.

Ich hafte in keinem Fall für direkte, indirekte, besondere,
Neben- oder Folgeschäden aus der Nutzung, dem
Missbrauch oder der Unmöglichkeit der Nutzung dieser
Software, auch wenn ich auf die Möglichkeit solcher
Schäden hingewiesen wurde.

Diese Ausschlüsse und Beschränkungen gelten nicht in
jedem Land. Es kann weitere Rechte geben, und manche
dieser Beschränkungen gelten dann vielleicht nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Übe das Einmaleins!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Diese Meldung beim Start nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Anmelden</translation>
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
        <translation>Gib eine Zahl ein!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Hoppla!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Klick hier, um deine Antwort abzugeben</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Klick hier, um einen Test auf Zeit zu starten</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Klick hier, um dein letztes Ergebnis zu sehen</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Klick hier, um deinen Rekord zu sehen</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Deine Ergebnisse und Einstellungen konnten nicht gespeichert werden.
Kelvaro konnte nicht in %1 schreiben.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Die Datei hat beschädigte Zeilen, und auch eine Kopie davon, wie sie war, konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Bester Test auf Zeit</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Letzter Test auf Zeit</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Test auf Zeit starten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Antwort abgeben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Ticken</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>Tipps &amp;zeigen</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Ohne Malaufgaben mit 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu anfangen</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Reihe wählen...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Fehleraufgaben üben</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Inhalt &amp;&amp; Index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Gib die Antwort ein und drücke die Eingabetaste</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Dein Übungsverlauf konnte nicht gelesen werden.
Kelvaro hat ihn als %1 beiseitegelegt und einen neuen begonnen.</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>&amp;Schwere Aufgaben öfter</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Lernstand...</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Die Zeit ist um! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n falsch</numerusform>
            <numerusform>%n falsch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n Prozent richtig</numerusform>
            <numerusform>%n Prozent richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Dein Übungsverlauf konnte nicht gespeichert werden.
Kelvaro konnte nicht in %1 schreiben.
Behalten: %2 und %3 dieser Sitzung.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 von %n Antwort</numerusform>
            <numerusform>%1 von %n Antworten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 von %n Test auf Zeit</numerusform>
            <numerusform>%1 von %n Tests auf Zeit</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Dein Übungsverlauf wurde von einer neueren Version von Kelvaro gespeichert. Diese Version lässt ihn, wie er ist, deshalb werden die Antworten, die du jetzt gibst, auf diesem Computer nicht gespeichert. Der Server der Schule hebt sie auf.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Der Server der Schule hat %1 und %2 dieser Sitzung.</translation>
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
        <translation>Lernstand von %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Tests auf Zeit: richtige Antworten nach Datum</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Noch keine Tests auf Zeit: Jeder Test auf Zeit erscheint hier.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>&amp;Verlauf löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Der Verlauf wird gelesen...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, ausgelassen</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Mittlere Zeit: %1 s</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Ausgelassen, solange „Ohne Malaufgaben mit 1“ an ist</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Der Verlauf der Antworten kann nicht gelesen werden, darum gibt es nichts zu zeigen. Das Üben geht ohne ihn weiter.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Noch keine Antworten: Keine Aufgabe wurde schon gefragt, und das Üben füllt die Tabelle.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Das Diagramm der Tests auf Zeit kann nicht gezeigt werden: Sein Teil von Kelvaro fehlt.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Tests auf Zeit</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 Antworten.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Der Verlauf der Antworten kann nicht gelesen werden, darum wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Die Antworten konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Alle Antworten und Tests auf Zeit von %1 aus dem Verlauf entfernen? Die Bestleistungen bleiben.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro ist fast sicher, dass es morgen noch gewusst wird.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro ist ziemlich sicher, dass es morgen noch gewusst wird.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro ist noch nicht sicher, dass es morgen noch gewusst wird.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Die Bestleistung: %2 am %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n Test auf Zeit</numerusform>
            <numerusform>%n Tests auf Zeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>Der Verlauf wurde auf diesem Computer gelöscht, aber noch nicht auf dem Server der Schule. Kelvaro versucht es später noch einmal.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Zuletzt beantwortet: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n richtig</numerusform>
            <numerusform>%n richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n falsch</numerusform>
            <numerusform>%n falsch</numerusform>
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
            <numerusform>Gekonnte Aufgaben: %1 von %n gefragten</numerusform>
            <numerusform>Gekonnte Aufgaben: %1 von %n gefragten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Antworten diese Woche: %n</numerusform>
            <numerusform>Antworten diese Woche: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Übungszeit diese Woche: %1</translation>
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
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Welche Reihe?</translation>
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
        <translation>üben</translation>
    </message>
    <message>
        <source>known</source>
        <translation>gekonnt</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>am Lernen</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>noch nicht gefragt</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>die letzte Antwort war falsch, oder es wird gerade vergessen</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>du kannst es morgen noch: an zwei verschiedenen Tagen richtig, und gut behalten</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>gefragt, aber noch nicht sicher bis morgen behalten</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nie gefragt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>die Aufgaben mit 1, solange „Ohne Malaufgaben mit 1“ an ist</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Dein Übungsverlauf wurde von einer neueren Version von Kelvaro gespeichert. Diese Version lässt ihn, wie er ist, deshalb werden die Antworten, die du jetzt gibst, nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Deine Antworten kommen beim Server der Schule an.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Deine Antworten kommen nicht beim Server der Schule an: Dieser Computer kennt keinen Schulserver mit dem Namen kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Deine Antworten kommen nicht beim Server der Schule an: Er nimmt sie von diesem Computer nicht an. Frag deine Lehrerin oder deinen Lehrer.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Deine Antworten kommen gerade nicht beim Server der Schule an: Er ist nicht erreichbar. Kelvaro hebt sie auf und schickt sie später.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Deine Antworten können keinen Schulserver erreichen: Kelvaro braucht dafür das Paket libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
