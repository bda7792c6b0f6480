<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassPupils</name>
    <message numerus="yes">
        <source>%1, the %2s, %n of %3 known</source>
        <extracomment>count of a table&apos;s facts known, in a cell of the grid of pupils by tables, read by a screen reader: %1 the pupil&apos;s name, %2 the table (7 for the 7s), %n the facts of it known, %3 its facts</extracomment>
        <translation>
            <numerusform>%1, la tabla del %2, %n de %3 sabida</numerusform>
            <numerusform>%1, la tabla del %2, %n de %3 sabidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 known</source>
        <extracomment>count of a table&apos;s facts known (%n), of its facts (%1)</extracomment>
        <translation>
            <numerusform>%n de %1 sabida</numerusform>
            <numerusform>%n de %1 sabidas</numerusform>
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
            <numerusform>%n bien</numerusform>
            <numerusform>%n bien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of a timed test&apos;s wrong answers</extracomment>
        <translation>
            <numerusform>%n mal</numerusform>
            <numerusform>%n mal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassSheet</name>
    <message>
        <source>Week of %1</source>
        <extracomment>The class sheet&apos;s second line: %1 the first day of the week</extracomment>
        <translation>Semana del %1</translation>
    </message>
    <message>
        <source>Pupil</source>
        <extracomment>A column of the class sheet: the pupils&apos; names</extracomment>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>A column of the class sheet: the table %1 (the 7s)</extracomment>
        <translation>×%1</translation>
    </message>
    <message>
        <source>Minutes</source>
        <extracomment>A column of the class sheet: minutes practised this week</extracomment>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Answers</source>
        <extracomment>A column of the class sheet: answers given this week</extracomment>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>%1, week of %2</source>
        <extracomment>A parent&apos;s page: %1 the class, %2 the first day of the week</extracomment>
        <translation>%1, semana del %2</translation>
    </message>
    <message numerus="yes">
        <source>Practised this week: %n min</source>
        <extracomment>A parent&apos;s page: the minutes practised this week</extracomment>
        <translation>
            <numerusform>Práctica esta semana: %n min</numerusform>
            <numerusform>Práctica esta semana: %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <extracomment>A parent&apos;s page: the answers given this week</extracomment>
        <translation>
            <numerusform>Respuestas esta semana: %n</numerusform>
            <numerusform>Respuestas esta semana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Timed tests</source>
        <extracomment>A parent&apos;s page: the heading of the timed tests</extracomment>
        <translation>Pruebas contrarreloj</translation>
    </message>
    <message>
        <source>No timed test yet.</source>
        <extracomment>A parent&apos;s page, where the child has not taken a timed test</extracomment>
        <translation>Todavía no hay ninguna prueba contrarreloj.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <extracomment>A timed test on a parent&apos;s page: %1 best or last, %2 its date, %3 its result</extracomment>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>The best timed test of all, on a parent&apos;s page</extracomment>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Latest</source>
        <extracomment>The latest timed test, on a parent&apos;s page</extracomment>
        <translation>Última</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>TimedChart</name>
    <message>
        <source>Right answers, test by test</source>
        <extracomment>The heading of the chart of timed tests on a parent&apos;s page</extracomment>
        <translation>Respuestas correctas en cada prueba</translation>
    </message>
