<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, table de %2, %n sur %3 su</numerusform>
            <numerusform>%1, table de %2, %n sur %3 sus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n sur %1 su</numerusform>
            <numerusform>%n sur %1 sus</numerusform>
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
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n fausse</numerusform>
            <numerusform>%n fausses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Semaine du %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, semaine du %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Entraînement cette semaine : %n min</numerusform>
            <numerusform>Entraînement cette semaine : %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Réponse cette semaine : %n</numerusform>
            <numerusform>Réponses cette semaine : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Tests chronométrés</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Pas encore de test chronométré.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Dernier</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Bonnes réponses à chaque test</translation>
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
        <translation>&amp;Classe :</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>Ca&amp;lculs</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>T&amp;rier :</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Qui a besoin d’aide d’abord</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Enregistrer en P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>A besoin d’aide maintenant</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Les plus ratés cette &amp;semaine :</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Meilleur test chronométré</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Dernier test chronométré</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Lecture du serveur de l’école…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Connecté au serveur de l’école : les réponses s’affichent dès qu’elles arrivent.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>Il n’y a pas de serveur de l’école sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Le pilote PostgreSQL manque.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Classe lit le serveur de l’école par le service PostgreSQL « kelvaro », et cet ordinateur n’en a pas.

L’administrateur de l’école le met en place : l’adresse du serveur dans la section [kelvaro] de /etc/postgresql-common/pg_service.conf (ou ~/.pg_service.conf), et un rôle pour vous qui enseigne à vos classes. Le README de Kelvaro explique comment, sous « A school&apos;s server ».</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Classe a besoin du pilote PostgreSQL de Qt : installez le paquet libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>Le serveur de l’école ne vous a pas laissé entrer : %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>Le serveur de l’école est injoignable. Ce que vous voyez a été lu à %1 ; nouvel essai en cours.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>Le serveur de l’école est injoignable ; nouvel essai en cours.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>Le serveur de l’école doit être mis à jour.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>Le serveur de l’école a des étapes Kelvaro plus anciennes que celles que lit ce programme. Demandez à l’administrateur d’appliquer les nouvelles étapes. Rien n’a été lu ni modifié.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Ce programme est plus ancien que le serveur de l’école.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>Le serveur de l’école a des étapes Kelvaro plus récentes que celles que lit ce programme. Installez la nouvelle version de Kelvaro Classe. Rien n’a été lu ni modifié.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>Vous n’enseignez à aucune classe sur le serveur de l’école. Demandez à l’administrateur de vous inscrire comme enseignant de votre classe.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Cette classe n’a pas encore d’élèves.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Classe : %1</translation>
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
            <numerusform>%1 : %n erreur (%2)</numerusform>
            <numerusform>%1 : %n erreurs (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Personne ne s’est trompé ces 10 dernières minutes.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1 : %n erreur</numerusform>
            <numerusform>%1 : %n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Aucun calcul raté cette semaine.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>Les feuilles n’ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>Les feuilles n’ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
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
        <translation>Je fais tout mon possible pour livrer des produits de
qualité, mais je ne garantis pas que mon logiciel soit sans
défaut. Il est fourni tel quel, et on l’utilise à ses propres
risques.

Je ne donne aucune garantie de performance, de qualité
marchande ou d’adéquation à un usage particulier, ni
aucune autre garantie, expresse ou implicite.

Aucune communication orale ou écrite de ma part, ni
aucune information que je fournis, ne crée de garantie.

Je ne serai en aucun cas responsable des dommages
directs, indirects, spéciaux, accessoires ou consécutifs
dus à l’utilisation, au mauvais usage ou à l’impossibilité
d’utiliser ce logiciel, même si j’ai été averti de la
possibilité de tels dommages.

Ces exclusions et limitations ne sont pas valables dans
tous les pays. D’autres droits peuvent exister, et certaines
de ces limitations peuvent alors ne pas s’appliquer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>Révise tes tables de multiplication&#xa0;!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>Ne plus afficher ce message au démarrage</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Clause de non-responsabilité</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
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
        <translation>Comment t’appelles-tu&#xa0;?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>C’est parti&#xa0;!</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Connexion</translation>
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
        <translation>Écris un nombre&#xa0;!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>Oups&#xa0;!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Clique pour valider ta réponse</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Clique pour lancer un test chrono</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Clique pour voir ton dernier score</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Clique pour voir ton record</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>Tes scores et tes réglages n’ont pas pu être enregistrés.
Kelvaro n’a pas pu écrire dans %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>Le fichier contient des lignes abîmées, et une copie du fichier tel qu’il était n’a pas pu être gardée non plus.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Meilleur test chrono</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Dernier test chrono</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Lancer un test chrono</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Valider ta réponse</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Réviser</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tic-tac</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Bulles d’aide</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Sans les calculs avec 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Choisir une table...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Refaire les calculs ratés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Sommaire et index</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Tape la réponse et appuie sur Entrée</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>Ton historique d’entraînement n’a pas pu être lu.
Kelvaro l’a mis de côté sous le nom %1 et en a commencé un nouveau.</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>Revoir mes &amp;erreurs</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>Le temps est écoulé&#xa0;! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n fausse</numerusform>
            <numerusform>%n fausses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n pour cent de justes</numerusform>
            <numerusform>%n pour cent de justes</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>Ton historique d’entraînement n’a pas pu être enregistré.
Kelvaro n’a pas pu écrire dans %1.
Conservé&#xa0;: %2 et %3 de cette séance.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 sur %n réponse</numerusform>
            <numerusform>%1 des %n réponses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 sur %n test chronométré</numerusform>
            <numerusform>%1 des %n tests chronométrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Ton historique d’entraînement a été enregistré par une version plus récente de Kelvaro. Cette version le laisse tel quel, donc les réponses que tu donnes maintenant ne sont pas gardées sur cet ordinateur. Le serveur de l’école les garde.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>Le serveur de l’école a %1 et %2 de cette séance.</translation>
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
        <translation>Progrès de %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Tests chronométrés : bonnes réponses par date</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Pas encore de test chronométré : chaque test chronométré s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Enregistrer en &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Effacer l&apos;&amp;historique...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Lecture de l&apos;historique...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, laissé de côté</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Temps médian : %1 s</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Laissé de côté quand « Sans les calculs avec 1 » est coché</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>L&apos;historique des réponses ne peut pas être lu : il n&apos;y a rien à montrer. L&apos;entraînement continue sans lui.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Pas encore de réponse : aucun calcul n&apos;a encore été demandé, et l&apos;entraînement remplit la grille.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>Le graphique des tests chronométrés ne peut pas être affiché : sa partie de Kelvaro manque.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Tests chronométrés</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 réponses.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>L&apos;historique des réponses ne peut pas être lu : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>Les réponses n&apos;ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>Retirer de l&apos;historique toutes les réponses et tous les tests chronométrés de %1 ? Les meilleurs scores restent.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro est presque sûr qu’elle sera encore sue demain.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro est assez sûr qu’elle sera encore sue demain.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro n’est pas encore sûr qu’elle sera encore sue demain.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. Le meilleur score&#xa0;: %2 le %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n test chronométré</numerusform>
            <numerusform>%n tests chronométrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>L’historique a été effacé sur cet ordinateur, mais pas encore sur le serveur de l’école. Kelvaro réessaiera plus tard.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1 : %2, %3
Dernière réponse : %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n juste</numerusform>
            <numerusform>%n justes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n fausse</numerusform>
            <numerusform>%n fausses</numerusform>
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
            <numerusform>Calculs sus : %1 sur %n demandé</numerusform>
            <numerusform>Calculs sus : %1 sur %n demandés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Réponse cette semaine : %n</numerusform>
            <numerusform>Réponses cette semaine : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Temps d&apos;entraînement cette semaine : %1</translation>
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
        <translation>Toutes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> Quelle table&#xa0;?</translation>
    </message>
</context>
<context>
    <name>grid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>needs practice</source>
        <translation>à revoir</translation>
    </message>
    <message>
        <source>known</source>
        <translation>su</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>pas encore demandé</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>laissé de côté</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>la dernière réponse était fausse, ou il est en train de s’oublier</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>tu le sauras encore demain : juste deux jours différents, et bien retenu</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>demandé, mais pas encore sûr de tenir jusqu’à demain</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>jamais demandé</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>les calculs avec 1, quand « Sans les calculs avec 1 » est coché</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Ton historique d’entraînement a été enregistré par une version plus récente de Kelvaro. Cette version le laisse tel quel, donc les réponses que tu donnes maintenant ne seront pas gardées.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Tes réponses arrivent sur le serveur de l’école.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Tes réponses n’arrivent pas sur le serveur de l’école : cet ordinateur ne connaît aucun serveur d’école nommé kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Tes réponses n’arrivent pas sur le serveur de l’école : il ne les accepte pas depuis cet ordinateur. Demande à ton enseignant.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Tes réponses n’arrivent pas sur le serveur de l’école pour l’instant : il est injoignable. Kelvaro les garde et les enverra plus tard.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Tes réponses ne peuvent arriver sur aucun serveur d’école : Kelvaro a besoin pour cela du paquet libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
