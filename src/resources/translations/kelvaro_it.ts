<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, la tabellina del %2, %n su %3 saputa</numerusform>
            <numerusform>%1, la tabellina del %2, %n su %3 sapute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n su %1 saputa</numerusform>
            <numerusform>%n su %1 sapute</numerusform>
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
            <numerusform>%n giusta</numerusform>
            <numerusform>%n giuste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n sbagliata</numerusform>
            <numerusform>%n sbagliate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Settimana dal %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, settimana dal %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Esercizio questa settimana: %n min</numerusform>
            <numerusform>Esercizio questa settimana: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Risposte questa settimana: %n</numerusform>
            <numerusform>Risposte questa settimana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Prove a tempo</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Ancora nessuna prova a tempo.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Ultima</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Risposte giuste in ogni prova</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Classe</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Classe:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tabelline</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Moltiplicazioni</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>Ordi&amp;na:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Prima chi ha bisogno di aiuto</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Salva come P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Ha bisogno di aiuto ora</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Più sbagliate questa &amp;settimana:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Migliore prova a tempo</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Ultima prova a tempo</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Lettura dal server della scuola…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Collegato al server della scuola: le risposte compaiono appena arrivano.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Su questo computer non c’è un server della scuola.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Manca il driver PostgreSQL.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Classe legge il server della scuola tramite il servizio PostgreSQL «kelvaro», e questo computer non lo ha.