</context>
<context>
    <name>class_window::frmClass</name>
    <message>
        <source>Kelvaro Class</source>
        <translation>Kelvaro Clase</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <extracomment>The grid shows each pupil&apos;s share of each table&apos;s facts</extracomment>
        <translation>&amp;Tablas</translation>
    </message>
    <message>
        <source>&amp;Facts</source>
        <extracomment>The grid shows each pupil&apos;s every fact</extracomment>
        <translation>&amp;Operaciones</translation>
    </message>
    <message>
        <source>&amp;Sort:</source>
        <translation>Ord&amp;enar:</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Needs help first</source>
        <translation>Primero quien necesita ayuda</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
    <message>
        <source>Needs help now</source>
        <translation>Necesita ayuda ahora</translation>
    </message>
    <message>
        <source>Missed most this &amp;week:</source>
        <translation>Más falladas esta &amp;semana:</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Best timed test</source>
        <translation>Mejor prueba contrarreloj</translation>
    </message>
    <message>
        <source>Last timed test</source>
        <translation>Última prueba contrarreloj</translation>
    </message>
    <message>
        <source>Reading from the school&apos;s server…</source>
        <extracomment>The status line before the school&apos;s server has answered</extracomment>
        <translation>Leyendo el servidor de la escuela…</translation>
    </message>
    <message>
        <source>Connected to the school&apos;s server: answers show as they come.</source>
        <extracomment>The status line while the window follows the class live</extracomment>
        <translation>Conectado al servidor de la escuela: las respuestas aparecen en cuanto llegan.</translation>
    </message>
    <message>
        <source>There is no school&apos;s server on this computer.</source>
        <translation>En este ordenador no hay servidor de la escuela.</translation>
    </message>
    <message>
        <source>The PostgreSQL driver is missing.</source>
        <translation>Falta el controlador de PostgreSQL.</translation>
    </message>
    <message>
        <source>Kelvaro Class reads the school&apos;s server through the PostgreSQL service “kelvaro”, and this computer has none.

The school&apos;s administrator sets it up: the server&apos;s address in the section [kelvaro] of /etc/postgresql-common/pg_service.conf (or ~/.pg_service.conf), and a role for you that teaches your classes. Kelvaro&apos;s README says how, under “A school&apos;s server”.</source>
        <translation>Kelvaro Clase lee el servidor de la escuela a través del servicio de PostgreSQL «kelvaro», y este ordenador no lo tiene.