L’amministratore della scuola lo configura: l’indirizzo del server nella sezione [kelvaro] di /etc/postgresql-common/pg_service.conf (o ~/.pg_service.conf), e un ruolo per te che insegna nelle tue classi. Il README di Kelvaro spiega come, sotto «A school&apos;s server».</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Classe ha bisogno del driver PostgreSQL di Qt: installa il pacchetto libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Il server della scuola non ti ha fatto entrare: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Il server della scuola non risponde. Quello che vedi è stato letto alle %1; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Il server della scuola non risponde; nuovo tentativo in corso.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Il server della scuola va aggiornato.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>Il server della scuola ha passi di Kelvaro più vecchi di quelli che legge questo programma. Chiedi all’amministratore di applicare i nuovi passi. Non è stato letto né cambiato nulla.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Questo programma è più vecchio del server della scuola.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>Il server della scuola ha passi di Kelvaro più nuovi di quelli che legge questo programma. Installa la nuova versione di Kelvaro Classe. Non è stato letto né cambiato nulla.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Sul server della scuola non insegni in nessuna classe. Chiedi all’amministratore di registrarti come insegnante della tua classe.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Questa classe non ha ancora alunni.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Classe: %1</translation>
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
            <numerusform>%1: errori %n (%2)</numerusform>
            <numerusform>%1: errori %n (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Nessuno ha sbagliato negli ultimi 10 minuti.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: sbagliata %n volta</numerusform>
            <numerusform>%1: sbagliata %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Questa settimana nessuna moltiplicazione è stata sbagliata.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Non è stato possibile stampare i fogli.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Non è stato possibile salvare i fogli in %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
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
        <translation>Mi impegno a fornire prodotti di buona qualità, ma non
garantisco che il mio software sia privo di difetti. Il software
è fornito così com&apos;è, e lo si usa a proprio rischio.

Non do alcuna garanzia sulle prestazioni, sulla commerciabilità,
sull&apos;idoneità a uno scopo particolare, né alcun&apos;altra garanzia,
espressa o implicita.

Nessuna comunicazione orale o scritta e nessuna informazione
da parte mia costituisce una garanzia.

In nessun caso sarò responsabile di danni diretti, indiretti,
speciali, incidentali o consequenziali derivanti dall&apos;uso,
dall&apos;uso improprio o dall&apos;impossibilità di usare questo
software, anche se fossi stato avvisato della possibilità
di tali danni.

Queste esclusioni e limitazioni potrebbero non valere in tutti
i paesi. Lei potrebbe avere altri diritti, e alcune di queste
limitazioni potrebbero non valere nel Suo caso.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Esercitati con le tabelline!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Non mostrare più questo messaggio all&apos;avvio</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Esclusione di garanzia</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>Come ti chiami?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Accesso</translation>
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
        <translation>Scrivi un numero!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Ops!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Clicca per confermare la risposta</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Clicca per iniziare una prova a tempo</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Clicca per vedere l&apos;ultimo punteggio</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Clicca per vedere il tuo record</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Non è stato possibile salvare i tuoi punteggi e le tue opzioni.
Kelvaro non è riuscito a scrivere in %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Il file ha delle righe rovinate, e non è stato possibile conservarne nemmeno una copia com&apos;era.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Sbagliate</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Miglior prova a tempo</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Ultima prova a tempo</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Inizia una prova a tempo</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Risposta</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Conferma la risposta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Ripasso</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tic-tac</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Mostra suggerimenti</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Senza tabellina dell&apos;1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>S&amp;cegli tabellina...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota la lista</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Sommario &amp;&amp; indice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Scrivi la risposta e premi Invio</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Non è stato possibile leggere lo storico dei tuoi esercizi.
Kelvaro l&apos;ha messo da parte come %1 e ne ha iniziato uno nuovo.</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>Allenati sugli &amp;errori</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Tempo scaduto! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n giusta</numerusform>
            <numerusform>%n giuste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n sbagliata</numerusform>
            <numerusform>%n sbagliate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n per cento di risposte giuste</numerusform>
            <numerusform>%n per cento di risposte giuste</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Non è stato possibile salvare lo storico dei tuoi esercizi.
Kelvaro non è riuscito a scrivere in %1.
Conservate: %2 e %3 di questa sessione.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 su %n risposta</numerusform>
            <numerusform>%1 delle %n risposte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 su %n prova a tempo</numerusform>
            <numerusform>%1 delle %n prove a tempo</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Lo storico dei tuoi esercizi è stato salvato da una versione più recente di Kelvaro. Questa versione lo lascia com’è, quindi le risposte che dai ora non vengono conservate su questo computer. Il server della scuola le conserva.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Il server della scuola ha %1 e %2 di questa sessione.</translation>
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
        <translation>Progressi di %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Moltiplicazioni</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Prove a tempo: risposte giuste per data</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Ancora nessuna prova a tempo: ogni prova a tempo comparirà qui.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Salva come &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Cancella lo &amp;storico...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Lettura dello storico...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, esclusa</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Esclusa finché «Senza tabellina dell&apos;1» è attivo</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>Non è possibile leggere lo storico delle risposte, quindi non c&apos;è niente da mostrare. Gli esercizi continuano lo stesso.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Ancora nessuna risposta: nessuna moltiplicazione è stata chiesta, e gli esercizi riempiranno la tabella.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Il grafico delle prove a tempo non si può mostrare: manca la parte di Kelvaro che lo disegna.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Prove a tempo</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Risposte giuste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 risposte.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>Non è possibile leggere lo storico delle risposte, quindi non è stato salvato niente.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Non è stato possibile salvare le risposte in %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Togliere dallo storico tutte le risposte e le prove a tempo di %1? I record restano.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Non è stato possibile cancellare lo storico.</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Tempo mediano: %1 s</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro è quasi sicuro che domani sarà ricordato.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro è abbastanza sicuro che domani sarà ricordato.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro non è ancora sicuro che domani sarà ricordato.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Record: %2, il %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n prova a tempo</numerusform>
            <numerusform>%n prove a tempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n giusta</numerusform>
            <numerusform>%n giuste</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>Lo storico è stato cancellato su questo computer, ma non ancora sul server della scuola. Kelvaro riproverà più tardi.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Ultima risposta: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n giusta</numerusform>
            <numerusform>%n giuste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n sbagliata</numerusform>
            <numerusform>%n sbagliate</numerusform>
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
            <numerusform>Moltiplicazioni che sai: %1 su %n chiesta</numerusform>
            <numerusform>Moltiplicazioni che sai: %1 su %n chieste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Risposte questa settimana: %n</numerusform>
            <numerusform>Risposte questa settimana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Tempo di esercizio questa settimana: %1</translation>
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
        <translation>A caso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Quale tabellina?</translation>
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
        <translation>da ripassare</translation>
    </message>
    <message>
        <source>known</source>
        <translation>la sai</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>la stai imparando</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>non ancora chiesta</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>esclusa</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>l’ultima risposta era sbagliata, o si sta dimenticando ora</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>domani la saprai ancora: giusta in due giorni diversi, e ricordata bene</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>chiesta, ma non è ancora sicuro che duri fino a domani</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>mai chiesta</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>le moltiplicazioni con l&apos;1, finché «Senza tabellina dell&apos;1» è attivo</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Lo storico dei tuoi esercizi è stato salvato da una versione più recente di Kelvaro. Questa versione lo lascia com&apos;è, quindi le risposte che dai adesso non verranno conservate.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Le tue risposte arrivano al server della scuola.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Le tue risposte non arrivano al server della scuola: questo computer non conosce nessun server scolastico con il nome kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Le tue risposte non arrivano al server della scuola: non le accetta da questo computer. Chiedi al tuo insegnante.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Le tue risposte ora non arrivano al server della scuola: non è raggiungibile. Kelvaro le conserva e le invia più tardi.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Le tue risposte non possono arrivare a un server scolastico: a Kelvaro serve il pacchetto libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