El administrador de la escuela lo configura: la dirección del servidor en la sección [kelvaro] de /etc/postgresql-common/pg_service.conf (o ~/.pg_service.conf), y un rol para usted que imparte sus clases. El README de Kelvaro explica cómo, en «A school&apos;s server».</translation>
    </message>
    <message>
        <source>Kelvaro Class needs Qt&apos;s PostgreSQL driver: install the package libqt6sql6-psql.</source>
        <translation>Kelvaro Clase necesita el controlador de PostgreSQL de Qt: instale el paquete libqt6sql6-psql.</translation>
    </message>
    <message>
        <source>The school&apos;s server did not let you in: %1</source>
        <extracomment>%1 the server&apos;s own message, in English</extracomment>
        <translation>El servidor de la escuela no le ha dejado entrar: %1</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached. What you see was read at %1; trying again.</source>
        <extracomment>%1 the time the class was last read</extracomment>
        <translation>No se puede conectar con el servidor de la escuela. Lo que ve se leyó a las %1; se vuelve a intentar.</translation>
    </message>
    <message>
        <source>The school&apos;s server cannot be reached; trying again.</source>
        <translation>No se puede conectar con el servidor de la escuela; se vuelve a intentar.</translation>
    </message>
    <message>
        <source>The school&apos;s server needs an upgrade.</source>
        <translation>El servidor de la escuela necesita una actualización.</translation>
    </message>
    <message>
        <source>The school&apos;s server has older Kelvaro steps than this program reads. Ask the administrator to apply the new steps. Nothing was read or changed.</source>
        <translation>El servidor de la escuela tiene pasos de Kelvaro más antiguos que los que lee este programa. Pida al administrador que aplique los pasos nuevos. No se ha leído ni cambiado nada.</translation>
    </message>
    <message>
        <source>This program is older than the school&apos;s server.</source>
        <translation>Este programa es más antiguo que el servidor de la escuela.</translation>
    </message>
    <message>
        <source>The school&apos;s server has newer Kelvaro steps than this program reads. Install the newer Kelvaro Class. Nothing was read or changed.</source>
        <translation>El servidor de la escuela tiene pasos de Kelvaro más nuevos que los que lee este programa. Instale la versión nueva de Kelvaro Clase. No se ha leído ni cambiado nada.</translation>
    </message>
    <message>
        <source>You teach no class on the school&apos;s server. Ask the administrator to name you as your class&apos;s teacher.</source>
        <translation>No imparte ninguna clase en el servidor de la escuela. Pida al administrador que le asigne como docente de su clase.</translation>
    </message>
    <message>
        <source>This class has no pupils yet.</source>
        <translation>Esta clase todavía no tiene alumnos.</translation>
    </message>
    <message>
        <source>Kelvaro Class: %1</source>
        <extracomment>The window&apos;s title: %1 the class shown</extracomment>
        <translation>Kelvaro Clase: %1</translation>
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
            <numerusform>%1: %n fallo (%2)</numerusform>
            <numerusform>%1: %n fallos (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody missed a fact in the last 10 minutes.</source>
        <translation>Nadie ha fallado en los últimos 10 minutos.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n wrong</source>
        <extracomment>In &quot;Missed most this week&quot;: %1 the fact, %n how often the class answered it wrongly</extracomment>
        <translation>
            <numerusform>%1: %n fallo</numerusform>
            <numerusform>%1: %n fallos</numerusform>
        </translation>
    </message>
    <message>
        <source>No fact was missed this week.</source>
        <translation>Esta semana no se ha fallado ninguna operación.</translation>
    </message>
    <message>
        <source>The sheets could not be printed.</source>
        <translation>No se han podido imprimir las hojas.</translation>
    </message>
    <message>
        <source>The sheets could not be saved in %1.</source>
        <extracomment>%1 the file&apos;s path</extracomment>
        <translation>No se han podido guardar las hojas en %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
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
        <translation>Me esfuerzo por ofrecer productos de calidad, pero no
garantizo que mi software esté libre de defectos. Se
ofrece tal cual, y quien lo usa lo hace por su cuenta y
riesgo.

No doy ninguna garantía de rendimiento, comerciabilidad
o idoneidad para un fin determinado, ni ninguna otra
garantía, expresa o implícita.

Ninguna comunicación, oral o escrita, ni ninguna
información que yo proporcione crea una garantía.

En ningún caso seré responsable de daños directos,
indirectos, especiales, incidentales o consecuentes
derivados del uso, del mal uso o de la imposibilidad de
usar este software, aunque se me haya advertido de la
posibilidad de tales daños.

Estas exclusiones y limitaciones no son válidas en todos
los países. Puede haber otros derechos, y es posible que
algunas de estas limitaciones no se apliquen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Practise your times tables!</source>
        <translation>¡Practica las tablas de multiplicar!</translation>
    </message>
    <message>
        <source>Don&apos;t show this message on startup</source>
        <translation>No mostrar este mensaje al empezar</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>What&apos;s Your Name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>the window&apos;s title; the button says &quot;Login&quot; too</comment>
        <translation>Entrar</translation>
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
        <translation>¡Escribe un número!</translation>
    </message>
    <message>
        <source>Whoops!</source>
        <translation>¡Uy!</translation>
    </message>
    <message>
        <source>Click to enter your answer</source>
        <translation>Haz clic para comprobar tu respuesta</translation>
    </message>
    <message>
        <source>Click to start a timed test</source>
        <translation>Haz clic para empezar una prueba contrarreloj</translation>
    </message>
    <message>
        <source>Click to see last score</source>
        <translation>Haz clic para ver tu último resultado</translation>
    </message>
    <message>
        <source>Click to see high score</source>
        <translation>Haz clic para ver tu récord</translation>
    </message>
    <message>
        <source>Your scores and options could not be saved.
Kelvaro could not write to %1.</source>
        <translation>No se han podido guardar tus resultados ni tus opciones.
Kelvaro no ha podido escribir en %1.</translation>
    </message>
    <message>
        <source>The file has damaged lines, and a copy of it as it was could not be kept either.</source>
        <translation>El archivo tiene líneas dañadas, y tampoco se ha podido guardar una copia de cómo era.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>High Timed Score</source>
        <translation>Mejor prueba contrarreloj</translation>
    </message>
    <message>
        <source>Last Timed Score</source>
        <translation>Última prueba contrarreloj</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>%</translation>
    </message>
    <message>
        <source>When:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Start a timed test</source>
        <translation>Empezar una prueba contrarreloj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Enter your answer</source>
        <translation>Comprobar tu respuesta</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>&amp;Repasar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Timer Ding</source>
        <translation>&amp;Tictac</translation>
    </message>
    <message>
        <source>&amp;Show Tips</source>
        <translation>&amp;Ver pistas</translation>
    </message>
    <message>
        <source>R&amp;emove 1&apos;s</source>
        <translation>&amp;Quitar el 1</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Empezar de &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Pick Table...</source>
        <translation>&amp;Elegir tabla...</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Practicar los fallos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar la lista</translation>
    </message>
    <message>
        <source>&amp;Contents &amp;&amp; Index</source>
        <translation>&amp;Contenido e índice</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Type the answer and press Enter</source>
        <translation>Escribe la respuesta y pulsa Intro</translation>
    </message>
    <message>
        <source>dddd, MMMM dd</source>
        <comment>the record date, as a QDate format: dddd the weekday, MMMM the month, d the day, dd the day with two digits; text in single quotes is written as it stands</comment>
        <translation>dddd, d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>Your practice history could not be read.
Kelvaro kept it aside as %1 and started a new one.</source>
        <translation>No se ha podido leer tu historial de práctica.
Kelvaro lo apartó como %1 y empezó uno nuevo.</translation>
    </message>
    <message>
        <source>Practise What I &amp;Miss</source>
        <translation>Insistir en lo que &amp;fallo</translation>
    </message>
    <message>
        <source>&amp;Progress...</source>
        <translation>P&amp;rogreso...</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>count of the seconds left in the timed test, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up! %1, %2, %3.</source>
        <extracomment>said by a screen reader when a timed test ends: %1 the right answers, %2 the wrong ones, %3 the percent right, each written by a text of its own</extracomment>
        <translation>¡Se acabó el tiempo! %1, %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <extracomment>count of the right answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n bien</numerusform>
            <numerusform>%n bien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <extracomment>count of the wrong answers of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n mal</numerusform>
            <numerusform>%n mal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n percent right</source>
        <extracomment>count of the percent right of the timed test that just ended, said by a screen reader</extracomment>
        <translation>
            <numerusform>%n por ciento bien</numerusform>
            <numerusform>%n por ciento bien</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history could not be saved.
Kelvaro could not write to %1.
Kept: %2 and %3 of this session.</source>
        <extracomment>%1 the file; %2 the answers kept and %3 the timed tests kept, each written by a text of its own</extracomment>
        <translation>No se ha podido guardar tu historial de práctica.
Kelvaro no ha podido escribir en %1.
Guardado: %2 y %3 de esta sesión.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n answers</source>
        <extracomment>count of this session&apos;s answers (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 de %n respuesta</numerusform>
            <numerusform>%1 de las %n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of the %n timed tests</source>
        <extracomment>count of this session&apos;s timed tests (%n), of which %1 were kept (or reached the school&apos;s server)</extracomment>
        <translation>
            <numerusform>%1 de %n prueba contrarreloj</numerusform>
            <numerusform>%1 de las %n pruebas contrarreloj</numerusform>
        </translation>
    </message>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now are not kept on this computer. The school&apos;s server keeps them.</source>
        <translation>Tu historial de práctica fue guardado por una versión más nueva de Kelvaro. Esta versión lo deja como está, así que las respuestas que des ahora no se guardan en este ordenador. El servidor de la escuela las guarda.</translation>
    </message>
    <message>
        <source>The school&apos;s server has %1 and %2 of this session.</source>
        <extracomment>%1 the answers and %2 the timed tests the school&apos;s server has, each written by a text of its own</extracomment>
        <translation>El servidor de la escuela tiene %1 y %2 de esta sesión.</translation>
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
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Facts</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Timed tests: right answers by date</source>
        <translation>Pruebas con tiempo: respuestas correctas por fecha</translation>
    </message>
    <message>
        <source>No timed tests yet: each timed test will show here.</source>
        <translation>Todavía no hay pruebas con tiempo: cada prueba con tiempo aparecerá aquí.</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Guardar como &amp;CSV...</translation>
    </message>
    <message>
        <source>Clear &amp;History...</source>
        <translation>Borrar &amp;historial...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Leyendo el historial...</translation>
    </message>
    <message>
        <source>%1, left out</source>
        <translation>%1, omitida</translation>
    </message>
    <message>
        <source>Median time: %1 s</source>
        <translation>Tiempo mediano: %1 s</translation>
    </message>
    <message>
        <source>Left out while Remove 1&apos;s is on</source>
        <translation>Se omite mientras «Quitar el 1» está activado</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so there is nothing to show. The practice goes on without it.</source>
        <translation>No se puede leer el historial de respuestas, así que no hay nada que mostrar. La práctica sigue sin él.</translation>
    </message>
    <message>
        <source>No answers yet: every fact is not yet asked, and practice fills the grid.</source>
        <translation>Todavía no hay respuestas: ninguna operación se ha preguntado aún, y la práctica llena la cuadrícula.</translation>
    </message>
    <message>
        <source>The chart of timed tests cannot be shown: its part of Kelvaro is missing.</source>
        <translation>No se puede mostrar el gráfico de las pruebas con tiempo: falta su parte de Kelvaro.</translation>
    </message>
    <message>
        <source>Timed tests</source>
        <translation>Pruebas con tiempo</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>High score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>%1 answers.csv</source>
        <translation>%1 respuestas.csv</translation>
    </message>
    <message>
        <source>The history of answers cannot be read, so nothing was saved.</source>
        <translation>No se puede leer el historial de respuestas, así que no se ha guardado nada.</translation>
    </message>
    <message>
        <source>The answers could not be saved in %1.</source>
        <translation>No se han podido guardar las respuestas en %1.</translation>
    </message>
    <message>
        <source>Remove every answer and timed test of %1 from the history? The high scores stay.</source>
        <translation>¿Quitar del historial todas las respuestas y pruebas con tiempo de %1? Los récords se quedan.</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>No se ha podido borrar el historial.</translation>
    </message>
    <message>
        <source>Kelvaro is almost sure it will be remembered tomorrow.</source>
        <translation>Kelvaro está casi seguro de que mañana se recordará.</translation>
    </message>
    <message>
        <source>Kelvaro is fairly sure it will be remembered tomorrow.</source>
        <translation>Kelvaro está bastante seguro de que mañana se recordará.</translation>
    </message>
    <message>
        <source>Kelvaro is not sure yet that it will be remembered tomorrow.</source>
        <translation>Kelvaro aún no está seguro de que mañana se recordará.</translation>
    </message>
    <message>
        <source>%1. The high score: %2 on %3.</source>
        <extracomment>the chart&apos;s description for a screen reader: %1 the timed tests, %2 the high score&apos;s right answers, each written by a text of its own, %3 the high score&apos;s date</extracomment>
        <translation>%1. El récord: %2 el %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n timed tests</source>
        <comment>count of the timed tests in the chart</comment>
        <translation>
            <numerusform>%n prueba con tiempo</numerusform>
            <numerusform>%n pruebas con tiempo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of the high score&apos;s right answers</comment>
        <translation>
            <numerusform>%n correcta</numerusform>
            <numerusform>%n correctas</numerusform>
        </translation>
    </message>
    <message>
        <source>The history was cleared on this computer, but not yet on the school&apos;s server. Kelvaro tries again later.</source>
        <translation>El historial se borró en este ordenador, pero todavía no en el servidor de la escuela. Kelvaro lo intentará de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1: %2, %3
Last answered: %4</source>
        <extracomment>A fact&apos;s tooltip: %1 the fact, %2 its right answers and %3 its wrong ones, each written by a text of its own, %4 the date of its last answer</extracomment>
        <translation>%1: %2, %3
Última respuesta: %4</translation>
    </message>
    <message numerus="yes">
        <source>%n right</source>
        <comment>count of a fact&apos;s right answers</comment>
        <translation>
            <numerusform>%n correcta</numerusform>
            <numerusform>%n correctas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n wrong</source>
        <comment>count of a fact&apos;s wrong answers</comment>
        <translation>
            <numerusform>%n incorrecta</numerusform>
            <numerusform>%n incorrectas</numerusform>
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
            <numerusform>Operaciones sabidas: %1 de %n preguntada</numerusform>
            <numerusform>Operaciones sabidas: %1 de %n preguntadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Answers this week: %n</source>
        <comment>count of this week&apos;s answers</comment>
        <translation>
            <numerusform>Respuestas esta semana: %n</numerusform>
            <numerusform>Respuestas esta semana: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Time practised this week: %1</source>
        <translation>Tiempo de práctica esta semana: %1</translation>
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
        <translation>Al azar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> Pick Table</source>
        <translation> ¿Qué tabla?</translation>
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
        <translation>hay que practicar</translation>
    </message>
    <message>
        <source>known</source>
        <translation>sabida</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>not yet asked</source>
        <translation>sin preguntar</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>omitida</translation>
    </message>
    <message>
        <source>the last answer was wrong, or it is being forgotten now</source>
        <translation>la última respuesta fue incorrecta, o se está olvidando ahora</translation>
    </message>
    <message>
        <source>you will still know it tomorrow: right on two different days, and well remembered</source>
        <translation>mañana todavía la sabrás: bien en dos días distintos, y bien recordada</translation>
    </message>
    <message>
        <source>asked, but not yet sure to last until tomorrow</source>
        <translation>preguntada, pero aún no es seguro que dure hasta mañana</translation>
    </message>
    <message>
        <source>never asked</source>
        <translation>nunca preguntada</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>the facts with a 1, while Remove 1&apos;s is on</source>
        <translation>las operaciones con 1, mientras «Quitar el 1» está activado</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>Your practice history was saved by a newer version of Kelvaro. This version leaves it as it is, so the answers you give now will not be kept.</source>
        <translation>Tu historial de práctica lo guardó una versión más nueva de Kelvaro. Esta versión lo deja como está, así que las respuestas que des ahora no se guardarán.</translation>
    </message>
</context>
<context>
    <name>school</name>
    <message>
        <source>Your answers reach the school&apos;s server.</source>
        <translation>Tus respuestas llegan al servidor de la escuela.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: this computer knows no school&apos;s server by the name kelvaro.</source>
        <translation>Tus respuestas no llegan al servidor de la escuela: este ordenador no conoce ningún servidor escolar llamado kelvaro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server: it does not accept them from this computer. Ask your teacher.</source>
        <translation>Tus respuestas no llegan al servidor de la escuela: no las acepta desde este ordenador. Pregunta a tu maestro.</translation>
    </message>
    <message>
        <source>Your answers do not reach the school&apos;s server now: it cannot be reached. Kelvaro keeps them and sends them later.</source>
        <translation>Tus respuestas no llegan ahora al servidor de la escuela: no se puede conectar con él. Kelvaro las guarda y las envía más tarde.</translation>
    </message>
    <message>
        <source>Your answers cannot reach a school&apos;s server: Kelvaro needs the package libqt6sql6-psql for it.</source>
        <translation>Tus respuestas no pueden llegar a ningún servidor escolar: Kelvaro necesita para ello el paquete libqt6sql6-psql.</translation>
    </message>
</context>
</TS>
